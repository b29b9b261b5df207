#include "platform/web/DomKeys.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Accelerator.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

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

// The caret one character on, as a one-line field moves it with Left and Right; with Shift the
// selection grows or shrinks at its moving end.
void MoveCaret(val field, bool right, bool extend) {
    const int length = field["value"]["length"].as<int>();
    const int start = field["selectionStart"].as<int>();
    const int end = field["selectionEnd"].as<int>();
    const bool backward = field["selectionDirection"].as<std::string>() == "backward";
    if (!extend) {
        const int at =
            start != end ? (right ? end : start) : std::clamp(start + (right ? 1 : -1), 0, length);
        field.call<void>("setSelectionRange", at, at);
        return;
    }
    int moving = backward ? start : end;
    const int anchor = backward ? end : start;
    moving = std::clamp(moving + (right ? 1 : -1), 0, length);
    field.call<void>("setSelectionRange", std::min(moving, anchor), std::max(moving, anchor),
                     val(moving < anchor ? "backward" : "forward"));
}

}  // namespace

TKeyEvent KeyEventOf(const val& event) {
    const std::string name = event["key"].as<std::string>();
    TKeyEvent key;
    key.key = KeyOf(name);
    key.shift = {event["shiftKey"].as<bool>(),
                 event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>(),
                 event["altKey"].as<bool>()};
    if (key.key == TKey::Other) key.letter = LetterOf(name, event["code"].as<std::string>());
    return key;
}

void Obey(TKeyOutcome outcome, const val& event) {
    if (outcome == TKeyOutcome::ToControl) return;
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
    if (outcome == TKeyOutcome::Taken) return;
    const val field = Document()["activeElement"];
    if (field["setSelectionRange"].isUndefined()) return;
    MoveCaret(field, outcome == TKeyOutcome::ToControlAsRight, event["shiftKey"].as<bool>());
}

}  // namespace tueftelmond
