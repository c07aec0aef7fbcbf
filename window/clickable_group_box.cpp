// Surface clicks of the window's group boxes.
#include "window/clickable_group_box.h"

#include <QMouseEvent>

void ClickableGroupBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QGroupBox::mousePressEvent(event);
    return;
  }
  // Accepting the press keeps the release here; Qt's group box would pass it on.
  pressed_ = true;
  event->accept();
}

void ClickableGroupBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    QGroupBox::mouseReleaseEvent(event);
    return;
  }
  pressed_ = false;
  event->accept();
  if (rect().contains(event->position().toPoint())) emit surfaceClicked();
}
