// The window against its component table: classes, parents, places, sizes, captions,
// stored visibility, tab order in both modes, handler bindings, menus and their access
// keys, the fit of the client area, the frame and the centring on first show.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

#include "component_table.h"
#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/fitted_client_area.h"
#include "window/menu_access_keys.h"
#include "window/radio_group.h"
#include "window/screen_centre.h"
#include "window/tick_box.h"
#include "window_fixture.h"
#include "wiring_rules/cables.h"

namespace {

// The table's captions are UTF-8 string views that need not end in a null character, so pointer
// and length are passed together.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption as the user reads it: without the marks of the access key.
QString PlainCaption(QString caption) {
  // Each "&" and the character after it become that character alone. "C&ab" becomes "Cab", and
  // "a&&&b" becomes "a&b", because the doubled "&&" turns back into one literal "&". The
  // expression is static so it is compiled only once.
  static const QRegularExpression mark(QStringLiteral("&(.)"));
  return caption.replace(mark, QStringLiteral("\\1"));
}

// The key that chooses a menu item whose access key is this character.
Qt::Key KeyOf(QChar access_key) { return static_cast<Qt::Key>(access_key.toUpper().unicode()); }

// A QLineEdit yields its current text, so a field's table caption is its starting text. Menu and
// action captions lose the access-key marks that are added at run time. Any other class gives an
// empty string.
QString CaptionOf(const QObject* component) {
  if (auto* group = qobject_cast<const QGroupBox*>(component)) return group->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(component)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(component)) return label->text();
  if (auto* field = qobject_cast<const QLineEdit*>(component)) return field->text();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(component)) return memo->toPlainText();
  if (auto* menu = qobject_cast<const QMenu*>(component)) return PlainCaption(menu->title());
  if (auto* item = qobject_cast<const QAction*>(component)) return PlainCaption(item->text());
  return {};
}

// The radio items that stand for a radio group in the keyboard order.
std::vector<QString> RadioItemNames(std::string_view group) {
  // Any name other than "cable_type" is counted as the wireway group. Names come out as, for
  // example, "RadioGroup1_item2".
  const std::size_t count = group == "cable_type" ? kModeItems.size() : kWirewayItems.size();
  std::vector<QString> names;
  for (std::size_t item = 0; item < count; ++item) {
    names.push_back(Text(group) + QStringLiteral("_item") + QString::number(item));
  }
  return names;
}

// The depth-first keyboard order of the table: the window's components by TabOrder,
// the components of a group right after it, and a radio group's items in its place.
QStringList TabOrderOfTable(std::string_view parent = "window") {
  // std::map orders the rows by tab_order, and rows with a negative tab_order are left out. If two
  // rows share an order, the later row wins. All of a radio group's items are listed here because
  // the stored tab stops list them all, while a live Tab walk visits only the selected item.
  std::map<int, const ComponentRow*> by_order;
  for (const ComponentRow& row : kComponents) {
    if (row.parent == parent && row.tab_order >= 0) by_order[row.tab_order] = &row;
  }
  QStringList order;
  for (const auto& [tab_order, row] : by_order) {
    if (row->name == "cable_type" || row->name == "RadioGroup1") {
      for (const QString& item : RadioItemNames(row->name)) order.append(item);
    } else if (row->name == "group1" || row->name == "Group2") {
      order.append(TabOrderOfTable(row->name));
    } else {
      order.append(Text(row->name));
    }
  }
  return order;
}

// The layout file as stored: for each widget its class (the Qt class a promoted one
// extends), its visibility; the tab stops and the handler bindings.
struct StoredLayout {
  // Keyed by object name. After ReadStoredLayout, a promoted class is replaced by the Qt class it
  // extends.
  std::map<QString, QString> widget_class;
  // Every widget is true unless a visible property inside it says otherwise.
  std::map<QString, bool> widget_visible;
  QStringList actions;
  QStringList tab_stops;
  QStringList connections;  // "sender signal slot"
};

// A single streaming pass over the layout XML. A stack of open widgets lets a visible bool be
// given to the innermost widget. Custom-widget class/extends pairs are collected and applied after
// the pass. The sender, signal and slot of a connection are joined when the connection element
// closes.
StoredLayout ReadStoredLayout() {
  StoredLayout layout;
  QFile file(QStringLiteral(TUBORA_LAYOUT_FILE));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", TUBORA_LAYOUT_FILE);
  QXmlStreamReader xml(&file);
  std::map<QString, QString> extends;
  QStringList open_widgets;
  QString property;
  QString sender, signal, receiver_slot;
  QString custom_class;
  while (!xml.atEnd()) {
    xml.readNext();
    const QString element = xml.name().toString();
    if (xml.isStartElement()) {
      if (element == u"widget") {
        const QString name = xml.attributes().value(QStringLiteral("name")).toString();
        layout.widget_class[name] = xml.attributes().value(QStringLiteral("class")).toString();
        layout.widget_visible[name] = true;
        open_widgets.append(name);
      } else if (element == u"action") {
        layout.actions.append(xml.attributes().value(QStringLiteral("name")).toString());
      } else if (element == u"property") {
        property = xml.attributes().value(QStringLiteral("name")).toString();
      } else if (element == u"bool" && property == u"visible" && !open_widgets.isEmpty()) {
        layout.widget_visible[open_widgets.back()] = xml.readElementText() == u"true";
      } else if (element == u"tabstop") {
        layout.tab_stops.append(xml.readElementText());
      } else if (element == u"class") {
        custom_class = xml.readElementText();
      } else if (element == u"extends") {
        extends[custom_class] = xml.readElementText();
      } else if (element == u"sender") {
        sender = xml.readElementText();
      } else if (element == u"signal") {
        signal = xml.readElementText();
      } else if (element == u"slot" && !sender.isEmpty()) {
        receiver_slot = xml.readElementText();
      }
    } else if (xml.isEndElement()) {
      if (element == u"widget") open_widgets.removeLast();
      if (element == u"property") property.clear();
      // Clearing sender closes the connection, so later slot elements outside a connection are not
      // taken as receivers.
      if (element == u"connection") {
        layout.connections.append(sender + u' ' + signal + u' ' + receiver_slot);
        sender.clear();
      }
    }
  }
  // qFatal ends the whole test program, not just this test function.
  if (xml.hasError()) qFatal("layout file: %s", qPrintable(xml.errorString()));
  // A widget whose custom class has a matching extends entry is recorded with that Qt class, so it
  // compares with the table's qt_class. Classes with no extends entry are kept as they are.
  for (auto& [name, widget_class] : layout.widget_class) {
    if (extends.count(widget_class) != 0) widget_class = extends[widget_class];
  }
  return layout;
}

// The signal that stands for a component's OnClick.
QString ClickSignal(const ComponentRow& row) {
  // The signatures are in normalized form, which both the layout file and indexOfSignal use. Any
  // row that is not a named group, check box or push button is taken as a radio group.
  if (row.name == "group1" || row.name == "Group2") return QStringLiteral("surfaceClicked()");
  if (row.qt_class == "QCheckBox") return QStringLiteral("toggled(bool)");
  if (row.qt_class == "QPushButton") return QStringLiteral("clicked()");
  return QStringLiteral("itemSelected(int)");  // the radio groups
}

// Whether anything receives a signal of an object: QObject keeps that question to its
// own kind, which a member pointer taken through a subclass may ask.
struct ConnectionProbe : QObject {
  static bool Connected(const QObject& sender, const QMetaMethod& signal) {
    return (sender.*(&ConnectionProbe::isSignalConnected))(signal);
  }
};

// Each step records the focused widget, then presses Tab, or Shift+Backtab when going backward.
// The list starts at the current focus and holds at most `steps` names. It ends early if no widget
// has focus.
QStringList TabWalk(TForm1& window, int steps, bool backward = false) {
  QStringList visited;
  for (int step = 0; step < steps; ++step) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) break;
    visited.append(focus->objectName());
    QTest::keyClick(focus, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                    backward ? Qt::ShiftModifier : Qt::NoModifier);
  }
  Q_UNUSED(window);
  return visited;
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> window_;

  // The table's positions are relative to this client area, named "clientArea".
  FittedClientArea* ClientArea() const { return window_->findChild<FittedClientArea*>(); }

  // The handler is called directly. One ticked row with a count gives a conductor result.
  void ShowConductorResult() {
    window_->CheckBox1->setChecked(true);
    window_->edit1->setText(QStringLiteral("8"));
    window_->Button1Click();
  }

  // Cable mode with one row, size 10 and count 2, then the handler, gives a cable result.
  void ShowCableResult() {
    window_->cable_type->SetItemIndex(1);
    window_->Edit19->setText(QStringLiteral("10"));
    window_->Edit14->setText(QStringLiteral("2"));
    window_->Button1Click();
  }

 private slots:
  void initTestCase() { PrepareApplication(); }

  // failOnWarning is set before the window is built, because the layout's bindings are made while
  // it is constructed.
  void init() {
    // A binding of the layout to a handler that does not exist only prints a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect|No such slot")));
    window_ = OpenWindow();
  }

  void cleanup() { window_.reset(); }

  // For each table row the test checks that the component exists and inherits its class, then
  // checks its caption. Fields are compared even with an empty caption, so they must start as the
  // table says. Widgets with a position must also have the right parent and geometry. Components
  // at the window's top level sit in clientArea.
  void components_have_the_table_classes_parents_places_and_captions() {
    for (const ComponentRow& row : kComponents) {
      const QString name = Text(row.name);
      const QObject* component = window_->findChild<QObject*>(name);
      QVERIFY2(component != nullptr, qPrintable(name));
      QVERIFY2(component->inherits(row.qt_class.data()), qPrintable(name));
      if (row.caption != "" || qobject_cast<const QLineEdit*>(component) != nullptr) {
        QCOMPARE(CaptionOf(component), Text(row.caption));
      }
      auto* widget = qobject_cast<const QWidget*>(component);
      if (widget == nullptr || row.left < 0) continue;
      const QString parent =
          row.parent == "window" ? QStringLiteral("clientArea") : Text(row.parent);
      QCOMPARE(widget->parentWidget()->objectName(), parent);
      const QRect expected(row.left, row.top, row.width, row.height);
      // Only position and height are fixed for these two labels. Their width must equal sizeHint.
      if (name == u"Label1" || name == u"Label2") {
        // These two follow their caption's width.
        QCOMPARE(widget->pos(), expected.topLeft());
        QCOMPARE(widget->height(), expected.height());
        QCOMPARE(widget->width(), widget->sizeHint().width());
      } else {
        QCOMPARE(widget->geometry(), expected);
      }
    }
  }

  // findChildren searches recursively, so every QAction below the window is checked for having no
  // shortcut, no check state and no icon.
  void menu_items_belong_to_their_menus_in_order() {
    QCOMPARE(window_->menuBar(), window_->MainMenu1);
    QCOMPARE(window_->MainMenu1->actions(),
             (QList<QAction*>{window_->info1->menuAction(), window_->about1->menuAction()}));
    QCOMPARE(
        window_->info1->actions(),
        (QList<QAction*>{
            window_->Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1,
            window_->Cablesizemeansthecrossareaofthewholecableconductorsincluded1,
            window_->CalculationsanddatafromSANS1014211}));
    QCOMPARE(window_->about1->actions(),
             (QList<QAction*>{window_->version701, window_->contactmail1, window_->homepage1}));
    for (const QAction* item : window_->findChildren<QAction*>()) {
      QVERIFY(item->shortcut().isEmpty());
      QVERIFY(!item->isCheckable());
      QVERIFY(item->icon().isNull());
    }
  }

  void radio_groups_list_their_items_and_start_on_the_first() {
    QCOMPARE(window_->cable_type->Count(), static_cast<int>(kModeItems.size()));
    for (std::size_t item = 0; item < kModeItems.size(); ++item) {
      QCOMPARE(window_->cable_type->Item(static_cast<int>(item))->text(), Text(kModeItems[item]));
    }
    QCOMPARE(window_->RadioGroup1->Count(), static_cast<int>(kWirewayItems.size()));
    for (std::size_t item = 0; item < kWirewayItems.size(); ++item) {
      QCOMPARE(window_->RadioGroup1->Item(static_cast<int>(item))->text(),
               Text(kWirewayItems[item]));
    }
    // The window takes a wireway item's index for the kind at that place of the rules.
    QCOMPARE(sizing::kWirewayKinds.size(), kWirewayItems.size());
    for (std::size_t item = 0; item < kWirewayItems.size(); ++item) {
      QCOMPARE(Text(sizing::kWirewayKinds[item].item), Text(kWirewayItems[item]));
    }
    // Both groups must start on item 0.
    QCOMPARE(window_->cable_type->ItemIndex(), 0);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), 0);
  }

  // Actions are matched by name only. Widgets must match by class after promotion, and by stored
  // visibility. For a push button named Button1 with handler Button1Click, the expected binding is
  // "Button1 clicked() Button1Click()". Both lists are sorted because the order of connections in
  // the file does not matter.
  void stored_layout_holds_visibility_tab_stops_and_bindings() {
    const StoredLayout stored = ReadStoredLayout();
    QStringList expected_connections;
    for (const ComponentRow& row : kComponents) {
      const QString name = Text(row.name);
      if (row.qt_class == "QAction") {
        QVERIFY2(stored.actions.contains(name), qPrintable(name));
        continue;
      }
      QVERIFY2(stored.widget_class.count(name) == 1, qPrintable(name));
      QCOMPARE(stored.widget_class.at(name), Text(row.qt_class));
      QCOMPARE(stored.widget_visible.at(name), row.shown);
      if (row.on_click.empty()) continue;
      expected_connections.append(name + u' ' + ClickSignal(row) + u' ' + Text(row.on_click) +
                                  QStringLiteral("()"));
    }
    // The stored tab stops must follow the table's depth-first order exactly.
    QCOMPARE(stored.tab_stops, TabOrderOfTable());
    expected_connections.sort();
    QStringList connections = stored.connections;
    connections.sort();
    QCOMPARE(connections, expected_connections);
  }

  void every_binding_of_the_table_is_made() {
    for (const ComponentRow& row : kComponents) {
      if (row.on_click.empty()) continue;
      const QObject* sender = window_->findChild<QObject*>(Text(row.name));
      const QString signature = ClickSignal(row);
      // indexOfSignal needs a normalized signature, which ClickSignal provides. A sender without
      // that signal gives -1.
      const int index = sender->metaObject()->indexOfSignal(qPrintable(signature));
      QVERIFY2(index >= 0, qPrintable(signature));
      QVERIFY2(ConnectionProbe::Connected(*sender, sender->metaObject()->method(index)),
               qPrintable(Text(row.name)));
      QVERIFY(window_->metaObject()->indexOfSlot(qPrintable(Text(row.on_click) + "()")) >= 0);
    }
  }

  void memo_holds_the_factor_lines_and_stays_hidden() {
    // blockCount counts paragraphs, so a trailing line break would add a twelfth block.
    QCOMPARE(window_->Memo1->document()->blockCount(), 11);
    QVERIFY(window_->Memo1->isHidden());
  }

  // The expected positions show how keys are chosen: letters and digits are taken in order, and a
  // character already used does not count again. In "nothing left", "ab" takes a, "ba" takes b,
  // and "AB" finds both taken whatever the case, so it gets -1. In the info menu, "Cable" finds C
  // taken and takes a at 1, and "Calculations" takes l at 2. The "é" is skipped and its 1 is
  // taken.
  void access_keys_are_chosen_from_the_captions_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<qsizetype>>("positions");
    QTest::newRow("menu bar") << QStringList{"info", "about"} << QList<qsizetype>{0, 0};
    QTest::newRow("info menu") << QStringList{
        "Conductor square mm means the cross area of the copper or other metal area, not the "
        "insulation",
        "Cable size means the cross area of the whole cable, conductors included",
        "Calculations and data from SANS 10142-1"} << QList<qsizetype>{0, 1, 2};
    QTest::newRow("about menu") << QStringList{"version 7.1", "tubora@example.org",
                                               "https://example.org/tubora"}
                                << QList<qsizetype>{0, 0, 0};
    QTest::newRow("digits and signs")
        << QStringList{"7.1", "  7", "-"} << QList<qsizetype>{0, -1, -1};
    QTest::newRow("nothing left") << QStringList{"ab", "ba", "AB"} << QList<qsizetype>{0, 0, -1};
    QTest::newRow("only ASCII letters") << QStringList{"é1"} << QList<qsizetype>{1};
  }

  void access_keys_are_chosen_from_the_captions() {
    QFETCH(QStringList, captions);
    QFETCH(QList<qsizetype>, positions);
    QCOMPARE(AccessKeyPositions(captions), positions);
  }

  // WithAccessKey doubles any existing "&" and marks the given position. "a&b" at 2 becomes "a&&"
  // followed by "&b". A position of -1 leaves the text unchanged. The last check shows the stored
  // file holds no "&", so marks exist only at run time.
  void access_keys_are_marked_at_run_time_only() {
    QCOMPARE(WithAccessKey(QStringLiteral("a&b"), 2), QStringLiteral("a&&&b"));
    QCOMPARE(WithAccessKey(QStringLiteral("info"), -1), QStringLiteral("info"));
    QCOMPARE(window_->info1->title(), QStringLiteral("&info"));
    QCOMPARE(window_->about1->title(), QStringLiteral("&about"));
    QCOMPARE(window_->Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1
                 ->text()
                 .left(3),
             QStringLiteral("&Co"));
    QCOMPARE(window_->Cablesizemeansthecrossareaofthewholecableconductorsincluded1->text().left(4),
             QStringLiteral("C&ab"));
    QCOMPARE(window_->CalculationsanddatafromSANS1014211->text().left(4), QStringLiteral("Ca&l"));
    QCOMPARE(window_->version701->text(), QStringLiteral("&") + QString::fromUtf8(kVersionCaption));
    // The stored captions carry no marks.
    QFile file(QStringLiteral(TUBORA_LAYOUT_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("&amp;"));
  }

  void menu_keys_open_menus_and_choose_items_without_changing_the_window_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<Qt::Key>("menu_key");
    QTest::addColumn<Qt::Key>("item_key");
    QTest::addColumn<QString>("item");
    QTest::newRow("info C")
        << "info1" << Qt::Key_I << Qt::Key_C
        << "Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1";
    QTest::newRow("info A") << "info1" << Qt::Key_I << Qt::Key_A
                            << "Cablesizemeansthecrossareaofthewholecableconductorsincluded1";
    QTest::newRow("info L") << "info1" << Qt::Key_I << Qt::Key_L
                            << "CalculationsanddatafromSANS1014211";
    QTest::newRow("about V") << "about1" << Qt::Key_A << Qt::Key_V << "version701";
    // The addresses are build settings: their keys follow from whatever they are.
    const QString about[] = {QString::fromUtf8(kVersionCaption), QString::fromUtf8(kContactEmail),
                             QString::fromUtf8(kHomePage)};
    const QList<qsizetype> keys = AccessKeyPositions({about[0], about[1], about[2]});
    // The rows below index the captions at these positions, so both positions must be
    // non-negative.
    QVERIFY(keys[1] >= 0 && keys[2] >= 0);
    QTest::newRow("about, contact")
        << "about1" << Qt::Key_A << KeyOf(about[1][keys[1]]) << "contactmail1";
    QTest::newRow("about, home page")
        << "about1" << Qt::Key_A << KeyOf(about[2][keys[2]]) << "homepage1";
  }

  void menu_keys_open_menus_and_choose_items_without_changing_the_window() {
    QFETCH(QString, menu);
    QFETCH(Qt::Key, menu_key);
    QFETCH(Qt::Key, item_key);
    QFETCH(QString, item);
    // A conductor result is set up first, so the checks after the menu show that ticks, count and
    // result stayed as they were.
    window_->CheckBox3->setChecked(true);
    window_->Edit3->setText(QStringLiteral("4"));
    window_->Button1Click();
    auto* opened = window_->findChild<QMenu*>(menu);
    auto* chosen = window_->findChild<QAction*>(item);
    QSignalSpy triggered(chosen, &QAction::triggered);

    // Alt and a letter sent to the window open its menu. The item key must then trigger exactly
    // one action and close the menu.
    QTest::keyClick(window_.get(), menu_key, Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    QTest::keyClick(opened, item_key);
    QCOMPARE(triggered.count(), 1);
    QTRY_VERIFY(!opened->isVisible());

    QVERIFY(window_->CheckBox3->isChecked());
    QCOMPARE(window_->Edit3->text(), QStringLiteral("4"));
    QVERIFY(window_->Edit13->isVisible());
    QCOMPARE(window_->Edit13->text(), QStringLiteral("314.15"));
  }

  void client_area_is_645_by_437_in_all_four_states_data() {
    // QFETCH of a WindowState relies on the Q_DECLARE_METATYPE in the fixture header.
    QTest::addColumn<WindowState>("state");
    QTest::newRow("conductor input") << WindowState::kConductorInput;
    QTest::newRow("conductor result") << WindowState::kConductorResult;
    QTest::newRow("cable input") << WindowState::kCableInput;
    QTest::newRow("cable result") << WindowState::kCableResult;
  }

  void client_area_is_645_by_437_in_all_four_states() {
    QFETCH(WindowState, state);
    if (state == WindowState::kConductorResult) ShowConductorResult();
    if (state == WindowState::kCableInput) window_->cable_type->SetItemIndex(1);
    if (state == WindowState::kCableResult) ShowCableResult();
    QCOMPARE(StateOf(*window_), state);

    const FittedClientArea* client = ClientArea();
    // The shown components span (10,10) to (634,426), which leaves 10 pixels of padding on each
    // side of the 645 x 437 client area: 634 + 1 + 10 = 645. The client area sits 10 pixels in
    // from each edge, so 645 + 20 = 665 and 437 + 20 = 457. Equal minimum and maximum sizes fix
    // the window's size.
    QCOMPARE(client->ShownComponentsRect(), QRect(QPoint(10, 10), QPoint(634, 426)));
    QCOMPARE(client->geometry(), QRect(10, 10, 645, 437));
    QCOMPARE(window_->centralWidget()->size(), QSize(665, 457));
    const QSize window_size(665, 457 + window_->menuBar()->height());
    QCOMPARE(window_->size(), window_size);
    QCOMPARE(window_->minimumSize(), window_size);
    QCOMPARE(window_->maximumSize(), window_size);
    // Label3's right edge at 635 is the component that sets the width.
    QCOMPARE(window_->Label3->geometry().right() + 1, 635);
  }

  // Hiding Label3 refits at once: the area becomes 309 wide and the window 309 + 20 = 329. Showing
  // it again restores 645.
  void without_label3_the_fit_would_be_309_wide() {
    window_->Label3->hide();
    QCOMPARE(ClientArea()->size(), QSize(309, 437));
    QCOMPARE(window_->width(), 329);
    window_->Label3->show();
    QCOMPARE(ClientArea()->size(), QSize(645, 437));
    QCOMPARE(window_->width(), 665);
  }

  // With the left-hand components hidden, the rest shift so that the leftmost and topmost start at
  // 10. The span (10,10) to (442,418) is 433 x 409. Adding 20 gives 453 x 429, and adding 20 again
  // gives 473 x 449. Label3, 24 wide at x 419, ends at 442.
  void fit_moves_the_shown_components_into_the_padding() {
    // Without the components at the left, the rest moves left and up into the padding.
    window_->cable_type->hide();
    window_->group1->hide();
    window_->Button1->hide();
    window_->Button3->hide();
    QCOMPARE(ClientArea()->ShownComponentsRect(), QRect(QPoint(10, 10), QPoint(442, 418)));
    QCOMPARE(window_->Button2->pos(), QPoint(10, 394));
    QCOMPARE(window_->RadioGroup1->pos(), QPoint(18, 10));
    QCOMPARE(window_->Label3->pos(), QPoint(419, 211));
    QCOMPARE(ClientArea()->size(), QSize(453, 429));
    QCOMPARE(window_->centralWidget()->size(), QSize(473, 449));
  }

  void a_resize_keeps_the_fitted_size() {
    const QSize fitted = window_->size();
    window_->resize(900, 700);
    // The short wait lets the resize events run before the size is read.
    QTest::qWait(20);
    QCOMPARE(window_->size(), fitted);
    QCOMPARE(ClientArea()->size(), QSize(645, 437));
  }

  void frame_has_no_maximize_button() {
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Conduit, ducting and trunking size for electrical cables"));
  }

  void captions_fit_their_controls_at_the_window_font() {
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
      QVERIFY2(button->sizeHint().height() <= button->height() + 2,
               qPrintable(button->objectName()));
    }
    // A group box's caption starts 8 pixels in; its trailing blanks may run past the frame.
    for (QGroupBox* group : window_->findChildren<QGroupBox*>()) {
      const int caption_width = group->fontMetrics().horizontalAdvance(
          group->title().remove(QRegularExpression(QStringLiteral(" +$"))));
      QVERIFY2(8 + caption_width <= group->width() - 1, qPrintable(group->objectName()));
    }
    window_->Label2->setText(QStringLiteral("Conduit cross area mm square"));
    QVERIFY(window_->Label2->geometry().right() < window_->Label3->geometry().left());
  }

  // Label1 and Label2 resize to their sizeHint whenever their text changes. Label3 keeps 24 x 13
  // whatever its text is.
  void labels_1_and_2_follow_their_captions_and_label3_keeps_its_size() {
    window_->Label2->setText(QStringLiteral("Conduit cross area mm square"));
    const int long_width = window_->Label2->width();
    QCOMPARE(long_width, window_->Label2->sizeHint().width());
    QVERIFY(long_width > 122);
    window_->Label2->setText(QStringLiteral("Ducting size in mm square"));
    QVERIFY(window_->Label2->width() < long_width);
    QCOMPARE(window_->Label2->width(), window_->Label2->sizeHint().width());
    window_->Label1->setText(QStringLiteral("Conduit diameter in mm"));
    QCOMPARE(window_->Label1->width(), window_->Label1->sizeHint().width());
    window_->Label3->setText(QStringLiteral("a much longer caption"));
    QCOMPARE(window_->Label3->size(), QSize(24, 13));
  }

  // The rows trace the centring. Even: (1600 - 667) / 2 = 466 and (1200 - 496) / 2 = 352. Odd: 359
  // / 2 = 179. Off the origin: 1920 + 100 = 2020. Too large: -27 / 2 = -13, which is kept at the
  // desktop's top-left (0, 0). The last row repeats that case with a desktop origin of (-100,
  // -100), so -13 and -8 stay as they are.
  void window_is_centred_when_first_shown_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("desktop");
    QTest::addColumn<QPoint>("top_left");
    QTest::newRow("even") << QSize(667, 496) << QRect(0, 0, 1600, 1200) << QPoint(0, 0)
                          << QPoint(466, 352);
    QTest::newRow("odd halves truncate")
        << QSize(666, 497) << QRect(0, 0, 1025, 769) << QPoint(0, 0) << QPoint(179, 136);
    QTest::newRow("screen off the origin")
        << QSize(600, 400) << QRect(1920, 0, 800, 600) << QPoint(0, 0) << QPoint(2020, 100);
    QTest::newRow("larger than the screen, clamped")
        << QSize(667, 496) << QRect(0, 0, 640, 480) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("negative halves truncate toward zero")
        << QSize(667, 496) << QRect(0, 0, 640, 480) << QPoint(-100, -100) << QPoint(-13, -8);
  }

  void window_is_centred_when_first_shown() {
    QFETCH(QSize, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, desktop);
    QFETCH(QPoint, top_left);
    QCOMPARE(CentredTopLeft(frame, screen, desktop), top_left);

    // The shown window must agree with the same formula on the primary screen.
    const QScreen* primary = QGuiApplication::primaryScreen();
    QCOMPARE(window_->frameGeometry().topLeft(),
             CentredTopLeft(window_->frameGeometry().size(), primary->geometry(),
                            primary->virtualGeometry().topLeft()));
  }

  // Centring applies only to the first show. After a move, hiding and showing keep (5, 7).
  void window_stays_where_it_is_moved_after_first_show() {
    window_->move(5, 7);
    window_->hide();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->pos(), QPoint(5, 7));
  }

  void focus_starts_on_checkbox1() { QCOMPARE(QApplication::focusWidget(), window_->CheckBox1); }

  // The 17 steps visit 16 stops and wrap back to CheckBox1. Each radio group gives only its
  // selected item. After the result, Edit3 and Edit11 follow the tick boxes at 11 and 12, which
  // pushes the later entries up by two. Edit12 and Edit13 then go at 16 and 17, after Button2 and
  // before RadioGroup1_item0. Focus is reset so that the walk starts on CheckBox1.
  void tab_order_in_conductor_mode() {
    const QStringList plain = {"CheckBox1", "CheckBox2",  "CheckBox3",         "CheckBox4",
                               "CheckBox5", "CheckBox6",  "CheckBox7",         "CheckBox8",
                               "CheckBox9", "CheckBox10", "CheckBox11",        "cable_type_item0",
                               "Button1",   "Button2",    "RadioGroup1_item0", "Button3",
                               "CheckBox1"};
    QCOMPARE(TabWalk(*window_, 17), plain);

    // Ticked rows bring their count fields, a shown result its two fields.
    window_->CheckBox3->setChecked(true);
    window_->CheckBox11->setChecked(true);
    window_->Edit3->setText(QStringLiteral("4"));
    window_->Button1Click();
    window_->CheckBox1->setFocus();
    QStringList with_result = plain;
    with_result.insert(11, QStringLiteral("Edit3"));
    with_result.insert(12, QStringLiteral("Edit11"));
    with_result.insert(16, QStringLiteral("Edit12"));
    with_result.insert(17, QStringLiteral("Edit13"));
    QCOMPARE(TabWalk(*window_, with_result.size()), with_result);

    // Backward, the same stops in reverse.
    window_->CheckBox1->setFocus();
    // The reversed list starts on CheckBox1 too, so the backward walk starts from the same focus.
    QStringList reversed(with_result.rbegin(), with_result.rend());
    QCOMPARE(TabWalk(*window_, reversed.size(), true), reversed);
  }

  void tab_order_in_cable_mode() {
    // The number fields Edit14 to Edit18 come before the size fields. A cable result adds only
    // Edit13, at index 3, between Button2 and the wireway item, because Edit12 stays hidden.
    window_->RadioGroup1->SetItemIndex(2);  // trunking, which also switches to cable mode
    window_->cable_type->Item(1)->setFocus();
    const QStringList numbers_before_sizes = {
        "cable_type_item1", "Button1", "Button2", "RadioGroup1_item2",
        "Edit14",           "Edit15",  "Edit16",  "Edit17",
        "Edit18",           "Edit19",  "Edit20",  "Edit21",
        "Edit22",           "Edit23",  "Button3", "cable_type_item1"};
    QCOMPARE(TabWalk(*window_, numbers_before_sizes.size()), numbers_before_sizes);

    window_->Edit19->setText(QStringLiteral("10"));
    window_->Edit14->setText(QStringLiteral("2"));
    window_->Button1Click();
    window_->cable_type->Item(1)->setFocus();
    QStringList with_result = numbers_before_sizes;
    with_result.insert(3, QStringLiteral("Edit13"));
    QCOMPARE(TabWalk(*window_, with_result.size()), with_result);

    // Backward, the same stops in reverse.
    window_->cable_type->Item(1)->setFocus();
    QStringList reversed(with_result.rbegin(), with_result.rend());
    QCOMPARE(TabWalk(*window_, reversed.size(), true), reversed);
  }

  // Focus alone on item 1 does not move the Tab stop: Tab from Button2 reaches the selected item
  // 0. Down selects item 1, whose handler also switches cable_type to 1, and the Tab stop moves to
  // item 1.
  void tab_stop_of_a_radio_group_is_its_selected_item() {
    // Focus taken by an item that is not selected does not make it the Tab stop.
    window_->RadioGroup1->Item(1)->setFocus();
    window_->Button2->setFocus();
    QCOMPARE(TabWalk(*window_, 3), (QStringList{"Button2", "RadioGroup1_item0", "Button3"}));
    // Arrow keys move the selection along the items, and the Tab stop with it.
    window_->RadioGroup1->Item(0)->setFocus();
    QTest::keyClick(window_->RadioGroup1->Item(0), Qt::Key_Down);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), 1);
    QCOMPARE(window_->cable_type->ItemIndex(), 1);
    window_->Button2->setFocus();
    QCOMPARE(TabWalk(*window_, 2), (QStringList{"Button2", "RadioGroup1_item1"}));
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
