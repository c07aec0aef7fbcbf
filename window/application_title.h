// The application title: the title of every error box, taken from the program file's
// name when the program starts and never changed.
#pragma once

#include <QString>

// From the full path of the program file: the part after the last "/", cut before
// its first full stop, every character after the first in lower case.
QString ApplicationTitle(const QString& program_file_path);

// The title of this run, from the running program's file.
const QString& TheApplicationTitle();
