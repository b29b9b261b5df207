#include "app/uDidoderuvod.hpp"

#include "app/InformationDialog.hpp"
#include "exchange/ExchangeNumbers.hpp"

namespace tueftelmond {

TForm1* Form1 = nullptr;

namespace {

const QString kArial = QStringLiteral("Arial");
const TFont kWindowFont{kArial, 11, TFontStyle::Regular, clWindowText};
const TFont kHeadingFont{kArial, 27, TFontStyle::Bold, clNavy};
const TFont kGroupFont{kArial, 13, TFontStyle::Bold, clWindowText};
const TFont kLabelFont{kArial, 12, TFontStyle::Regular, clWindowText};
const TFont kInputFont{kArial, 12, TFontStyle::Bold, clWindowText};

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Tüftelmond (V1.0)"));
    SetClientSize(464, 204);
    SetColor(clBtnFace);
    SetFont(kWindowFont);

    // Parents before their children, and otherwise in tab order, which Qt's focus chain
    // follows.
    CreateHeading();
    CreateInputGroup();
    CreateButtons();
    CreateOutputGroup();
    SetTabOrder({PnlUeberschrift, GrpBoxEingabe, EdtEingabe1, EdtEingabe2, BitBtnLosGehts,
                 BitBtnInformation, GrpBoxAusgabe, EdtAusgabe1, EdtAusgabe2});

    BitBtnLosGehts->SetOnClick([this](QObject* Sender) { BitBtnLosGehtsClick(Sender); });
    BitBtnInformation->SetOnClick([this](QObject* Sender) { BitBtnInformationClick(Sender); });
}

void TForm1::BitBtnLosGehtsClick(QObject*) {
    const ExchangedNumbers outputs = ExchangeNumbers(EdtEingabe1->Text(), EdtEingabe2->Text());
    EdtAusgabe1->SetText(outputs.first);
    EdtAusgabe2->SetText(outputs.second);
}

void TForm1::BitBtnInformationClick(QObject*) { ShowInformationDialog(this); }

void TForm1::CreateHeading() {
    PnlUeberschrift = new TPanel(this);
    PnlUeberschrift->SetName(QStringLiteral("PnlUeberschrift"));
    PnlUeberschrift->SetBounds(14, 14, 435, 53);
    PnlUeberschrift->SetCaption(QStringLiteral("Was mache ich?"));
    PnlUeberschrift->SetFont(kHeadingFont);
    PnlUeberschrift->SetColor(clBtnFace);
}

void TForm1::CreateInputGroup() {
    GrpBoxEingabe = new TGroupBox(this);
    GrpBoxEingabe->SetName(QStringLiteral("GrpBoxEingabe"));
    GrpBoxEingabe->SetBounds(14, 91, 148, 100);
    GrpBoxEingabe->SetCaption(QStringLiteral("Eingabe"));
    GrpBoxEingabe->SetFont(kGroupFont);

    LblEingabe1 = new TLabel(GrpBoxEingabe);
    LblEingabe1->SetName(QStringLiteral("LblEingabe1"));
    LblEingabe1->SetBounds(14, 32, 59, 15);
    LblEingabe1->SetCaption(QStringLiteral("Erste Zahl:"));
    LblEingabe1->SetFont(kLabelFont);

    LblEingabe2 = new TLabel(GrpBoxEingabe);
    LblEingabe2->SetName(QStringLiteral("LblEingabe2"));
    LblEingabe2->SetBounds(14, 67, 66, 15);
    LblEingabe2->SetCaption(QStringLiteral("Zweite Zahl:"));
    LblEingabe2->SetFont(kLabelFont);

    EdtEingabe1 = new TEdit(GrpBoxEingabe);
    EdtEingabe1->SetName(QStringLiteral("EdtEingabe1"));
    EdtEingabe1->SetBounds(85, 29, 48, 23);
    EdtEingabe1->SetFont(kInputFont);

    EdtEingabe2 = new TEdit(GrpBoxEingabe);
    EdtEingabe2->SetName(QStringLiteral("EdtEingabe2"));
    EdtEingabe2->SetBounds(85, 64, 48, 23);
    EdtEingabe2->SetFont(kInputFont);
}

void TForm1::CreateButtons() {
    BitBtnLosGehts = new TBitBtn(this);
    BitBtnLosGehts->SetName(QStringLiteral("BitBtnLosGehts"));
    BitBtnLosGehts->SetBounds(182, 110, 99, 29);
    BitBtnLosGehts->SetCaption(QStringLiteral("Los geht's!"));
    BitBtnLosGehts->SetKind(TBitBtnKind::bkOK);

    BitBtnInformation = new TBitBtn(this);
    BitBtnInformation->SetName(QStringLiteral("BitBtnInformation"));
    BitBtnInformation->SetBounds(182, 152, 99, 29);
    BitBtnInformation->SetCaption(QStringLiteral("&Information"));
    BitBtnInformation->SetKind(TBitBtnKind::bkHelp);
}

void TForm1::CreateOutputGroup() {
    GrpBoxAusgabe = new TGroupBox(this);
    GrpBoxAusgabe->SetName(QStringLiteral("GrpBoxAusgabe"));
    GrpBoxAusgabe->SetBounds(301, 91, 148, 100);
    GrpBoxAusgabe->SetCaption(QStringLiteral("Ausgabe"));
    GrpBoxAusgabe->SetFont(kGroupFont);

    LblAusgabe1 = new TLabel(GrpBoxAusgabe);
    LblAusgabe1->SetName(QStringLiteral("LblAusgabe1"));
    LblAusgabe1->SetBounds(14, 32, 59, 15);
    LblAusgabe1->SetCaption(QStringLiteral("Erste Zahl:"));
    LblAusgabe1->SetFont(kLabelFont);

    LblAusgabe2 = new TLabel(GrpBoxAusgabe);
    LblAusgabe2->SetName(QStringLiteral("LblAusgabe2"));
    LblAusgabe2->SetBounds(14, 67, 66, 15);
    LblAusgabe2->SetCaption(QStringLiteral("Zweite Zahl:"));
    LblAusgabe2->SetFont(kLabelFont);

    EdtAusgabe1 = new TEdit(GrpBoxAusgabe);
    EdtAusgabe1->SetName(QStringLiteral("EdtAusgabe1"));
    EdtAusgabe1->SetBounds(85, 29, 48, 24);
    EdtAusgabe1->SetReadOnly(true);

    EdtAusgabe2 = new TEdit(GrpBoxAusgabe);
    EdtAusgabe2->SetName(QStringLiteral("EdtAusgabe2"));
    EdtAusgabe2->SetBounds(85, 64, 48, 24);
    EdtAusgabe2->SetReadOnly(true);
}

}  // namespace tueftelmond
