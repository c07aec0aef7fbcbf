// Benchmark hook for measuring start-up: with TUBORA_EXIT_WHEN_SHOWN=1 in the
// environment the program ends (exit code 0) as soon as its main window has been shown
// and painted for the first time, so the wall time of the process is its start-up time
// and its peak memory that of the start. Without the variable nothing changes.
#pragma once

class QWidget;

// Call before the window is first shown.
void ExitWhenShownIfAsked(QWidget& window);
