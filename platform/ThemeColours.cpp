/*
 * Picks the colours of text and button glyphs for a given face, handing both to ReadableOn with
 * the same target, kTextContrast.
 */
#include "platform/ThemeColours.hpp"

#include "platform/Contrast.hpp"

namespace tueftelmond {
namespace {

constexpr TColor::Rgb kCheckGreen{0, 128, 0};
constexpr TColor::Rgb kQuestionTeal{0, 128, 128};

}  // namespace

TColor::Rgb TextColourOn(TColor::Rgb colour, TColor::Rgb face) {
    return ReadableOn(colour, face, kTextContrast);
}

TColor::Rgb GlyphColourOn(TBitBtnKind kind, TColor::Rgb face) {
    // Any kind other than bkOK gets the teal.
    return ReadableOn(kind == TBitBtnKind::bkOK ? kCheckGreen : kQuestionTeal, face, kTextContrast);
}

}  // namespace tueftelmond
