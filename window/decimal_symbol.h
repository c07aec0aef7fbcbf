// The decimal separator of the sizing rules, taken from the user's decimal symbol in
// Qt's system locale: at start, and again whenever the application hears that the
// locale changed.
#pragma once

class QCoreApplication;

// Takes the separator afresh from the system locale.
void TakeDecimalSeparator();

// Takes it now, and again on every QEvent::LocaleChange the application receives.
void FollowDecimalSymbol(QCoreApplication& application);
