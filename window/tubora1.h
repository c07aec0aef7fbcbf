// The calculator window TForm1: the components of its stored layout (tubora1.ui) under
// the layout's own names, the event handlers that the layout binds by name, and the
// global Form1 that holds the one window.
//
// What each component is for, by its layout name:
//   cable_type           the mode: item 0 single-core conductors, item 1 cables
//   RadioGroup1          the wireway kind: item 0 conduit, 1 ducting, 2 trunking
//   group1               the conductor rows, shown in conductor mode:
//     CheckBox1 … CheckBox11   tick boxes of the conductor sizes 1, 1.5 … 70 mm²
//     edit1, Edit2 … Edit11    the count of each size, shown while its box is ticked
//   Memo1                hidden; line i is the factor of conductor row i
//   Group2               the cable rows, shown in cable mode:
//     Edit19 … Edit23          cable size in mm², rows 1 … 5
//     Edit14 … Edit18          number of cables, rows 1 … 5
//   Button1              the calculation command ("execute", after its first use
//                        "calculate"); Button3 "reset"; Button2 "exit"
//   Label1, Edit12       the conduit diameter in mm, shown with conductor results only
//   Label2, Edit13       the conduit area, or the wireway cross-section for cables
//   Label3               blank; its right edge sets the width of the client area
//   MainMenu1            the menu bar: info1 and about1 with their items
//   band, clientArea     the plain band round the window and the fitted area inside
#pragma once

#include <QMainWindow>
#include <array>

#include "numbers/number_types.h"
#include "ui_tubora1.h"

// The generated Ui::TForm1 is inherited publicly: its members are the window's
// components, which the start code and the tests reach by name.
class TForm1 : public QMainWindow, public Ui::TForm1 {
  Q_OBJECT

 public:
  // Builds the window from its stored layout, then runs FormCreate. The window is
  // still hidden; it centres itself when first shown.
  explicit TForm1(QWidget* parent = nullptr);

 public slots:
  void Button1Click();
  // The tick boxes of conductor rows 1 … 11, bound by name in the layout: each runs
  // FollowTick for its row.
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void CheckBox6Click();
  void CheckBox7Click();
  void CheckBox8Click();
  void CheckBox9Click();
  void CheckBox10Click();
  void CheckBox11Click();
  void Button2Click();
  void FormCreate();
  void cable_typeClick();
  void RadioGroup1Click();
  void group1Click();
  void Group2Click();
  void Button3Click();

 private:
  friend struct TForm1TestAccess;

  static constexpr int kConductorRows = 11;
  static constexpr int kCableRows = 5;

  // The two halves of the calculation command, by mode.
  void CalculateForConductors();
  void CalculateForCables();
  // The total of the ticked conductor rows, read from the controls row by row.
  sizing::ConductorTotal SumConductors();
  void ResetInputs();

  // Moves to cable mode from code: the cable rows in place of the conductor rows, no
  // result, and the mode selector on cables, which runs cable_typeClick.
  void SwitchToCableMethod();
  void ShowConductorRows();
  void ShowCableRows();
  void HideResults();
  // The handler of the tick box of a conductor row (0 … 10).
  void FollowTick(int row);

  std::array<TickBox*, kConductorRows> TickBoxes() const;
  std::array<QLineEdit*, kConductorRows> CountFields() const;
  std::array<QLineEdit*, kCableRows> SizeFields() const;
  std::array<QLineEdit*, kCableRows> NumberFields() const;

  // The total of the last conductor calculation, exact in 64 bits.
  sizing::ConductorTotal conductor_sum = 0;
};

extern TForm1* Form1;
