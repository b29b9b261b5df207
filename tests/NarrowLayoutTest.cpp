#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/NarrowLayout.hpp"

namespace tueftelmond {
namespace {

// The main window as its program lays it out: heading, input group, the two buttons, output
// group, in the order they are created.
const TSize kClient{464, 204};
const std::vector<TRect> kParts = {{14, 14, 435, 53},
                                   {14, 91, 148, 100},
                                   {182, 110, 99, 29},
                                   {182, 152, 99, 29},
                                   {301, 91, 148, 100}};
constexpr int kFrame = 2;

TEST(NarrowLayout, AsWideAsTheFormOrWiderKeepsTheProgramsLayout) {
    const NarrowLayout layout(kClient, kParts);
    for (const int width : {466, 467, 640, 1024, 3840}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(layout.ArrangedFor(width, kFrame), (NarrowLayout::Arrangement{kClient, kParts}));
    }
}

TEST(NarrowLayout, NarrowerStacksThePartsInCreationOrderCentredAtTheirOwnSize) {
    const NarrowLayout layout(kClient, kParts);
    // 360 wide: a client area of 358, the program's margin of 14 around and between the parts;
    // only the heading is wider than the room and is narrowed to it.
    const NarrowLayout::Arrangement expected{
        {358, 14 + 53 + 14 + 100 + 14 + 29 + 14 + 29 + 14 + 100 + 14},
        {{14, 14, 330, 53},
         {105, 81, 148, 100},
         {129, 195, 99, 29},
         {129, 238, 99, 29},
         {105, 281, 148, 100}}};
    EXPECT_EQ(layout.ArrangedFor(360, kFrame), expected);
    // One pixel short of the window's width is narrower already.
    EXPECT_EQ(layout.ArrangedFor(465, kFrame).client.width, 463);
}

TEST(NarrowLayout, StackedPartsNeverReachBeyondTheWorkAreaNorShrinkInHeight) {
    const NarrowLayout layout(kClient, kParts);
    for (const int width : {465, 390, 360, 320, 200, 100, 30, 2, 0}) {
        SCOPED_TRACE(width);
        const NarrowLayout::Arrangement arranged = layout.ArrangedFor(width, kFrame);
        EXPECT_LE(arranged.client.width + kFrame, std::max(width, kFrame));
        ASSERT_EQ(arranged.parts.size(), kParts.size());
        int below = 0;
        for (std::size_t at = 0; at < kParts.size(); ++at) {
            const TRect& part = arranged.parts[at];
            EXPECT_GE(part.left, 0);
            EXPECT_LE(part.left + part.width, arranged.client.width);
            EXPECT_EQ(part.height, kParts[at].height);
            EXPECT_LE(part.width, kParts[at].width);
            // Centred: as much room on the left as on the right, to a pixel.
            EXPECT_LE(std::abs(2 * part.left + part.width - arranged.client.width), 1);
            // Each under the one before, the whole inside the client area.
            EXPECT_GT(part.top, below);
            below = part.top + part.height;
        }
        EXPECT_LT(below, arranged.client.height);
    }
}

TEST(NarrowLayout, AWindowKeepsItsPlaceWhileItFitsAndIsCentredAnewOtherwise) {
    struct Row {
        const char* why;
        TRect workArea;
        TRect window;
        TPoint place;
    };
    const std::vector<Row> rows = {
        {"fits: stays off centre", {0, 0, 1024, 768}, {10, 500, 466, 230}, {10, 500}},
        {"fits to the pixel", {0, 0, 466, 230}, {0, 0, 466, 230}, {0, 0}},
        {"out on the right", {0, 0, 640, 360}, {200, 10, 466, 230}, {87, 65}},
        {"out at the bottom, after turning", {0, 0, 844, 390}, {0, 211, 466, 230}, {189, 80}},
        {"left of the work area", {100, 0, 800, 600}, {50, 10, 200, 100}, {400, 250}},
        {"taller than the work area: at its top", {0, 0, 320, 200}, {0, 0, 320, 421}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(NarrowLayout::KeptInView(row.workArea, row.window), row.place);
    }
}

}  // namespace
}  // namespace tueftelmond
