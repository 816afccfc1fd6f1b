/*
 * Checks how the outline of a board is covered with corner, side and inner tiles, first as a pure
 * plan and then as laid nodes. The plan tests draw small layouts in text and pass them to the
 * static functions of BoardTilesBuilder as a fill test and a position function, so they need no
 * scene. The fixture test loads a board, calls BuildTiles, and inspects the nodes under "Laid" and
 * the "PlayArea" sprite. Cell (0, 0) is at the bottom left throughout.
 */
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/cells/BoardTilesBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillmoor::testing {
namespace {

using Corners = std::vector<TileCornerType>;
constexpr TileCornerType LB = TileCornerType::LEFT_BOTTOM_CORNER;
constexpr TileCornerType LU = TileCornerType::LEFT_UP_CORNER;
constexpr TileCornerType RB = TileCornerType::RIGHT_BOTTOM_CORNER;
constexpr TileCornerType RU = TileCornerType::RIGHT_UP_CORNER;

/// A layout drawn as rows from the top, `#` a fill cell; cell (x, y) is centred on (x + 0.5, y + 0.5).
struct Layout {
    // Needs at least one row, and rows of equal length, because the width is taken from the first
    // one.
    std::vector<std::string> rows;

    BoardIndex Size() const {
        return {static_cast<std::int32_t>(rows.front().size()), static_cast<std::int32_t>(rows.size())};
    }
    // Cells outside the drawing count as not fill, so the planner can ask about neighbours past
    // the edge and finds an outline there.
    bool IsFill(BoardIndex index) const {
        const BoardIndex size = Size();
        if (index.x < 0 || index.y < 0 || index.x >= size.x || index.y >= size.y) {
            return false;
        }
        // Rows are stored from the top while y grows upwards, so y is flipped. In {"#.", "##"},
        // cell (1, 1) reads rows[0][1], a dot, and cell (1, 0) reads rows[1][1], a fill cell.
        return rows[static_cast<std::size_t>(size.y - 1 - index.y)][static_cast<std::size_t>(index.x)] == '#';
    }
    // The returned function keeps a pointer to this layout, so the layout must outlive it.
    BoardTilesBuilder::IsFillCell Fill() const {
        return [this](BoardIndex index) { return IsFill(index); };
    }
    std::vector<BoardTilePlacement> Plan() const {
        return BoardTilesBuilder::PlanTiles(Size(), 1.0f, Fill(), [](BoardIndex index) {
            return glm::vec2{static_cast<float>(index.x) + 0.5f, static_cast<float>(index.y) + 0.5f};
        });
    }
};

// Keeps the planned order, which makes the comparisons in the tests sensitive to order as well as
// to content.
std::vector<BoardTilePlacement> OfKind(const std::vector<BoardTilePlacement>& tiles, BoardTileKind kind) {
    std::vector<BoardTilePlacement> found;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(found),
                 [kind](const BoardTilePlacement& tile) { return tile.kind == kind; });
    return found;
}

TEST(BoardTilesPlanTest, TheFourShapesGetTheirCornersSidesAndInnerTiles) {
    struct Case {
        const char* name;
        Layout layout;
        std::vector<std::pair<BoardIndex, Corners>> outer; // per cell, cells not listed have none
        std::vector<std::pair<BoardIndex, Corners>> inner;
        // Each entry holds a kind, a position and a rotation in degrees. The 2 x 2 block shows the
        // four turns: 0 on the top edge, 90 on the left, 180 on the bottom and 270 on the right.
        std::vector<BoardTilePlacement> sides;
        std::vector<BoardTilePlacement> innerTiles;
    };
    // A side sits where two neighbouring fill cells share a straight edge, so the isolated cell
    // has none. In the L shape, cell (0, 0) has fill above and to the right but not on the
    // diagonal (1, 1), which gives it an inner corner at the upper right. With that diagonal
    // filled, as in the block, one inner tile at (1, 1) takes its place.
    const Case cases[] = {
        {"isolated cell", {{"...", ".#.", "..."}}, {{{1, 1}, {LB, LU, RB, RU}}}, {}, {}, {}},
        {"two side by side",
         {{"##"}},
         {{{0, 0}, {LB, LU}}, {{1, 0}, {RB, RU}}},
         {},
         {{BoardTileKind::SIDE, {1.0f, 1.0f}, 0.0f}, {BoardTileKind::SIDE, {1.0f, 0.0f}, 180.0f}},
         {}},
        {"2 x 2 block",
         {{"##", "##"}},
         {{{0, 0}, {LB}}, {{0, 1}, {LU}}, {{1, 0}, {RB}}, {{1, 1}, {RU}}},
         {},
         {{BoardTileKind::SIDE, {1.0f, 0.0f}, 180.0f},
          {BoardTileKind::SIDE, {0.0f, 1.0f}, 90.0f},
          {BoardTileKind::SIDE, {1.0f, 2.0f}, 0.0f},
          {BoardTileKind::SIDE, {2.0f, 1.0f}, 270.0f}},
         {{BoardTileKind::INNER, {1.0f, 1.0f}, 0.0f}}},
        {"L shape",
         {{"#.", "##"}},
         {{{0, 0}, {LB}}, {{0, 1}, {LU, RU}}, {{1, 0}, {RB, RU}}},
         {{{0, 0}, {RU}}},
         {{BoardTileKind::SIDE, {1.0f, 0.0f}, 180.0f}, {BoardTileKind::SIDE, {0.0f, 1.0f}, 90.0f}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardIndex size = c.layout.Size();
        for (std::int32_t x = 0; x < size.x; ++x) {
            for (std::int32_t y = 0; y < size.y; ++y) {
                if (!c.layout.IsFill({x, y})) {
                    continue;
                }
                // A cell missing from the list must have no corners at all, so it is compared with
                // an empty list instead of being passed over.
                const auto expected = [&](const auto& list) {
                    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
                        return entry.first == BoardIndex{x, y};
                    });
                    return found == list.end() ? Corners{} : found->second;
                };
                SCOPED_TRACE(BoardIndex(x, y).ToString());
                EXPECT_EQ(BoardTilesBuilder::OuterCorners({x, y}, c.layout.Fill()), expected(c.outer));
                EXPECT_EQ(BoardTilesBuilder::InnerCorners({x, y}, c.layout.Fill()), expected(c.inner));
            }
        }
        const std::vector<BoardTilePlacement> tiles = c.layout.Plan();
        EXPECT_EQ(OfKind(tiles, BoardTileKind::SIDE), c.sides);
        EXPECT_EQ(OfKind(tiles, BoardTileKind::INNER), c.innerTiles);
    }
}

TEST(BoardTilesPlanTest, CornersComeFirstPerCellThenInnerTilesThenSides) {
    const Layout layout{{"#.", "##"}};
    std::vector<BoardTileKind> kinds;
    for (const BoardTilePlacement& tile : layout.Plan()) {
        kinds.push_back(tile.kind);
    }
    using K = BoardTileKind;
    // Cell (0, 0): one outer and its inner corner; (0, 1): two outer; (1, 0): two outer; then the sides.
    EXPECT_EQ(kinds, (std::vector<K>{K::CORNER, K::INNER_CORNER, K::CORNER, K::CORNER, K::CORNER, K::CORNER,
                                     K::SIDE, K::SIDE}));
    // Entry 1 is the inner corner, after the single outer corner of cell (0, 0). It lies on that
    // cell's upper right point, (1, 1), and an upper right corner is planned with no turn.
    const BoardTilePlacement bend = layout.Plan()[1];
    EXPECT_EQ(bend.position, (glm::vec2{1.0f, 1.0f}));
    EXPECT_EQ(bend.rotation, 0.0f);
}

class BoardTilesBuilderTest : public BoardViewsFixture {};

TEST_F(BoardTilesBuilderTest, TheTilesAreLaidScaledAndTurnedUnderTheContainer) {
    // The top left cell is not fill, which leaves (0, 0), (1, 0) and (1, 1) as the L. Cells are
    // 0.5 wide, so a position or scale that ignores the cell size fails.
    Load("_- .-\n.- .-\n", 0.5f);
    tiles->BuildTiles();
    const quill::Node& laid = *tiles->GetNode().Find("Laid");
    // An L of three cells with its bend at (1, 0): five outer corners, one inner corner, two sides.
    ASSERT_EQ(laid.ChildCount(), 8u);
    const float scale = 0.5f * BoardTilesBuilder::TILES_SCALE_FACTOR;
    int innerCorners = 0;
    for (const auto& tile : laid.Children()) {
        EXPECT_FLOAT_EQ(tile->LocalScale().x, scale);
        EXPECT_FLOAT_EQ(tile->LocalScale().y, scale);
        // The bend cell (1, 0) spans x from 0.5 to 1.0 and y from 0 to 0.5, so its upper left
        // point is (0.5, 0.5).
        if (tile->Name() == "TileInnerCorner") {
            ++innerCorners;
            // The bend's upper-left corner turns 90; the template's own turn and the builder's quarter cancel
            // out.
            EXPECT_EQ(tile->WorldPosition(), (glm::vec3{0.5f, 0.5f, 0.0f}));
            EXPECT_FLOAT_EQ(tile->LocalRotation(), 90.0f);
        }
    }
    // Without this count the test would pass even if no tile had the name looked for, since the
    // checks in the branch would never run.
    EXPECT_EQ(innerCorners, 1);

    // The play area lies under every cell of the grid, fill or not, and a little past its edges.
    const quill::Node& area = *tiles->GetNode().Find("PlayArea");
    const auto& sprite = *area.GetComponent<quill::SpriteRenderer>();
    EXPECT_EQ(sprite.DrawMode(), quill::SpriteDrawMode::Sliced);
    // Distance from an outer cell's centre to the edge of the play area: half a cell plus the
    // margin, both scaled by the cell size of 0.5.
    const float reach = 0.5f * (0.5f + BoardTilesBuilder::PLAY_AREA_MARGIN_CELLS);
    // The minimum and maximum of two opposite cells give the lower and upper bounds whichever way
    // the indexes run in space.
    const glm::vec2 low = glm::min(Get<ICellsDataProvider>().BoardIndexToPosition({0, 0}),
                                   Get<ICellsDataProvider>().BoardIndexToPosition({1, 1}));
    const glm::vec2 high = glm::max(Get<ICellsDataProvider>().BoardIndexToPosition({0, 0}),
                                    Get<ICellsDataProvider>().BoardIndexToPosition({1, 1}));
    EXPECT_EQ(glm::vec2{area.WorldPosition()}, (low + high) * 0.5f);
    // The centres lie 0.5 apart on each axis, and the reach is added at both ends. That gives 1.0,
    // the width of the two cells, plus the margin on both sides.
    EXPECT_EQ(sprite.Size(), high - low + glm::vec2{2.0f * reach});
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
