// Frame flags and fixed size of the main window.
#include "window/form_frame.h"

#include <QLayout>
#include <QMainWindow>

void UseFixedFrame(QMainWindow& window) {
  window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The window takes the size of menu bar plus band and no other: the window
  // manager gets equal least and greatest sizes, so dragging the frame changes nothing.
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
}
