#pragma once

namespace tueftelmond {

// Places and sizes in pixels, as a backend measures them or as the layer lays them out.
struct TPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(TSize, TSize) = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(TRect, TRect) = default;
};

}  // namespace tueftelmond
