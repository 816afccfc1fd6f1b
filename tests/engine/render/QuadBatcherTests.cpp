/*
 * Tests how quads are regrouped into fewer batches without changing the picture. Regrouped feeds
 * squares through one pass of a QuadBatcher, which fills a DrawList, and Describe turns the first
 * pass into short strings that a case can list. A quad may join an earlier batch of the same state
 * only if it overlaps nothing in the batches it jumps over. The last two tests cover passes that
 * stay empty and passes added to a list already in use.
 */
#include "engine/render/QuadBatcher.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill {
namespace {

constexpr TextureId BOARD = 1;
constexpr TextureId EFFECTS = 2;

/// A unit square whose bottom-left corner is at `x`, `y`, marked by its colour's red channel so that
/// the tests can follow it through the regrouping.
struct Square {
    float x = 0.0f;
    float y = 0.0f;
    QuadState state;
    float mark = 0.0f;
};

// The last field is the same here and in Stencilled, so texture and stencil mode alone decide
// which squares can share a batch.
QuadState Plain(TextureId texture) {
    return {texture, MaterialKind::Sprite, StencilMode::None, 1};
}
QuadState Stencilled(TextureId texture, StencilMode mode) {
    return {texture, MaterialKind::Sprite, mode, 1};
}

// Runs the squares through a single pass in the order given. The result is complete only after
// EndPass, so the list is returned after it.
DrawList Regrouped(const std::vector<Square>& squares, bool clear = false) {
    DrawList frame;
    QuadBatcher batcher{frame};
    DrawPass pass;
    if (clear) {
        pass.clearColor = Color::Black();
    }
    batcher.BeginPass(pass);
    for (const Square& square : squares) {
        const glm::vec2 at{square.x, square.y};
        // The corners run counter-clockwise from the bottom left. The mark travels as the red
        // channel, which Describe reads back.
        batcher.AddQuad(square.state, {at, at + glm::vec2{1, 0}, at + glm::vec2{1, 1}, at + glm::vec2{0, 1}},
                        {0, 0, 1, 1}, Color{square.mark, 0, 0, 1});
    }
    batcher.EndPass();
    return frame;
}

/// Each batch as "<texture><stencil initial>:<marks in drawing order>", e.g. "1N:0,2".
std::vector<std::string> Describe(const DrawList& frame) {
    std::vector<std::string> batches;
    // Indexed by the enum's value, so the letters have to keep the order None, WriteMask,
    // InsideMask, OutsideMask.
    const char stencil[] = {'N', 'W', 'I', 'O'};
    for (const DrawBatch& batch : frame.passes.at(0).batches) {
        std::string text = std::to_string(batch.texture) + stencil[static_cast<int>(batch.stencil)] + ":";
        for (std::uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            // Each quad owns four vertices in a row, so quad 3 starts at vertex 12. The first
            // one's colour is enough, as all four share it.
            text += (quad == batch.firstQuad ? "" : ",") +
                    std::to_string(static_cast<int>(frame.vertices[quad * 4].color.r));
        }
        batches.push_back(text);
    }
    return batches;
}

struct RegroupCase {
    const char* what;
    std::vector<Square> squares;
    std::vector<std::string> batches;
    bool clearsStencil;
};

class QuadBatcherRegroupTest : public ::testing::TestWithParam<RegroupCase> {};

TEST_P(QuadBatcherRegroupTest, MergesOnlyWhatTheOrderAllows) {
    const RegroupCase& c = GetParam();
    const DrawList frame = Regrouped(c.squares);
    EXPECT_EQ(Describe(frame), c.batches) << c.what;
    EXPECT_EQ(frame.passes.at(0).clearStencil, c.clearsStencil) << c.what;
    // The batches must cover the vertices from quad 0 on without gap or overlap. A quad lost or
    // drawn twice by the regrouping would break the sum.
    std::uint32_t batched = 0;
    for (const DrawBatch& batch : frame.passes[0].batches) {
        EXPECT_EQ(batch.firstQuad, batched) << c.what << ": batches follow each other";
        batched += batch.quadCount;
    }
    EXPECT_EQ(frame.QuadCount(), batched) << c.what << ": every vertex belongs to a batch";
}

// In the case that stops at an overlap, quad 3 at x = 9 passes the board batch holding quad 2 and
// joins quad 1. Quad 4 at 5.2 overlaps quad 2, which spans 5 to 6, and has to open a batch of its
// own. A shared edge counts as overlap. In the first mask case quad 1 lies clear of the mask at 0
// to 1, so it becomes unmasked and quad 3 can join it, while quad 2 at 0.5 reaches into the mask
// and keeps its stencil mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadBatcherRegroupTest,
    ::testing::Values(
        RegroupCase{"an effect between two apart board pieces lets the second join the first",
                    {{0, 0, Plain(BOARD), 0}, {5, 0, Plain(EFFECTS), 1}, {10, 0, Plain(BOARD), 2}},
                    {"1N:0,2", "2N:1"},
                    false},
        RegroupCase{"a piece drawn over the effect keeps its place",
                    {{0, 0, Plain(BOARD), 0}, {5, 0, Plain(EFFECTS), 1}, {5.5f, 0.5f, Plain(BOARD), 2}},
                    {"1N:0", "2N:1", "1N:2"},
                    false},
        RegroupCase{"squares that only touch keep their order",
                    {{0, 0, Plain(BOARD), 0}, {5, 0, Plain(EFFECTS), 1}, {6, 0, Plain(BOARD), 2}},
                    {"1N:0", "2N:1", "1N:2"},
                    false},
        RegroupCase{"a quad moves back past several batches to the nearest of its state",
                    {{0, 0, Plain(BOARD), 0},
                     {3, 0, Plain(EFFECTS), 1},
                     {6, 0, Plain(BOARD), 2},
                     {9, 0, Plain(EFFECTS), 3},
                     {12, 0, Plain(BOARD), 4},
                     {3.5f, 0, Plain(EFFECTS), 5}},
                    {"1N:0,2,4", "2N:1,3,5"},
                    false},
        RegroupCase{"it stops at the first batch it overlaps, even with a match further back",
                    {{0, 0, Plain(BOARD), 0},
                     {5, 0, Plain(EFFECTS), 1},
                     {5, 0, Plain(BOARD), 2},
                     {9, 0, Plain(EFFECTS), 3},
                     {5.2f, 0, Plain(EFFECTS), 4}},
                    {"1N:0", "2N:1,3", "1N:2", "2N:4"},
                    false},
        RegroupCase{"outside a mask that covers nothing of it, a quad draws unmasked",
                    {{0, 0, Stencilled(BOARD, StencilMode::WriteMask), 0},
                     {5, 0, Stencilled(BOARD, StencilMode::OutsideMask), 1},
                     {0.5f, 0, Stencilled(BOARD, StencilMode::OutsideMask), 2},
                     {8, 0, Plain(BOARD), 3}},
                    {"1W:0", "1N:1,3", "1O:2"},
                    true},
        RegroupCase{"with no mask at all, nothing needs the stencil",
                    {{0, 0, Stencilled(BOARD, StencilMode::OutsideMask), 0}, {2, 0, Plain(BOARD), 1}},
                    {"1N:0,1"},
                    false},
        RegroupCase{"a mask that no quad looks at is left out",
                    {{0, 0, Stencilled(BOARD, StencilMode::WriteMask), 0}, {0, 0, Plain(BOARD), 1}},
                    {"1N:1"},
                    false},
        RegroupCase{"inside a missing mask stays masked: it shows nothing either way",
                    {{0, 0, Stencilled(BOARD, StencilMode::InsideMask), 0}},
                    {"1I:0"},
                    true}));

TEST(QuadBatcherPassTest, DropsAnOverlayThatDrawsNothingButKeepsAClearingPass) {
    DrawList frame;
    QuadBatcher batcher{frame};
    DrawPass base;
    base.clearColor = Color::Black();
    batcher.BeginPass(base);
    batcher.EndPass();
    batcher.BeginPass(DrawPass{});
    batcher.EndPass();
    // The clear is visible work of its own, so the first pass stays though it holds no quad. The
    // second neither clears nor draws and is dropped.
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_TRUE(frame.passes[0].clearColor.has_value());
    EXPECT_FALSE(frame.passes[0].clearStencil);
}

TEST(QuadBatcherPassTest, LeavesEarlierPassesAndTheirQuadsAlone) {
    DrawList frame = Regrouped({{0, 0, Plain(BOARD), 7}}, true);
    QuadBatcher batcher{frame};
    batcher.BeginPass(DrawPass{});
    // All four corners lie on one point. Even quads without area count as overlapping when they
    // meet, so the third may not join the first despite its equal state.
    const glm::vec2 at{0, 0};
    for (const TextureId texture : {BOARD, EFFECTS, BOARD}) {
        batcher.AddQuad(Plain(texture), {at, at, at, at}, {0, 0, 1, 1}, Color{float(texture), 0, 0, 1});
    }
    batcher.EndPass();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(Describe(frame), (std::vector<std::string>{"1N:7"}));
    ASSERT_EQ(frame.passes[1].batches.size(), 3u) << "the three overlap, so none may move";
    // Quad numbers count through the whole list: quad 0 belongs to the first pass, so the new one
    // begins at 1 and the total is 1 + 3 = 4.
    EXPECT_EQ(frame.passes[1].batches[0].firstQuad, 1u);
    EXPECT_EQ(frame.QuadCount(), 4u);
}

} // namespace
} // namespace quill
