// A group box that reports clicks on its own surface: frame, caption and every spot
// not covered by a shown child control.
#pragma once

#include <QGroupBox>

class ClickableGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

 signals:
  // The left button was pressed on the group box itself and released within it.
  void surfaceClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};
