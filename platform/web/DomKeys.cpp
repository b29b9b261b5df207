#include "platform/web/DomKeys.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Accelerator.hpp"
#include "platform/web/PageBatch.hpp"

extern "C" void tueftelmond_move_caret(bool right, bool extend);

namespace tueftelmond {
namespace {

TKey KeyOf(const std::string& name) {
    static constexpr std::pair<std::string_view, TKey> kKeys[] = {
        {"Tab", TKey::Tab},           {"Enter", TKey::Enter},      {"Escape", TKey::Escape},
        {"ArrowLeft", TKey::Left},    {"ArrowRight", TKey::Right}, {"ArrowUp", TKey::Up},
        {"ArrowDown", TKey::Down},    {" ", TKey::Space},          {"PageUp", TKey::PageUp},
        {"PageDown", TKey::PageDown}, {"Home", TKey::Home},        {"End", TKey::End}};
    const auto* known = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [&name](const auto& key) { return key.first == name; });
    return known != std::end(kKeys) ? known->second : TKey::Other;
}

// The character the key types; with a modifier that makes it type another character (Option
// on a Mac, AltGr), the key's place on a US keyboard.
char LetterOf(const std::string& name, const std::string& code) {
    if (name.size() == 1 && AcceleratorLetter(name[0]) != 0) return AcceleratorLetter(name[0]);
    if (code.size() == 4 && code.starts_with("Key")) return AcceleratorLetter(code[3]);
    if (code.size() == 6 && code.starts_with("Digit")) return code[5];
    return 0;
}

}  // namespace

TKeyEvent KeyEventOf(const DomEvent& event) {
    const std::string name = event.Text("key");
    TKeyEvent key;
    key.key = KeyOf(name);
    key.shift = {event.Flag("shiftKey"), event.Flag("ctrlKey") || event.Flag("metaKey"),
                 event.Flag("altKey")};
    if (key.key == TKey::Other) key.letter = LetterOf(name, event.Text("code"));
    return key;
}

// The field is given Left or Right as the browser would move its caret.
void Obey(TKeyOutcome outcome, const DomEvent& event) {
    if (outcome == TKeyOutcome::ToControl) return;
    event.PreventDefault();
    event.StopPropagation();
    if (outcome == TKeyOutcome::Taken) return;
    PageBatch::Send();
    tueftelmond_move_caret(outcome == TKeyOutcome::ToControlAsRight, event.Flag("shiftKey"));
}

}  // namespace tueftelmond
