#pragma once

#include "platform/TControl.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {

// A control's 96-dpi bounds, font and glyph applied at the density of its window; again for
// a whole form and everything in it when the form moves to a monitor of another density.
void PlaceAtDpi(const TNative& native);
void ShowGlyph(TNative& native);
void ApplyFont(TNative& native, FontHandle font);
void LayOutAgain(const TControl& form);

}  // namespace tueftelmond
