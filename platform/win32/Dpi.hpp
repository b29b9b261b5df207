#pragma once

namespace tueftelmond {

// The layout is given at 96 dots per inch; the windows are laid out at the screen's density,
// which the manifest lets the program see.
int ScreenDpi();
int Scaled(int pixelsAt96Dpi);

}  // namespace tueftelmond
