// The frame of the main window: title bar with system menu, minimize and close
// buttons but no maximize button, and a size fixed by the fit of the client area.
#pragma once

class QMainWindow;

void UseFixedFrame(QMainWindow& window);
