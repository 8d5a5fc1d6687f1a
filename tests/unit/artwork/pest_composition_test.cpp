// The pest pictures are wider than the picture field of Vegetable Selection, which shows only their
// left 93 and top 239 pixels: each is composed so that its pest, whole, lies in that part.
#include "pictures.h"
#include <gtest/gtest.h>

namespace {

TEST(PestComposition, EveryPestLiesWholeInThePartThePictureFieldShows) {
    for (const artwork::PestPicture& p : artwork::pest_pictures()) {
        const artwork::PixelRect r = artwork::placed_pest_bounds(p);
        EXPECT_LT(r.left, r.right) << p.name << ": nothing drawn";
        EXPECT_GE(r.left, 0) << p.name;
        EXPECT_LE(r.right, artwork::kShownWidth) << p.name;
        EXPECT_LE(r.bottom, artwork::kShownHeight) << p.name;
    }
}

} // namespace
