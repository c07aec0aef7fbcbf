// Building and showing the error box.
#include "window/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "window/application_title.h"

namespace {

ErrorBoxRunner& Runner() {
  static ErrorBoxRunner runner;
  return runner;
}

}  // namespace

QString WithFullStop(const QString& message) {
  if (message.isEmpty() || message.back().unicode() <= u'.') return message;
  return message + QLatin1Char('.');
}

void ShowErrorBox(const QString& message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  const QPointer<QWidget> active = QApplication::activeWindow();
  QWidget* owner = active ? active.data() : focus ? focus->window() : nullptr;

  QMessageBox box(QMessageBox::Critical, TheApplicationTitle(), WithFullStop(message),
                  QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (Runner()) {
    Runner()(box);
  } else {
    box.exec();
  }

  if (active) active->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

void SetErrorBoxRunner(ErrorBoxRunner runner) { Runner() = std::move(runner); }
