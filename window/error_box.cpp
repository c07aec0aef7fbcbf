// Building and showing the error box.
#include "window/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "window/application_title.h"
#include "wiring_rules/error_text.h"

namespace {

ErrorBoxRunner& Runner() {
  static ErrorBoxRunner runner;
  return runner;
}

}  // namespace

void ShowErrorBox(const QString& message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  const QPointer<QWidget> active = QApplication::activeWindow();
  // The box belongs to the active window, else to the focused widget's window, else to no parent.
  QWidget* owner = active ? active.data() : focus ? focus->window() : nullptr;

  const QString text = QString::fromStdString(sizing::FailureMessageText(message.toStdString()));
  QMessageBox box(QMessageBox::Critical, TheApplicationTitle(), text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // An empty std::function tests false, so after an empty runner is set the box runs its own
  // exec() again.
  if (Runner()) {
    Runner()(box);
  } else {
    box.exec();
  }

  // QPointer turns null if the window or widget was destroyed while the box was open, so only
  // those still alive get activation and focus back.
  if (active) active->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

void SetErrorBoxRunner(ErrorBoxRunner runner) { Runner() = std::move(runner); }
