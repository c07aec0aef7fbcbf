// Following the user's decimal symbol.
#include "window/decimal_symbol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace {

// Written only by the one thread that runs the program's events, between events.
sizing::NumberFormat window_format;

class LocaleChangeWatch final : public QObject {
 public:
  explicit LocaleChangeWatch(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt passes the change on to every widget as well; the application's own copy of
    // the event is taken once.
    if (event->type() == QEvent::LocaleChange && watched == parent()) TakeDecimalSeparator();
    return false;
  }
};

}  // namespace

sizing::NumberFormat WindowNumberFormat() { return window_format; }

void SetWindowDecimalSeparator(char separator) { window_format.decimal_separator = separator; }

void TakeDecimalSeparator() {
  const QString symbol = QLocale::system().decimalPoint();
  SetWindowDecimalSeparator(sizing::DecimalSeparatorFromSymbol(symbol.toStdString()));
}

void FollowDecimalSymbol(QCoreApplication& application) {
  TakeDecimalSeparator();
  new LocaleChangeWatch(application);
}
