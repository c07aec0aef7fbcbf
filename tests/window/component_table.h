// The window's components as the layout must hold them: names, Qt classes, parents,
// places, sizes, captions, stored visibility, tab order and the handler of each.
#pragma once

#include <array>
#include <string_view>

#include "window/about_menu.h"

// One row per component of the window or its menu. Tab order is counted from 0 within each parent:
// the window's own children run 0 to 9, group1's tick boxes and fields run 0 to 21, and Group2's
// fields run 0 to 9.
struct ComponentRow {
  std::string_view name;
  // For QAction rows this is the class the menu item is, not a widget class.
  std::string_view qt_class;     // the Qt class it is or derives from
  // "menu bar" is the parent only of MainMenu1. Menus and actions name their menu as the parent,
  // which is how the info1 and about1 items are nested.
  std::string_view parent;       // "window" is the client area
  int left, top, width, height;  // -1 for menu items
  // Group box captions keep their padding spaces as typed. Memo1's caption holds one number per
  // line.
  std::string_view caption;      // caption, text or lines; "" for an empty field
  // edit1 to Edit11 are stored hidden, and so is Memo1. Group2 and its ten fields are stored
  // shown.
  bool shown;                    // stored visibility
  int tab_order;                 // -1 where it does not apply
  std::string_view on_click;     // "" for none
};

// The count of 54 matches the rows listed exactly, so adding or removing a row also means changing
// the size. A child may come before its parent: Edit14 to Edit23 precede Group2, and Button3 and
// the last action come after the menu rows. Code reading this table cannot assume parents come
// first. Memo1's eleven lines pair in order with the captions of CheckBox1 to CheckBox11. For
// example, 2.5 pairs with 14 and 4 pairs with 17, so 4 × 14 + 2 × 17 = 90, which is the first
// conductor worked example. The three about1 captions are constants from about_menu.h.
inline constexpr std::array<ComponentRow, 54> kComponents = {{
    {"group1", "QGroupBox", "window", 10, 74, 185, 297, " Conductor mm Square        number  ",
     true, 0, "group1Click"},
    {"CheckBox1", "QCheckBox", "group1", 8, 24, 97, 17, "1", true, 0, "CheckBox1Click"},
    {"cable_type", "QGroupBox", "window", 10, 10, 161, 57, "               cable  type           ",
     true, 1, "cable_typeClick"},
    {"CheckBox2", "QCheckBox", "group1", 8, 48, 97, 17, "1.5", true, 1, "CheckBox2Click"},
    {"CheckBox3", "QCheckBox", "group1", 8, 72, 97, 17, "2.5", true, 2, "CheckBox3Click"},
    {"CheckBox4", "QCheckBox", "group1", 8, 96, 97, 17, "4", true, 3, "CheckBox4Click"},
    {"CheckBox5", "QCheckBox", "group1", 8, 120, 97, 17, "6", true, 4, "CheckBox5Click"},
    {"CheckBox6", "QCheckBox", "group1", 8, 144, 97, 17, "10", true, 5, "CheckBox6Click"},
    {"CheckBox7", "QCheckBox", "group1", 8, 168, 97, 17, "16", true, 6, "CheckBox7Click"},
    {"CheckBox8", "QCheckBox", "group1", 8, 192, 97, 17, "25", true, 7, "CheckBox8Click"},
    {"CheckBox9", "QCheckBox", "group1", 8, 216, 97, 17, "35", true, 8, "CheckBox9Click"},
    {"CheckBox10", "QCheckBox", "group1", 8, 240, 97, 17, "50", true, 9, "CheckBox10Click"},
    {"CheckBox11", "QCheckBox", "group1", 8, 264, 97, 17, "70", true, 10, "CheckBox11Click"},
    {"edit1", "QLineEdit", "group1", 128, 24, 49, 21, "", false, 11, ""},
    {"Edit2", "QLineEdit", "group1", 128, 48, 49, 21, "", false, 12, ""},
    {"Edit3", "QLineEdit", "group1", 128, 72, 49, 21, "", false, 13, ""},
    {"Edit4", "QLineEdit", "group1", 128, 96, 49, 21, "", false, 14, ""},
    {"Edit5", "QLineEdit", "group1", 128, 120, 49, 21, "", false, 15, ""},
    {"Edit6", "QLineEdit", "group1", 128, 144, 49, 21, "", false, 16, ""},
    {"Edit7", "QLineEdit", "group1", 128, 168, 49, 21, "", false, 17, ""},
    {"Edit8", "QLineEdit", "group1", 128, 192, 49, 21, "", false, 18, ""},
    {"Edit9", "QLineEdit", "group1", 128, 216, 49, 21, "", false, 19, ""},
    {"Edit10", "QLineEdit", "group1", 128, 240, 49, 21, "", false, 20, ""},
    {"Edit11", "QLineEdit", "group1", 128, 264, 49, 21, "", false, 21, ""},
    {"Button1", "QPushButton", "window", 10, 402, 75, 25, "execute", true, 2, "Button1Click"},
    {"Button2", "QPushButton", "window", 202, 402, 75, 25, "exit", true, 3, "Button2Click"},
    {"Memo1", "QPlainTextEdit", "window", 314, 13, 185, 89,
     "8\n10\n14\n17\n22\n30\n42\n65\n84\n118\n152", false, 4, ""},
    {"Edit12", "QLineEdit", "window", 202, 186, 121, 21, "", true, 5, ""},
    {"Label1", "QLabel", "window", 202, 162, 109, 13, "Conduit diameter in mm", true, -1, ""},
    {"Edit13", "QLineEdit", "window", 346, 186, 121, 21, "", true, 6, ""},
    {"Label2", "QLabel", "window", 338, 162, 122, 13, "Conduit size in square mm", true, -1, ""},
    {"RadioGroup1", "QGroupBox", "window", 210, 18, 89, 105, "     wireway     ", true, 7,
     "RadioGroup1Click"},
    {"Edit14", "QLineEdit", "Group2", 128, 24, 49, 21, "", true, 0, ""},
    {"Edit15", "QLineEdit", "Group2", 128, 48, 49, 21, "", true, 1, ""},
    {"Edit16", "QLineEdit", "Group2", 128, 72, 49, 21, "", true, 2, ""},
    {"Edit17", "QLineEdit", "Group2", 128, 96, 49, 21, "", true, 3, ""},
    {"Edit18", "QLineEdit", "Group2", 128, 120, 49, 21, "", true, 4, ""},
    {"Edit19", "QLineEdit", "Group2", 8, 24, 97, 21, "", true, 5, ""},
    {"Edit20", "QLineEdit", "Group2", 8, 48, 97, 21, "", true, 6, ""},
    {"Edit21", "QLineEdit", "Group2", 8, 72, 97, 21, "", true, 7, ""},
    {"Edit22", "QLineEdit", "Group2", 8, 96, 97, 21, "", true, 8, ""},
    {"Edit23", "QLineEdit", "Group2", 8, 120, 97, 21, "", true, 9, ""},
    {"Group2", "QGroupBox", "window", 10, 170, 185, 161, "  cable mm Square               number  ",
     true, 8, "Group2Click"},
    {"MainMenu1", "QMenuBar", "menu bar", -1, -1, -1, -1, "", true, -1, ""},
    {"info1", "QMenu", "MainMenu1", -1, -1, -1, -1, "info", true, -1, ""},
    {"Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1", "QAction",
     "info1", -1, -1, -1, -1,
     "Conductor square mm means the cross area of the copper or other metal area, not the "
     "insulation",
     true, -1, ""},
    {"Cablesizemeansthecrossareaofthewholecableconductorsincluded1", "QAction", "info1", -1, -1, -1,
     -1, "Cable size means the cross area of the whole cable, conductors included", true, -1, ""},
    {"about1", "QMenu", "MainMenu1", -1, -1, -1, -1, "about", true, -1, ""},
    {"version701", "QAction", "about1", -1, -1, -1, -1, kVersionCaption, true, -1, ""},
    {"contactmail1", "QAction", "about1", -1, -1, -1, -1, kContactEmail, true, -1, ""},
    {"homepage1", "QAction", "about1", -1, -1, -1, -1, kHomePage, true, -1, ""},
    {"Button3", "QPushButton", "window", 112, 402, 75, 25, "reset", true, 9, "Button3Click"},
    {"CalculationsanddatafromSANS1014211", "QAction", "info1", -1, -1, -1, -1,
     "Calculations and data from SANS 10142-1", true, -1, ""},
    {"Label3", "QLabel", "window", 611, 219, 24, 13, " ", true, -1, ""},
}};

// The items of the two radio groups, in order.
inline constexpr std::array<std::string_view, 2> kModeItems = {"Single core conductors",
                                                               "Multi or single core cables"};
// The index of an item is the ItemIndex the tests set and read. Wireway 0 is conduit, 1 ducting
// and 2 trunking, matching the --wireway words. In kModeItems, index 1 is the cable method that
// the window switches to.
inline constexpr std::array<std::string_view, 3> kWirewayItems = {"Conduit", "Ducting", "Trunking"};
