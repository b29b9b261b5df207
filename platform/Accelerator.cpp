/*
 * Splits a caption into its shown text and the place of its marked character in a single pass,
 * Show, which the three caption functions share so that letter, text and index agree.
 */
#include "platform/Accelerator.hpp"

namespace tueftelmond {
namespace {

struct ShownCaption {
    std::string text;
    std::size_t marked = std::string::npos;
};

ShownCaption Show(std::string_view caption) {
    ShownCaption shown;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        // An & at the very end has nothing to mark and is shown. "A&&B &C" becomes "A&B C" with
        // index 4; a later mark is dropped from the text but does not move the index.
        if (caption[at] == '&' && at + 1 < caption.size()) {
            ++at;
            if (caption[at] != '&' && shown.marked == std::string::npos) {
                shown.marked = shown.text.size();
            }
        }
        shown.text += caption[at];
    }
    return shown;
}

}  // namespace

char AcceleratorLetter(char character) {
    if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
        return character;
    }
    return 0;
}

char AcceleratorOf(std::string_view caption) {
    const ShownCaption shown = Show(caption);
    // A marked character that is no ASCII letter or digit also gives 0, though AcceleratorIndex
    // still reports its place.
    return shown.marked == std::string::npos ? 0 : AcceleratorLetter(shown.text[shown.marked]);
}

std::string WithoutAccelerator(std::string_view caption) { return Show(caption).text; }

std::size_t AcceleratorIndex(std::string_view caption) { return Show(caption).marked; }

}  // namespace tueftelmond
