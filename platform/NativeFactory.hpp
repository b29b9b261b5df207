#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/NativeButton.hpp"
#include "platform/NativeEdit.hpp"
#include "platform/NativeGroupBox.hpp"
#include "platform/NativeMessageText.hpp"
#include "platform/NativePanel.hpp"
#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// The native parts of the backend the build is for. Each backend defines these, the
// application's (NativeApplication.hpp), SystemRgb (ThemeColours.hpp) and LowerCase
// (TextCase.hpp), and nothing else of the layer's. Parts are made inside a parent, which they
// never outlive.
std::unique_ptr<NativeWindow> MakeNativeWindow(TWindowKind kind, NativeWindowEvents& events);
std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent);
std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent);
// Static text at the top left; its accelerator, if any, underlined.
std::unique_ptr<NativeControl> MakeNativeLabel(NativeControl& parent);
std::unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& parent);
std::unique_ptr<NativeButton> MakeNativeButton(NativeControl& parent);
std::unique_ptr<NativeMessageText> MakeNativeMessageText(NativeControl& parent);
// The desktop's own icon for a box of the kind, at its own size (SetBounds places it).
std::unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& parent, TMsgDlgType type);

// The text to the clipboard, its line feeds made the platform's line ends.
void CopyToClipboard(std::string_view text);

}  // namespace tueftelmond
