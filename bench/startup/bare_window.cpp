// The yardstick of the start-up benchmark: a bare Qt window that holds the same 54
// components as the calculator window, as Qt's own plain widgets at the same places,
// with the same captions, texts and visibility when first shown, in the same style and
// font, built by hand with no stored layout, no handlers, no fitting or centring. It
// honours TUBORA_EXIT_WHEN_SHOWN=1 like tubora, so both are timed to the same point.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "window/about_menu.h"
#include "window/exit_when_shown.h"
#include "window/window_look.h"

namespace {

template <typename Widget>
Widget* Place(QWidget* parent, int left, int top, int width, int height) {
  auto* widget = new Widget(parent);
  widget->setGeometry(left, top, width, height);
  return widget;
}

QGroupBox* RadioGroup(QWidget* parent, QRect place, const QString& caption,
                      const QStringList& items, int item_height) {
  auto* group = Place<QGroupBox>(parent, place.left(), place.top(), place.width(), place.height());
  group->setTitle(caption);
  for (int item = 0; item < items.size(); ++item) {
    auto* button =
        Place<QRadioButton>(group, 8, 14 + item * item_height, place.width() - 10, item_height);
    button->setText(items[item]);
    button->setChecked(item == 0);
  }
  return group;
}

QLineEdit* HiddenField(QWidget* parent, int left, int top, int width) {
  auto* field = Place<QLineEdit>(parent, left, top, width, 21);
  field->hide();
  return field;
}

QLabel* HiddenLabel(QWidget* parent, int left, int top, int width, const QString& caption) {
  auto* label = Place<QLabel>(parent, left, top, width, 13);
  label->setText(caption);
  label->hide();
  return label;
}

void BuildComponents(QWidget* client_area) {
  auto* group1 = Place<QGroupBox>(client_area, 10, 74, 185, 297);
  group1->setTitle(QStringLiteral(" Conductor mm Square        number  "));
  const QStringList sizes = {"1", "1.5", "2.5", "4", "6", "10", "16", "25", "35", "50", "70"};
  for (int row = 0; row < sizes.size(); ++row) {
    Place<QCheckBox>(group1, 8, 24 + 24 * row, 97, 17)->setText(sizes[row]);
  }
  for (int row = 0; row < sizes.size(); ++row) HiddenField(group1, 128, 24 + 24 * row, 49);

  RadioGroup(
      client_area, {10, 10, 161, 57}, QStringLiteral("               cable  type           "),
      {QStringLiteral("Single core conductors"), QStringLiteral("Multi or single core cables")},
      19);
  Place<QPushButton>(client_area, 10, 402, 75, 25)->setText(QStringLiteral("execute"));
  Place<QPushButton>(client_area, 202, 402, 75, 25)->setText(QStringLiteral("exit"));
  auto* memo = Place<QPlainTextEdit>(client_area, 314, 13, 185, 89);
  memo->setPlainText(QStringLiteral("8\n10\n14\n17\n22\n30\n42\n65\n84\n118\n152"));
  memo->hide();
  HiddenField(client_area, 202, 186, 121);
  HiddenLabel(client_area, 202, 162, 109, QStringLiteral("Conduit diameter in mm"));
  HiddenField(client_area, 346, 186, 121);
  HiddenLabel(client_area, 338, 162, 122, QStringLiteral("Conduit size in square mm"));
  RadioGroup(client_area, {210, 18, 89, 105}, QStringLiteral("     wireway     "),
             {QStringLiteral("Conduit"), QStringLiteral("Ducting"), QStringLiteral("Trunking")},
             29);

  auto* group2 = Place<QGroupBox>(client_area, 10, 170, 185, 161);
  group2->setTitle(QStringLiteral("  cable mm Square               number  "));
  for (int row = 0; row < 5; ++row) Place<QLineEdit>(group2, 128, 24 + 24 * row, 49, 21);
  for (int row = 0; row < 5; ++row) Place<QLineEdit>(group2, 8, 24 + 24 * row, 97, 21);
  group2->hide();

  Place<QPushButton>(client_area, 112, 402, 75, 25)->setText(QStringLiteral("reset"));
  Place<QLabel>(client_area, 611, 219, 24, 13)->setText(QStringLiteral(" "));
}

void BuildMenu(QMenuBar* menu_bar) {
  QMenu* info = menu_bar->addMenu(QStringLiteral("info"));
  info->addAction(QStringLiteral(
      "Conductor square mm means the cross area of the copper or other metal area, not the "
      "insulation"));
  info->addAction(
      QStringLiteral("Cable size means the cross area of the whole cable, conductors included"));
  info->addAction(QStringLiteral("Calculations and data from SANS 10142-1"));
  QMenu* about = menu_bar->addMenu(QStringLiteral("about"));
  about->addAction(QString::fromUtf8(kVersionCaption));
  about->addAction(QString::fromUtf8(kContactEmail));
  about->addAction(QString::fromUtf8(kHomePage));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  UseWindowLook();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Conduit, ducting and trunking size for electrical cables"));
  auto* band = new QWidget(&window);
  band->setFixedSize(665, 457);
  window.setCentralWidget(band);
  BuildComponents(Place<QWidget>(band, 10, 10, 645, 437));
  BuildMenu(window.menuBar());
  ExitWhenShownIfAsked(window);
  window.show();
  return QApplication::exec();
}
