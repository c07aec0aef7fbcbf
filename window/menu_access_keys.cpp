// Choosing and marking the access keys of the window's menu.
#include "window/menu_access_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString kAccessKeyCharacters = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");

void AssignAccessKeys(const QList<QAction*>& level) {
  QStringList captions;
  for (const QAction* item : level) captions.append(item->text());
  // Positions are taken for the whole level before any caption is marked; each submenu then starts
  // with every character free again.
  const QList<qsizetype> positions = AccessKeyPositions(captions);
  for (qsizetype index = 0; index < level.size(); ++index) {
    QAction* item = level[index];
    item->setText(WithAccessKey(captions[index], positions[index]));
    if (QMenu* menu = item->menu()) AssignAccessKeys(menu->actions());
  }
}

}  // namespace

QList<qsizetype> AccessKeyPositions(const QStringList& captions) {
  QString available = kAccessKeyCharacters;
  QList<qsizetype> positions;
  for (const QString& caption : captions) {
    qsizetype found = -1;
    for (qsizetype at = 0; at < caption.size() && found < 0; ++at) {
      // The caption's character is compared in upper case, so "a" takes "A"; characters outside
      // the set, such as spaces, are skipped.
      const qsizetype free_at = available.indexOf(caption[at].toUpper());
      if (free_at < 0) continue;
      // Removing the character keeps it from later captions: "File" then "Format" give positions 0
      // and 1, F and O.
      available.remove(free_at, 1);
      found = at;
    }
    positions.append(found);
  }
  return positions;
}

QString WithAccessKey(const QString& caption, qsizetype position) {
  QString marked;
  for (qsizetype at = 0; at < caption.size(); ++at) {
    if (at == position) marked += QLatin1Char('&');
    marked += caption[at];
    // A literal "&" is doubled so that Qt shows it rather than reading it as a mark.
    if (caption[at] == QLatin1Char('&')) marked += QLatin1Char('&');
  }
  return marked;
}

void AssignAccessKeys(QMenuBar& menu_bar) { AssignAccessKeys(menu_bar.actions()); }
