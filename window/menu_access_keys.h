// Access keys of the menu, computed from the captions when the window is built, one
// menu level at a time (the menu bar, then each menu): each item takes the first
// character of its caption whose upper-case form is still free among the digits and
// the letters A to Z.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenuBar;

// For the captions of one level in menu order: the position in each caption of the
// character that is its access key, or -1 where no character is free.
QList<qsizetype> AccessKeyPositions(const QStringList& captions);

// The caption as Qt shows it with the character at `position` as access key (-1 for
// none); any "&" of the caption itself stays a plain character.
QString WithAccessKey(const QString& caption, qsizetype position);

// Marks the access keys of every level of the menu bar in its item captions.
void AssignAccessKeys(QMenuBar& menu_bar);
