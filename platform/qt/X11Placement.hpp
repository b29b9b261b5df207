#pragma once

class QWidget;

namespace tueftelmond {

// On X11, asks the window manager to centre the window with its frame on the screen's
// available area, going by the frame the window manager announces on the window
// (_NET_FRAME_EXTENTS). Qt learns that frame only from a later configure event, which on a
// busy machine may never come. False while the window manager has announced no frame yet;
// true once asked, and on platforms other than X11.
bool CentreFramedWindowOnX11(QWidget& window);

// On X11, shows the window's caption exactly as given when Qt would put a text of its own in
// its place: the program's name, for an empty caption.
void ShowCaptionAsGivenOnX11(QWidget& window);

}  // namespace tueftelmond
