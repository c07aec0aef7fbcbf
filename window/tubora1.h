// The calculator window TForm1: one member for each component of its stored layout
// (tubora1.ui), the event handlers that the layout binds by name, and the global Form1
// that holds the one window.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "sizing/number_types.h"

class CaptionLabel;
class ClickableGroupBox;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class TickBox;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window from its stored layout, then runs FormCreate. The window is
  // still hidden; it centres itself when first shown.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  ClickableGroupBox* group1;
  TickBox* CheckBox1;
  RadioGroup* cable_type;
  TickBox* CheckBox2;
  TickBox* CheckBox3;
  TickBox* CheckBox4;
  TickBox* CheckBox5;
  TickBox* CheckBox6;
  TickBox* CheckBox7;
  TickBox* CheckBox8;
  TickBox* CheckBox9;
  TickBox* CheckBox10;
  TickBox* CheckBox11;
  QLineEdit* edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  QLineEdit* Edit11;
  QPushButton* Button1;
  QPushButton* Button2;
  QPlainTextEdit* Memo1;
  QLineEdit* Edit12;
  CaptionLabel* Label1;
  QLineEdit* Edit13;
  CaptionLabel* Label2;
  RadioGroup* RadioGroup1;
  QLineEdit* Edit14;
  QLineEdit* Edit15;
  QLineEdit* Edit16;
  QLineEdit* Edit17;
  QLineEdit* Edit18;
  QLineEdit* Edit19;
  QLineEdit* Edit20;
  QLineEdit* Edit21;
  QLineEdit* Edit22;
  QLineEdit* Edit23;
  ClickableGroupBox* Group2;
  QMenuBar* MainMenu1;
  QMenu* info1;
  QAction* Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1;
  QAction* Cablesizemeansthecrossareaofthewholecableconductorsincluded1;
  QMenu* about1;
  QAction* version701;
  QAction* contactmail1;
  QAction* homepage1;
  QPushButton* Button3;
  QAction* CalculationsanddatafromSANS1014211;
  QLabel* Label3;

 public slots:
  void Button1Click();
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

  // The total of the ticked conductor rows, read from the controls row by row.
  sizing::ConductorTotal SumConductors();
  sizing::Integer ConduitDiameter(sizing::ConductorTotal total);
  void ResetInputs();

  void HideResults();
  void FollowTick(int row);

  std::array<TickBox*, kConductorRows> TickBoxes() const;
  std::array<QLineEdit*, kConductorRows> CountFields() const;
  std::array<QLineEdit*, kCableRows> SizeFields() const;
  std::array<QLineEdit*, kCableRows> NumberFields() const;

  std::unique_ptr<Ui::TForm1> layout_;
  // The total of the last conductor calculation, exact in 64 bits.
  sizing::ConductorTotal conductor_sum = 0;
};

extern TForm1* Form1;
