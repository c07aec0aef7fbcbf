/*
 * Gives the decimal symbol of Qt's system locale, converted to UTF-8.
 */
#include "calc/system_decimal_symbol.h"

#include <QLocale>
#include <QString>

namespace calc {

std::string SystemDecimalSymbol() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace calc
