/*
 * Checks AtlasPacker by the rules a layout must keep rather than by exact positions, so another
 * packing strategy can pass as long as it is sound. The table test packs each set of sizes, hands
 * the result to ExpectSoundLayout and then compares the page count where one is given. Two smaller
 * tests cover the page size chosen for little content and the refusal of rects that cannot fit.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill::bake {
namespace {

struct Extruded {
    int left, top, right, bottom;
};

Extruded ExtrudedArea(const Placement& at, const RectSize& size, int extrusion) {
    return {at.x - extrusion, at.y - extrusion, at.x + size.width + extrusion,
            at.y + size.height + extrusion};
}

// The ASSERTs guard the indexing below them. They leave only this function, so the caller still
// goes on to its own checks.
void ExpectSoundLayout(const PackSettings& settings, const std::vector<RectSize>& sizes,
                       const PackResult& result) {
    ASSERT_EQ(result.placements.size(), sizes.size());
    for (const RectSize& page : result.pages) {
        EXPECT_LE(page.width, settings.maxPageSize);
        EXPECT_LE(page.height, settings.maxPageSize);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Placement& at = result.placements[i];
        ASSERT_GE(at.page, 0);
        ASSERT_LT(at.page, static_cast<int>(result.pages.size()));
        const RectSize& page = result.pages[static_cast<std::size_t>(at.page)];
        const Extruded a = ExtrudedArea(at, sizes[i], settings.extrusion);
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= page.width && a.bottom <= page.height)
            << "rect " << i << " with its extrusion leaves its " << page.width << "x" << page.height
            << " page";
        // Starting at i + 1 visits each pair once; rects on different pages cannot collide.
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            if (result.placements[j].page != at.page) {
                continue;
            }
            const Extruded b = ExtrudedArea(result.placements[j], sizes[j], settings.extrusion);
            // One clear axis is enough. With padding 2 and extrusion 1, a rect 10 wide at x = 1
            // ends at 11 with its extrusion, so a right neighbour's extruded edge may start at 13,
            // which puts the neighbour itself at x = 14.
            const bool apart = a.right + settings.padding <= b.left || b.right + settings.padding <= a.left ||
                               a.bottom + settings.padding <= b.top || b.bottom + settings.padding <= a.top;
            EXPECT_TRUE(apart) << "rects " << i << " and " << j << " are closer than the padding";
        }
    }
}

struct PackCase {
    std::string name;
    PackSettings settings;
    std::vector<RectSize> sizes;
    std::optional<std::size_t> expectedPages; // nothing when only the layout rules matter
};

// The fixed seed repeats the same sizes on every run, but the distribution's algorithm is left to
// the standard library, so another library may give other sizes.
std::vector<RectSize> RandomSizes(unsigned seed, int count, int smallest, int largest) {
    std::mt19937 random{seed};
    std::uniform_int_distribution<int> side{smallest, largest};
    std::vector<RectSize> sizes;
    for (int i = 0; i < count; ++i) {
        sizes.push_back({side(random), side(random)});
    }
    return sizes;
}

TEST(AtlasPackerTest, PlacesEveryRectApartWithinItsPage) {
    const PackSettings usual{};
    // The squares take 302 pixels with extrusion: three need 3 * 302 + 2 * 2 = 910 of 1024 and
    // four need 1214, so a page holds nine and 40 need five pages. The 1022 square fills its page
    // exactly, which pushes the 1x1 onto a second. Sixteen 16-pixel squares fill 64x64 with
    // nothing to spare.
    const std::vector<PackCase> cases{
        {"a game's worth of mixed sprites", usual, RandomSizes(7, 150, 4, 200), 1},
        {"squares overflowing three-by-three pages", {1024, 2, 1}, std::vector<RectSize>(40, {300, 300}), 5},
        {"thin strips and slivers", usual, RandomSizes(11, 80, 1, 12), 1},
        {"a rect as large as a page allows", {1024, 2, 1}, {{1022, 1022}, {1, 1}}, 2},
        {"no padding nor extrusion", {64, 0, 0}, std::vector<RectSize>(16, {16, 16}), 1},
        {"wide padding and extrusion", {512, 9, 3}, RandomSizes(5, 60, 8, 90), std::nullopt},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PackResult result = AtlasPacker{c.settings}.Pack(c.sizes);
        ExpectSoundLayout(c.settings, c.sizes, result);
        if (c.expectedPages) {
            EXPECT_EQ(result.pages.size(), *c.expectedPages);
        }
    }
}

TEST(AtlasPackerTest, FewSmallSpritesGetASmallPage) {
    const std::vector<RectSize> sizes{{10, 10}, {10, 10}};
    const PackResult result = AtlasPacker{PackSettings{}}.Pack(sizes);
    ASSERT_EQ(result.pages.size(), 1u);
    // The bound is on the area, so a 64x16 page passes as well as a 32x32 one.
    EXPECT_LE(result.pages[0].width * result.pages[0].height, 32 * 32);
}

TEST(AtlasPackerTest, RefusesARectLargerThanAPage) {
    const AtlasPacker packer{PackSettings{1024, 2, 1}};
    EXPECT_TRUE(packer.Fits({1022, 1022}));
    EXPECT_FALSE(packer.Fits({1023, 10}));
    // The height is too large here, where Fits was asked about the width: 1023 + 2 * 1 = 1025
    // exceeds 1024.
    const std::vector<RectSize> sizes{{10, 1023}};
    EXPECT_THROW(packer.Pack(sizes), std::invalid_argument);
}

} // namespace
} // namespace quill::bake
