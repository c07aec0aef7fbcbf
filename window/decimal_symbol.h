// The number format of the window: the decimal separator taken from the user's
// decimal symbol in Qt's system locale, at start and again whenever the application
// hears that the locale changed. The window follows the system as long as it runs, so
// it keeps the format here, the one place for the whole program, and hands it to every
// call of the sizing rules.
#pragma once

#include "numbers/number_format.h"

class QCoreApplication;

// The format the window reads its fields in and writes its results in.
sizing::NumberFormat WindowNumberFormat();

// Makes the separator the window's, until the next is taken.
void SetWindowDecimalSeparator(char separator);

// Takes the separator afresh from the system locale.
void TakeDecimalSeparator();

// Takes it now, and again on every QEvent::LocaleChange the application receives.
void FollowDecimalSymbol(QCoreApplication& application);
