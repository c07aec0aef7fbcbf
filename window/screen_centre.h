// Placing the main window in the middle of the primary screen the first time it is
// shown.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window whose outer size (frame included) is `frame`:
// (screen − frame) / 2 on each axis, truncated toward zero, from the primary screen's
// corner, and no further left or up than the desktop's top-left corner.
QPoint CentredTopLeft(QSize frame, QRect primary_screen, QPoint desktop_top_left);

// Centres the window when it is first shown. The window manager adds the frame only
// after the window is on the screen, so the window is centred again, by its frame,
// once the frame's size is known; after that it stays where the user moves it.
void CentreOnFirstShow(QWidget* window);
