/*
 * Halves the spare room on each axis; a negative remainder becomes 0, so an oversized window
 * starts at the edge.
 */
#include "platform/Centring.hpp"

#include <algorithm>

namespace tueftelmond {

TPoint CentredIn(TRect workArea, TSize outer) {
    return {workArea.left + std::max(0, (workArea.width - outer.width) / 2),
            workArea.top + std::max(0, (workArea.height - outer.height) / 2)};
}

}  // namespace tueftelmond
