// Set-up, window, input and error-box helpers of the window tests.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "sizing/decimal_separator.h"
#include "sizing/floating_point.h"
#include "window/error_box.h"
#include "window/window_look.h"

void PrepareApplication() {
  UseWindowLook();
  sizing::LoadDefaultFloatingPointEnvironment();
  sizing::SetDecimalSeparator('.');
}

std::unique_ptr<TForm1> OpenWindow() {
  auto window = std::make_unique<TForm1>();
  Form1 = window.get();
  QObject::connect(window.get(), &QObject::destroyed, [] { Form1 = nullptr; });
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
  return window;
}

void ClickAt(TForm1& window, const QWidget* target, QPoint point) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    target->mapTo(&window, point));
}

void ClickCentre(TForm1& window, const QWidget* target) {
  ClickAt(window, target, target->rect().center());
}

void TypeInto(TForm1& window, QLineEdit* field, const QString& text) {
  ClickCentre(window, field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

ErrorBoxRecorder::ErrorBoxRecorder() {
  SetErrorBoxRunner([this](QMessageBox& box) {
    QStringList button_texts;
    for (const QAbstractButton* button : box.buttons()) button_texts.append(button->text());
    boxes_.push_back({box.windowTitle(), box.text(), box.icon(), box.textFormat(),
                      box.windowModality(), button_texts, box.parentWidget()});
  });
}

ErrorBoxRecorder::~ErrorBoxRecorder() { SetErrorBoxRunner({}); }
