#pragma once

#include <emscripten/val.h>

#include "platform/TBitBtnKind.hpp"
#include "platform/TColor.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// A button kind's 18 by 18 glyph as inline SVG in the colour given: a check mark for bkOK, a
// question mark for bkHelp; nothing for bkCustom.
emscripten::val GlyphElement(TBitBtnKind kind, TColor::Rgb colour);

// A message box's 32 by 32 icon: the stop sign for errors, the "i" for information.
emscripten::val MessageIconElement(TMsgDlgType type);

}  // namespace tueftelmond
