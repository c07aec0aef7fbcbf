// The application title rule.
#include "window/application_title.h"

#include <QCoreApplication>

QString ApplicationTitle(const QString& program_file_path) {
  // lastIndexOf gives -1 when there is no "/", so +1 keeps the whole text; "/usr/bin/TUBORA.bin"
  // gives "TUBORA", then "Tubora".
  QString name = program_file_path.mid(program_file_path.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype full_stop = name.indexOf(QLatin1Char('.'));
  if (full_stop >= 0) name.truncate(full_stop);
  // A name empty after cutting, such as ".hidden", is returned empty.
  if (name.isEmpty()) return name;
  // The first character may take two UTF-16 units.
  const qsizetype first_length = name[0].isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first_length) + name.mid(first_length).toLower();
}

const QString& TheApplicationTitle() {
  static const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
  return title;
}
