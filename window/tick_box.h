// The window's tick boxes: a check box that toggles on a click anywhere in its
// rectangle, not only on its indicator and caption, so that no click in it falls
// through to the group box around it.
#pragma once

#include <QCheckBox>

class TickBox : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
