// Following the user's decimal symbol.
#include "window/decimal_symbol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "numbers/decimal_separator.h"

namespace {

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

void TakeDecimalSeparator() {
  const QString symbol = QLocale::system().decimalPoint();
  sizing::SetDecimalSeparator(sizing::DecimalSeparatorFromSymbol(symbol.toStdString()));
}

void FollowDecimalSymbol(QCoreApplication& application) {
  TakeDecimalSeparator();
  new LocaleChangeWatch(application);
}
