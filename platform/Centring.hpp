#pragma once

#include "platform/TGeometry.hpp"

namespace tueftelmond {

// Where a window's outer rectangle, frame and all, stands in the middle of the work area,
// never with its top-left corner above or left of it. Every window of the layer is placed so.
TPoint CentredIn(TRect workArea, TSize outer);

}  // namespace tueftelmond
