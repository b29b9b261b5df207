#pragma once

namespace tueftelmond {

// What a TBitBtn's kind sets: its glyph, and for bkOK the role of the form's default button.
enum class TBitBtnKind { bkCustom, bkOK, bkHelp };

}  // namespace tueftelmond
