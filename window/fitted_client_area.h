// The client area of the window, kept fitted to the components it shows: the smallest
// rectangle holding every shown component is moved to the corner inside the padding,
// and the area is that rectangle plus the padding on every side. Around it lies a
// plain band (the parent widget), and the window's size follows, so no other size,
// dragged or set, holds.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class FittedClientArea : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPadding = 10;      // inside the client area, on each side
  static constexpr int kBorderWidth = 10;  // the band between frame and client area

  using QWidget::QWidget;

  // Starts the fit. Called once the whole layout has been loaded: fitted half-way
  // through loading, the first components loaded would be moved.
  void StartFitting();

  // The smallest rectangle holding every shown component of this area (its direct
  // children; what lies inside a group box does not count).
  QRect ShownComponentsRect() const;
  // The client area size the shown components call for.
  QSize FittedSize() const;

 protected:
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();

  bool fitting_enabled_ = false;
  bool fitting_ = false;
};
