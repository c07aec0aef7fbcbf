// The calculator window: building it from its layout, and its event handlers. The
// handlers read what they need from the controls when they run and call the sizing
// rules for every calculation.
#include "window/tubora1.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "numbers/number_text.h"
#include "window/about_menu.h"
#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/decimal_symbol.h"
#include "window/fitted_client_area.h"
#include "window/form_frame.h"
#include "window/handler_dispatch.h"
#include "window/menu_access_keys.h"
#include "window/radio_group.h"
#include "window/screen_centre.h"
#include "window/termination.h"
#include "window/tick_box.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/conductor_table.h"
#include "wiring_rules/conduit.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kConductorMode = 0;
constexpr int kCableMode = 1;

// The wireway selector lists the kinds of the rules' table in the table's order, so
// a kind's item index is its place in the table.
constexpr int WirewayKindIndex(std::string_view item) {
  const auto& kinds = sizing::kWirewayKinds;
  const auto found = std::find_if(kinds.begin(), kinds.end(),
                                  [item](const auto& kind) { return kind.item == item; });
  if (found == kinds.end()) throw std::out_of_range("no such wireway kind");  // fails the build
  return static_cast<int>(found - kinds.begin());
}
constexpr int kConduit = WirewayKindIndex("Conduit");
constexpr int kDucting = WirewayKindIndex("Ducting");
constexpr int kTrunking = WirewayKindIndex("Trunking");

QString FromRules(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToRules(const QString& text) { return text.toStdString(); }

// The conductor rows as the controls hold them, read when the sum reaches a row.
class ConductorControls final : public sizing::ConductorRows {
 public:
  ConductorControls(std::span<TickBox* const> tick_boxes, std::span<QLineEdit* const> count_fields,
                    const QPlainTextEdit& factors)
      : tick_boxes_(tick_boxes), count_fields_(count_fields), factors_(factors) {}

  int Count() const override { return static_cast<int>(tick_boxes_.size()); }
  bool Ticked(int row) const override { return tick_boxes_[Index(row)]->isChecked(); }
  std::string CountText(int row) const override {
    return ToRules(count_fields_[Index(row)]->text());
  }
  std::string FactorLine(int row) const override {
    return ToRules(factors_.document()->findBlockByNumber(row).text());
  }

 private:
  static std::size_t Index(int row) { return static_cast<std::size_t>(row); }

  std::span<TickBox* const> tick_boxes_;
  std::span<QLineEdit* const> count_fields_;
  const QPlainTextEdit& factors_;
};

// The cable rows as the fields hold them, read when the sum reaches a row.
class CableControls final : public sizing::CableRows {
 public:
  CableControls(std::span<QLineEdit* const> size_fields, std::span<QLineEdit* const> number_fields)
      : size_fields_(size_fields), number_fields_(number_fields) {}

  int Count() const override { return static_cast<int>(size_fields_.size()); }
  std::string SizeText(int row) const override {
    return ToRules(size_fields_[static_cast<std::size_t>(row)]->text());
  }
  std::string NumberText(int row) const override {
    return ToRules(number_fields_[static_cast<std::size_t>(row)]->text());
  }

 private:
  std::span<QLineEdit* const> size_fields_;
  std::span<QLineEdit* const> number_fields_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setupUi(this);
  // The version and the two addresses are set by the build; their access keys follow
  // from them.
  version701->setText(QString::fromUtf8(kVersionCaption));
  contactmail1->setText(QString::fromUtf8(kContactEmail));
  homepage1->setText(QString::fromUtf8(kHomePage));
  UseFixedFrame(*this);
  AssignAccessKeys(*MainMenu1);
  clientArea->StartFitting();
  CentreOnFirstShow(this);
  FormCreate();
}

// The calculation command.
void TForm1::Button1Click() {
  RunHandler([this] {
    HideResults();
    Button1->setText(QStringLiteral("calculate"));
    if (cable_type->ItemIndex() == kCableMode) {
      CalculateForCables();
    } else {
      CalculateForConductors();
    }
  });
}

void TForm1::CalculateForConductors() {
  conductor_sum = SumConductors();
  if (conductor_sum == 0) return;
  if (conductor_sum > sizing::kLargestConduitTotal) {
    // Too much for any conduit: the cable method takes over, with empty entries.
    SwitchToCableMethod();
    ResetInputs();
    return;
  }
  Label1->show();
  Label2->show();
  Edit12->show();
  Edit13->show();
  Label1->setText(FromRules(sizing::kDiameterCaption));
  Label2->setText(FromRules(sizing::kConduitAreaCaption));
  const sizing::Integer diameter = sizing::ConduitDiameter(conductor_sum);
  Edit12->setText(FromRules(sizing::IntegerToText(diameter)));
  Edit13->setText(
      FromRules(sizing::RealToText(sizing::ConduitArea(diameter), WindowNumberFormat())));
}

void TForm1::CalculateForCables() {
  const sizing::NumberFormat format = WindowNumberFormat();
  const double total = sizing::SumCables(CableControls(SizeFields(), NumberFields()), format);
  const int kind = RadioGroup1->ItemIndex();
  const double area = sizing::WirewayArea(total, kind);
  Label2->setText(FromRules(sizing::kWirewayKinds.at(static_cast<std::size_t>(kind)).caption));
  Edit13->setText(FromRules(sizing::RealToText(area, format)));
  if (sizing::WirewayAreaShown(area)) {
    Label2->show();
    Edit13->show();
  }
}

void TForm1::CheckBox1Click() { FollowTick(0); }
void TForm1::CheckBox2Click() { FollowTick(1); }
void TForm1::CheckBox3Click() { FollowTick(2); }
void TForm1::CheckBox4Click() { FollowTick(3); }
void TForm1::CheckBox5Click() { FollowTick(4); }
void TForm1::CheckBox6Click() { FollowTick(5); }
void TForm1::CheckBox7Click() { FollowTick(6); }
void TForm1::CheckBox8Click() { FollowTick(7); }
void TForm1::CheckBox9Click() { FollowTick(8); }
void TForm1::CheckBox10Click() { FollowTick(9); }
void TForm1::CheckBox11Click() { FollowTick(10); }

void TForm1::Button2Click() {
  RunHandler([] { Terminate(); });
}

// The window starts in conductor input: the cable rows hidden, and ResetInputs hides
// the results and the count fields.
void TForm1::FormCreate() {
  RunHandler([this] {
    Group2->hide();
    ResetInputs();
  });
}

void TForm1::cable_typeClick() {
  RunHandler([this] {
    ResetInputs();
    if (cable_type->ItemIndex() == kCableMode) {
      ShowCableRows();
    } else if (cable_type->ItemIndex() == kConductorMode) {
      ShowConductorRows();
      RadioGroup1->SetItemIndex(kConduit);
    }
    HideResults();
  });
}

void TForm1::RadioGroup1Click() {
  RunHandler([this] {
    ResetInputs();
    const int kind = RadioGroup1->ItemIndex();
    // Ducting and trunking are sized by the cable method only.
    if (kind == kDucting || kind == kTrunking) SwitchToCableMethod();
    if (RadioGroup1->ItemIndex() == kConduit && cable_type->ItemIndex() == kConductorMode) {
      ShowConductorRows();
      HideResults();
    }
  });
}

void TForm1::group1Click() {
  RunHandler([this] { HideResults(); });
}

void TForm1::Group2Click() {
  RunHandler([this] { HideResults(); });
}

void TForm1::Button3Click() {
  RunHandler([this] { ResetInputs(); });
}

sizing::ConductorTotal TForm1::SumConductors() {
  return sizing::SumConductors(ConductorControls(TickBoxes(), CountFields(), *Memo1));
}

void TForm1::ResetInputs() {
  HideResults();
  for (TickBox* tick_box : TickBoxes()) tick_box->setChecked(false);
  for (QLineEdit* field : CountFields()) field->setText(QString());
  Edit12->setText(QString());
  Edit13->setText(QString());
  for (QLineEdit* field : NumberFields()) field->setText(QString());
  for (QLineEdit* field : SizeFields()) field->setText(QString());
  for (QLineEdit* field : CountFields()) field->hide();
}

void TForm1::SwitchToCableMethod() {
  ShowCableRows();
  HideResults();
  cable_type->SetItemIndex(kCableMode);
}

void TForm1::ShowConductorRows() {
  group1->show();
  Group2->hide();
}

void TForm1::ShowCableRows() {
  group1->hide();
  Group2->show();
}

void TForm1::HideResults() {
  Label1->hide();
  Label2->hide();
  Edit12->hide();
  Edit13->hide();
}

// The handler of every tick box: a ticked row shows its count field as it is; an
// unticked row hides and empties it.
void TForm1::FollowTick(int row) {
  RunHandler([this, row] {
    const auto index = static_cast<std::size_t>(row);
    QLineEdit* count_field = CountFields()[index];
    if (TickBoxes()[index]->isChecked()) {
      count_field->show();
    } else {
      count_field->hide();
      count_field->setText(QString());
    }
  });
}

std::array<TickBox*, TForm1::kConductorRows> TForm1::TickBoxes() const {
  return {CheckBox1, CheckBox2, CheckBox3, CheckBox4,  CheckBox5, CheckBox6,
          CheckBox7, CheckBox8, CheckBox9, CheckBox10, CheckBox11};
}

std::array<QLineEdit*, TForm1::kConductorRows> TForm1::CountFields() const {
  return {edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

std::array<QLineEdit*, TForm1::kCableRows> TForm1::SizeFields() const {
  return {Edit19, Edit20, Edit21, Edit22, Edit23};
}

std::array<QLineEdit*, TForm1::kCableRows> TForm1::NumberFields() const {
  return {Edit14, Edit15, Edit16, Edit17, Edit18};
}
