#pragma once

#include <string>

#include "platform/TBitBtn.hpp"
#include "platform/TEdit.hpp"
#include "platform/TForm.hpp"
#include "platform/TGroupBox.hpp"
#include "platform/TLabel.hpp"
#include "platform/TPanel.hpp"

namespace tueftelmond {

// The puzzle's window: two numbers in, two numbers out, and the question of what happened.
class TForm1 : public TForm {
public:
    TForm1();

    // Created by the constructor, owned by the form.
    TLabel* LblEingabe1;
    TLabel* LblEingabe2;
    TEdit* EdtEingabe1;
    TEdit* EdtEingabe2;
    TPanel* PnlUeberschrift;
    TLabel* LblAusgabe1;
    TLabel* LblAusgabe2;
    TEdit* EdtAusgabe1;
    TEdit* EdtAusgabe2;
    TGroupBox* GrpBoxAusgabe;
    TBitBtn* BitBtnLosGehts;
    TGroupBox* GrpBoxEingabe;
    TBitBtn* BitBtnInformation;

    // Lets an EConvertError escape: the application reports it and the outputs stay as they were.
    void BitBtnLosGehtsClick(TObject* Sender);
    void BitBtnInformationClick(TObject* Sender);

private:
    struct NumberGroup {
        TGroupBox* box;
        TLabel* firstLabel;
        TLabel* secondLabel;
        TEdit* first;
        TEdit* second;
    };
    NumberGroup CreateNumberGroup(const std::string& role, int left, int fieldHeight);
    void CreateHeading();
    void CreateInputGroup();
    void CreateButtons();
    void CreateOutputGroup();
};

// The application's one instance, set when the application creates it.
extern TForm1* Form1;

}  // namespace tueftelmond
