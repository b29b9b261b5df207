/*
 * Joins a fixed list of lines into one string and shows it in a modal message form.
 */
#include "app/InformationDialog.hpp"

#include <array>
#include <span>
#include <string_view>

#include "app/InformationConfig.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

std::string InformationText() {
    const std::string contact = std::string("Kontakt: ") + kContactAddress;
    // The array holds only views, so contact is a named string that outlives the joining below.
    const std::array<std::string_view, 11> lines = {
        "Tüftelmond (V1.0)",
        "Ein kleines Rätselprogramm zur Quellcode-Analyse:",
        "Was mache ich?",
        "",
        kAuthorCredit,
        "",
        "Freie Software unter der MIT-Lizenz: Sie dürfen das",
        "Programm benutzen, kopieren, ändern und weitergeben,",
        "solange der Lizenzhinweis erhalten bleibt; ohne Gewähr.",
        "",
        contact,
    };
    std::string text(lines.front());
    // Starting at the second line puts a separator between lines and none at either end: 11 lines,
    // 10 carriage returns.
    for (const std::string_view line : std::span(lines).subspan(1)) {
        text += '\r';
        text += line;
    }
    return text;
}

void ShowInformationDialog() {
    TMessageForm dialog(TMsgDlgType::mtInformation, "Informationen", InformationText());
    dialog.ShowModal();
}

}  // namespace tueftelmond
