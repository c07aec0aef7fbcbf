// Fitting the client area, and with it the window, to the shown components.
#include "window/fitted_client_area.h"

#include <QChildEvent>
#include <QLayout>

void FittedClientArea::StartFitting() {
  fitting_enabled_ = true;
  Fit();
}

QRect FittedClientArea::ShownComponentsRect() const {
  QRect shown;
  for (const QWidget* component : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (component->isHidden() || component->isWindow()) continue;
    shown = shown.united(component->geometry());
  }
  return shown;
}

QSize FittedClientArea::FittedSize() const {
  const QRect shown = ShownComponentsRect();
  if (shown.isNull()) return size();
  return shown.size() + QSize(2 * kPadding, 2 * kPadding);
}

void FittedClientArea::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added()) {
    // The child is still being built: only a QObject may be assumed here.
    event->child()->installEventFilter(this);
  } else if (event->removed()) {
    Fit();
  }
}

bool FittedClientArea::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:  // sent whether or not the window is on the screen yet
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
      Fit();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void FittedClientArea::Fit() {
  if (!fitting_enabled_ || fitting_) return;
  const QRect shown = ShownComponentsRect();
  if (shown.isNull()) return;
  fitting_ = true;  // the moves below come back here as Move events
  const QPoint shift = QPoint(kPadding, kPadding) - shown.topLeft();
  if (!shift.isNull()) {
    for (QWidget* component : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!component->isHidden() && !component->isWindow())
        component->move(component->pos() + shift);
    }
  }
  const QSize fitted = FittedSize();
  setGeometry(QRect(QPoint(kBorderWidth, kBorderWidth), fitted));
  if (QWidget* band = parentWidget()) {
    band->setFixedSize(fitted + QSize(2 * kBorderWidth, 2 * kBorderWidth));
    // The window's own layout keeps it at its size hint; bring it up to date now
    // rather than at the next turn of the event loop.
    if (QLayout* window_layout = window()->layout()) window_layout->activate();
  }
  fitting_ = false;
}
