// The calculator window: building it from its layout, and its event handlers. The
// handlers read what they need from the controls when they run and call the sizing
// rules for every calculation.
#include "window/tubora1.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <span>
#include <string>

#include "sizing/cables.h"
#include "sizing/conductor_table.h"
#include "sizing/conduit.h"
#include "sizing/number_text.h"
#include "ui_tubora1.h"
#include "window/about_addresses.h"
#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/fitted_client_area.h"
#include "window/form_frame.h"
#include "window/handler_dispatch.h"
#include "window/menu_access_keys.h"
#include "window/radio_group.h"
#include "window/screen_centre.h"
#include "window/termination.h"
#include "window/tick_box.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kConductorMode = 0;
constexpr int kCableMode = 1;
constexpr int kConduit = 0;
constexpr int kDucting = 1;
constexpr int kTrunking = 2;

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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), layout_(std::make_unique<Ui::TForm1>()) {
  layout_->setupUi(this);
  group1 = layout_->group1;
  CheckBox1 = layout_->CheckBox1;
  cable_type = layout_->cable_type;
  CheckBox2 = layout_->CheckBox2;
  CheckBox3 = layout_->CheckBox3;
  CheckBox4 = layout_->CheckBox4;
  CheckBox5 = layout_->CheckBox5;
  CheckBox6 = layout_->CheckBox6;
  CheckBox7 = layout_->CheckBox7;
  CheckBox8 = layout_->CheckBox8;
  CheckBox9 = layout_->CheckBox9;
  CheckBox10 = layout_->CheckBox10;
  CheckBox11 = layout_->CheckBox11;
  edit1 = layout_->edit1;
  Edit2 = layout_->Edit2;
  Edit3 = layout_->Edit3;
  Edit4 = layout_->Edit4;
  Edit5 = layout_->Edit5;
  Edit6 = layout_->Edit6;
  Edit7 = layout_->Edit7;
  Edit8 = layout_->Edit8;
  Edit9 = layout_->Edit9;
  Edit10 = layout_->Edit10;
  Edit11 = layout_->Edit11;
  Button1 = layout_->Button1;
  Button2 = layout_->Button2;
  Memo1 = layout_->Memo1;
  Edit12 = layout_->Edit12;
  Label1 = layout_->Label1;
  Edit13 = layout_->Edit13;
  Label2 = layout_->Label2;
  RadioGroup1 = layout_->RadioGroup1;
  Edit14 = layout_->Edit14;
  Edit15 = layout_->Edit15;
  Edit16 = layout_->Edit16;
  Edit17 = layout_->Edit17;
  Edit18 = layout_->Edit18;
  Edit19 = layout_->Edit19;
  Edit20 = layout_->Edit20;
  Edit21 = layout_->Edit21;
  Edit22 = layout_->Edit22;
  Edit23 = layout_->Edit23;
  Group2 = layout_->Group2;
  MainMenu1 = layout_->MainMenu1;
  info1 = layout_->info1;
  Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1 =
      layout_->Conductorsquaremmmeansthecrossareaofthecopperorothermetalareanottheinsulation1;
  Cablesizemeansthecrossareaofthewholecableconductorsincluded1 =
      layout_->Cablesizemeansthecrossareaofthewholecableconductorsincluded1;
  about1 = layout_->about1;
  version701 = layout_->version701;
  contactmail1 = layout_->contactmail1;
  homepage1 = layout_->homepage1;
  Button3 = layout_->Button3;
  CalculationsanddatafromSANS1014211 = layout_->CalculationsanddatafromSANS1014211;
  Label3 = layout_->Label3;

  // The two addresses are settings of the build; their access keys follow from them.
  contactmail1->setText(QString::fromUtf8(kContactEmail));
  homepage1->setText(QString::fromUtf8(kHomePage));
  UseFixedFrame(*this);
  AssignAccessKeys(*MainMenu1);
  layout_->clientArea->StartFitting();
  CentreOnFirstShow(this);
  FormCreate();
}

TForm1::~TForm1() = default;

// The calculation command.
void TForm1::Button1Click() {
  RunHandler([this] {
    HideResults();
    Button1->setText(QStringLiteral("calculate"));

    if (cable_type->ItemIndex() == kCableMode) {
      const double total = sizing::SumCables(CableControls(SizeFields(), NumberFields()));
      const int kind = RadioGroup1->ItemIndex();
      const double area = sizing::WirewayArea(total, kind);
      Label2->setText(FromRules(sizing::kWirewayKinds.at(static_cast<std::size_t>(kind)).caption));
      Edit13->setText(FromRules(sizing::RealToText(area)));
      if (sizing::WirewayAreaShown(area)) {
        Label2->show();
        Edit13->show();
      }
      return;
    }

    conductor_sum = SumConductors();
    if (conductor_sum == 0) return;
    if (conductor_sum > sizing::kLargestConduitTotal) {
      // Too much for any conduit: the cable method takes over, with empty entries.
      group1->hide();
      Group2->show();
      HideResults();
      cable_type->SetItemIndex(kCableMode);
      ResetInputs();
      return;
    }
    Label1->show();
    Label2->show();
    Edit12->show();
    Edit13->show();
    Label1->setText(FromRules(sizing::kDiameterCaption));
    Label2->setText(FromRules(sizing::kConduitAreaCaption));
    const sizing::Integer diameter = ConduitDiameter(conductor_sum);
    Edit12->setText(FromRules(sizing::IntegerToText(diameter)));
    Edit13->setText(FromRules(sizing::RealToText(sizing::ConduitArea(diameter))));
  });
}

void TForm1::CheckBox1Click() {
  RunHandler([this] { FollowTick(0); });
}
void TForm1::CheckBox2Click() {
  RunHandler([this] { FollowTick(1); });
}
void TForm1::CheckBox3Click() {
  RunHandler([this] { FollowTick(2); });
}
void TForm1::CheckBox4Click() {
  RunHandler([this] { FollowTick(3); });
}
void TForm1::CheckBox5Click() {
  RunHandler([this] { FollowTick(4); });
}
void TForm1::CheckBox6Click() {
  RunHandler([this] { FollowTick(5); });
}
void TForm1::CheckBox7Click() {
  RunHandler([this] { FollowTick(6); });
}
void TForm1::CheckBox8Click() {
  RunHandler([this] { FollowTick(7); });
}
void TForm1::CheckBox9Click() {
  RunHandler([this] { FollowTick(8); });
}
void TForm1::CheckBox10Click() {
  RunHandler([this] { FollowTick(9); });
}
void TForm1::CheckBox11Click() {
  RunHandler([this] { FollowTick(10); });
}

void TForm1::Button2Click() {
  RunHandler([] { Terminate(); });
}

void TForm1::FormCreate() {
  RunHandler([this] {
    Label1->hide();
    Label2->hide();
    Edit12->hide();
    Edit13->hide();
    Group2->hide();
    ResetInputs();
  });
}

void TForm1::cable_typeClick() {
  RunHandler([this] {
    ResetInputs();
    if (cable_type->ItemIndex() == kCableMode) {
      group1->hide();
      Group2->show();
    } else if (cable_type->ItemIndex() == kConductorMode) {
      group1->show();
      Group2->hide();
      RadioGroup1->SetItemIndex(kConduit);
    }
    HideResults();
  });
}

void TForm1::RadioGroup1Click() {
  RunHandler([this] {
    ResetInputs();
    const int kind = RadioGroup1->ItemIndex();
    if (kind == kDucting || kind == kTrunking) {
      // Ducting and trunking are sized by the cable method only.
      group1->hide();
      Group2->show();
      HideResults();
      cable_type->SetItemIndex(kCableMode);
    }
    if (RadioGroup1->ItemIndex() == kConduit && cable_type->ItemIndex() == kConductorMode) {
      group1->show();
      Group2->hide();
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

sizing::Integer TForm1::ConduitDiameter(sizing::ConductorTotal total) {
  return sizing::ConduitDiameter(total);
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

void TForm1::HideResults() {
  Label1->hide();
  Label2->hide();
  Edit12->hide();
  Edit13->hide();
}

// A ticked row shows its count field as it is; an unticked row hides and empties it.
void TForm1::FollowTick(int row) {
  const auto index = static_cast<std::size_t>(row);
  QLineEdit* count_field = CountFields()[index];
  if (TickBoxes()[index]->isChecked()) {
    count_field->show();
  } else {
    count_field->hide();
    count_field->setText(QString());
  }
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
