/*
 * Builds the main window and connects its two buttons to their actions. The constructor sets the
 * form's own properties first, then has the controls created group by group, and sets the tab
 * order and click handlers last, because both need the finished controls. A click on one button
 * passes the two input texts through the exchange and writes the results to the output fields; the
 * other button opens the information box. Both number groups come from one shared builder, whose
 * result is copied into the form's fields.
 */
#include "app/uDidoderuvod.hpp"

#include "app/InformationDialog.hpp"
#include "exchange/ExchangeNumbers.hpp"

namespace tueftelmond {

TForm1* Form1 = nullptr;

namespace {

constexpr char kArial[] = "Arial";
const TFont kWindowFont{kArial, 11, TFontStyle::Regular, clWindowText};
const TFont kHeadingFont{kArial, 27, TFontStyle::Bold, clNavy};
const TFont kGroupFont{kArial, 13, TFontStyle::Bold, clWindowText};
const TFont kLabelFont{kArial, 12, TFontStyle::Regular, clWindowText};
const TFont kInputFont{kArial, 12, TFontStyle::Bold, clWindowText};

}  // namespace

TForm1::TForm1() {
    SetName("Form1");
    SetCaption("Tüftelmond (V1.0)");
    SetClientSize(464, 204);
    SetColor(clBtnFace);
    SetFont(kWindowFont);

    // Parents before their children, and otherwise in tab order, which Qt's focus chain
    // follows.
    CreateHeading();
    CreateInputGroup();
    CreateButtons();
    CreateOutputGroup();
    // The pointers listed here have no value until the creators above assign them, so a control
    // must be created before it can be named in this order.
    SetTabOrder({PnlUeberschrift, GrpBoxEingabe, EdtEingabe1, EdtEingabe2, BitBtnLosGehts,
                 BitBtnInformation, GrpBoxAusgabe, EdtAusgabe1, EdtAusgabe2});

    BitBtnLosGehts->SetOnClick([this](TObject* Sender) { BitBtnLosGehtsClick(Sender); });
    BitBtnInformation->SetOnClick([this](TObject* Sender) { BitBtnInformationClick(Sender); });
}

void TForm1::BitBtnLosGehtsClick(TObject*) {
    // Both texts are converted before either output is written, so an exception here cannot leave
    // one new and one old result side by side.
    const ExchangedNumbers outputs = ExchangeNumbers(EdtEingabe1->Text(), EdtEingabe2->Text());
    EdtAusgabe1->SetText(outputs.first);
    EdtAusgabe2->SetText(outputs.second);
}

void TForm1::BitBtnInformationClick(TObject*) { ShowInformationDialog(); }

void TForm1::CreateHeading() {
    PnlUeberschrift = CreateControl<TPanel>(*this, "PnlUeberschrift", 14, 14, 435, 53);
    PnlUeberschrift->SetCaption("Was mache ich?");
    PnlUeberschrift->SetFont(kHeadingFont);
    PnlUeberschrift->SetColor(clBtnFace);
}

// Both groups have the same frame, labels and fields; only their place, their caption (which
// names the components too) and the height of the fields differ.
TForm1::NumberGroup TForm1::CreateNumberGroup(const std::string& role, int left, int fieldHeight) {
    NumberGroup group;
    // The role is part of each component name: "Eingabe" gives GrpBoxEingabe, LblEingabe1 and
    // EdtEingabe1.
    group.box = CreateControl<TGroupBox>(*this, "GrpBox" + role, left, 91, 148, 100);
    group.box->SetCaption(role);
    group.box->SetFont(kGroupFont);

    // Places inside the group count from its own corner: 14, 32 in a group at 14, 91 is 28, 123 in
    // the window.
    group.firstLabel = CreateControl<TLabel>(*group.box, "Lbl" + role + "1", 14, 32, 59, 15);
    group.firstLabel->SetCaption("Erste Zahl:");
    group.firstLabel->SetFont(kLabelFont);
    group.secondLabel = CreateControl<TLabel>(*group.box, "Lbl" + role + "2", 14, 67, 66, 15);
    group.secondLabel->SetCaption("Zweite Zahl:");
    group.secondLabel->SetFont(kLabelFont);

    group.first = CreateControl<TEdit>(*group.box, "Edt" + role + "1", 85, 29, 48, fieldHeight);
    group.second = CreateControl<TEdit>(*group.box, "Edt" + role + "2", 85, 64, 48, fieldHeight);
    // The labels are linked last because the fields they point to must exist first.
    group.firstLabel->SetFocusControl(*group.first);
    group.secondLabel->SetFocusControl(*group.second);
    return group;
}

void TForm1::CreateInputGroup() {
    const NumberGroup group = CreateNumberGroup("Eingabe", 14, 23);
    GrpBoxEingabe = group.box;
    LblEingabe1 = group.firstLabel;
    LblEingabe2 = group.secondLabel;
    EdtEingabe1 = group.first;
    EdtEingabe2 = group.second;
    EdtEingabe1->SetFont(kInputFont);
    EdtEingabe2->SetFont(kInputFont);
}

void TForm1::CreateButtons() {
    // The buttons fill the gap between the groups: the input group ends at 14 + 148 = 162 and the
    // output group starts at 301, which leaves 20 on each side of a button 99 wide.
    BitBtnLosGehts = CreateControl<TBitBtn>(*this, "BitBtnLosGehts", 182, 110, 99, 29);
    BitBtnLosGehts->SetCaption("Los geht's!");
    BitBtnLosGehts->SetKind(TBitBtnKind::bkOK);

    BitBtnInformation = CreateControl<TBitBtn>(*this, "BitBtnInformation", 182, 152, 99, 29);
    BitBtnInformation->SetCaption("&Information");
    BitBtnInformation->SetKind(TBitBtnKind::bkHelp);
}

// The output fields take their font from the group and are one pixel taller than the inputs.
void TForm1::CreateOutputGroup() {
    const NumberGroup group = CreateNumberGroup("Ausgabe", 301, 24);
    GrpBoxAusgabe = group.box;
    LblAusgabe1 = group.firstLabel;
    LblAusgabe2 = group.secondLabel;
    EdtAusgabe1 = group.first;
    EdtAusgabe2 = group.second;
    EdtAusgabe1->SetReadOnly(true);
    EdtAusgabe2->SetReadOnly(true);
    GrpBoxAusgabe->SetLive(true);
}

}  // namespace tueftelmond
