/*
 * Plays many random levels and checks that the board always comes to a proper rest. `RandomLayout`
 * draws level texts until the validator accepts one, and `BoardFixture` loads them all into one
 * running game as levels 1, 2 and so on. For each, the test runs the first chain reaction, then
 * several rounds of random explosions, with a reaction after each round. `BrokenInvariants`
 * inspects the board after every reaction and returns what is wrong as text, so a failure explains
 * itself.
 */
#include "BoardFixture.h"
#include "core/LevelValidator.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsFinder.h"
#include "ingame/board/gravity/ISettledBoardService.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

namespace quillmoor::testing {
namespace {

/// A random board that the level validator accepts: portals along most of the top, gaps that gravity
/// must feed around, hover cells, the shooter's area below, start bubbles in most fill cells and a few
/// outside them. Boards need not start at rest: the first chain reaction settles them.
class RandomLayout {
public:
    // One generator feeds every draw, so adding, removing or reordering a random call changes all
    // the layouts that follow. The standard leaves the distributions' algorithms open, so another
    // standard library may give other layouts for the same seed.
    explicit RandomLayout(std::uint32_t seed) : _random(seed) {}

    std::string Next() {
        for (;;) {
            std::string text = Draw();
            try {
                // Parsing is inside the `try` as well, so a text that either step refuses with a
                // `ContentError` is drawn again. Other exceptions end the test.
                LevelValidator::CheckLevel(ParseLevelText(text, "random.level"), "random.level");
                return text;
            } catch (const quill::ContentError&) {
                // Not a level the game would load: draw another.
            }
        }
    }

private:
    static constexpr int SHOOTER_ROWS = 3;

    bool Chance(double probability) { return std::bernoulli_distribution{probability}(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>{low, high}(_random); }

    std::string Draw() {
        const int columns = Between(5, 9);
        // From 7 to 13 rows, which leaves at least four above the shooter's area.
        const int rows = Between(SHOOTER_ROWS + 4, 13);
        const int colorCount = Between(4, 6);
        // A prefix of the colour letters: four colours give `GPBY`. The lower-case string for
        // hover cells below has the same order, so the same index limit keeps it to the level's
        // colours.
        const std::string colors = std::string{"GPBYVO"}.substr(0, static_cast<std::size_t>(colorCount));
        std::vector<std::string> grid(static_cast<std::size_t>(rows),
                                      std::string(static_cast<std::size_t>(columns), '.'));
        // grid[row from the top][column]
        for (int column = 0; column < columns; ++column) {
            grid[0][column] = Chance(0.8) ? '^' : '_';
            for (int row = 1; row < rows - SHOOTER_ROWS; ++row) {
                if (Chance(0.07)) {
                    grid[row][column] = '_';
                } else if (row + 1 < rows - SHOOTER_ROWS && Chance(0.05)) {
                    grid[row][column] = Chance(0.5) ? 'l' : "gpbyvo"[Between(0, colorCount - 1)];
                }
            }
            for (int row = rows - SHOOTER_ROWS; row < rows; ++row) {
                // Three columns around the middle: 1 to 3 of 5 columns, 3 to 5 of 8.
                const bool middle = std::abs(column - columns / 2) <= 1;
                grid[row][column] = middle ? 's' : '_';
            }
        }
        std::ostringstream text;
        // The number here is a placeholder, since `LoadLevels` renumbers the levels by their
        // position.
        text << "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors:";
        for (const char color : colors) {
            text << ' ' << color;
        }
        text << "\nmoves: 30\nmission: EXPLODE_ANY 50\ngrid:\n";
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const char cell = grid[row][column];
                const bool fill = cell != '_' && cell != 's';
                char bubble = '-';
                // Shooter cells never get a bubble. The others do with 85 % chance, or 5 % for a
                // `_` cell, and one bubble in twenty is a key on average.
                if ((fill && Chance(0.85)) || (cell == '_' && Chance(0.05))) {
                    bubble =
                        Chance(0.05) ? 'K' : colors[static_cast<std::size_t>(Between(0, colorCount - 1))];
                }
                // Two characters a cell, its kind and its bubble, as in `^G .- _-`.
                text << (column > 0 ? " " : "") << cell << bubble;
            }
            text << '\n';
        }
        return text.str();
    }

    std::mt19937 _random;
};

/// How many layouts a run plays; a soak run asks for thousands through the environment.
int LayoutCount() {
    // The default of 16 plays each of the four frame lengths on four layouts.
    const char* count = std::getenv("QUILL_BOARD_SOAK_LAYOUTS");
    return count != nullptr ? std::atoi(count) : 16;
}

class BoardSoakTest : public BoardFixture {
protected:
    /// What must hold on a board at rest; an empty text when all of it does.
    std::string BrokenInvariants() {
        std::ostringstream broken;
        const auto& cells = Get<ICellsDataProvider>();
        const auto& settled = Get<ISettledBoardService>();
        const BoardIndex size = cells.GridSize();
        // Counted by column: on a board 13 high, cell (2, 5) has slot 2 * 13 + 5 = 31. Both loops
        // must use the same formula.
        std::vector<int> bubblesPerCell(static_cast<std::size_t>(size.x * size.y), 0);
        for (BubbleStateData* bubble : cells.GetBubblesStates([](const BubbleStateData&) { return true; })) {
            const BoardIndex index = cells.GetBubbleIndex(*bubble);
            // Skips the remaining checks, as such an index would reach outside the counts and has
            // no cell to compare with.
            if (!cells.IsIndexValid(index)) {
                broken << "a board bubble outside the grid at " << index.ToString() << "; ";
                continue;
            }
            ++bubblesPerCell[static_cast<std::size_t>(index.x * size.y + index.y)];
            const glm::vec2 centre = cells.BoardIndexToPosition(index);
            if (std::abs(bubble->Position.x - centre.x) > 1e-4f ||
                std::abs(bubble->Position.y - centre.y) > 1e-4f) {
                broken << "the bubble in " << index.ToString() << " is off its centre; ";
            }
            if (bubble->IsMoving || bubble->IsExploding || bubble->IsMovingInitiate) {
                broken << "the bubble in " << index.ToString() << " is still moving or exploding; ";
            }
            // Bubble and cell must name each other; the index lookup alone would not show a cell
            // that still holds another bubble.
            if (cells.GetCell(index)->Bubble != bubble) {
                broken << "the bubble in " << index.ToString() << " is not registered there; ";
            }
        }
        // Runs second because it needs the finished counts.
        for (InGameCellStateBase* cell : cells.GetCells([](const InGameCellStateBase&) { return true; })) {
            const int count =
                bubblesPerCell[static_cast<std::size_t>(cell->Index.x * size.y + cell->Index.y)];
            if (count > 1) {
                broken << count << " bubbles in " << cell->Index.ToString() << "; ";
            }
            if (cell->ComingBubble != nullptr) {
                broken << cell->Index.ToString() << " is still reserved; ";
            }
            if (cell->IsPortalCellRequiredBubble) {
                broken << "the portal " << cell->Index.ToString() << " still waits for a bubble; ";
            }
            // An empty cell is not wrong in itself: gaps can cut cells off from the portals, so
            // only a normal cell that the settled-board service calls fillable counts as a hole.
            if (count == 0 && cell->CellType == CellType::NORMAL && settled.CanCellGetFilled(*cell)) {
                broken << cell->Index.ToString() << " is a hole that gravity can fill; ";
            }
        }
        // At rest the finder must have no islands left to explode.
        for (const BoardIndex island : Get<IExplosionsFinder>().GetExplosionsByIslands()) {
            broken << "an island at " << island.ToString() << "; ";
        }
        // The list is never cleared, so it also covers errors logged while the levels loaded.
        for (const std::string& error : errors) {
            broken << "error: " << error << "; ";
        }
        return broken.str();
    }

    /// Explodes a few random bubbles at once, by any trigger, as boosts and power shots do.
    void ExplodeAtRandom(std::mt19937& random) {
        static constexpr ExplosionTrigger TRIGGERS[] = {
            ExplosionTrigger::MATCH, ExplosionTrigger::BOMB, ExplosionTrigger::BOOST,
            ExplosionTrigger::FIRE,  ExplosionTrigger::ICE,  ExplosionTrigger::COLOR_DESTROYER};
        auto& cells = Get<ICellsDataProvider>();
        auto& explosions = Get<IExplosionsActionsService>();
        const int count = std::uniform_int_distribution<int>{1, 4}(random);
        for (int i = 0; i < count; ++i) {
            const auto bubbles = cells.GetBubblesStates([](const BubbleStateData&) { return true; });
            // Also keeps `bubbles.size() - 1` below from wrapping round at zero.
            if (bubbles.empty()) {
                return;
            }
            const BubbleStateData* bubble =
                bubbles[std::uniform_int_distribution<std::size_t>{0, bubbles.size() - 1}(random)];
            // The upper bound must follow the length of `TRIGGERS`, which has six entries.
            const ExplosionTrigger trigger = TRIGGERS[std::uniform_int_distribution<int>{0, 5}(random)];
            // No frame runs between these calls, so the explosions fall together and the caller's
            // next chain reaction handles them as one.
            explosions.TryExplodeBubbleInIndex(IndexExplosionData{cells.GetBubbleIndex(*bubble), trigger});
        }
    }
};

TEST_F(BoardSoakTest, EveryChainReactionComesToRestWithOneBubbleInEveryFillableCell) {
    static constexpr int FRAME_MS[] = {10, 17, 33, 50};
    static constexpr int EXPLOSION_ROUNDS = 4;
    RandomLayout layout{20261229u};
    std::vector<std::string> texts;
    for (int run = 0; run < LayoutCount(); ++run) {
        texts.push_back(layout.Next());
    }
    // The game starts once for all layouts; a fresh start for each would make long soaks much
    // slower.
    LoadLevels(texts);
    for (int run = 0; run < static_cast<int>(texts.size()); ++run) {
        const int frameMs = FRAME_MS[run % 4];
        SCOPED_TRACE(::testing::Message() << "layout " << run << " at " << frameMs << " ms frames:\n"
                                          << texts[run]);
        // Loading and lessons run at 10 ms for every layout, so the varied frame length affects
        // just the chain reactions.
        SetFrameMs(10);
        PlayLevel(run + 1);
        SetFrameMs(frameMs);
        // Seeded by the run, so a layout's explosion choices do not depend on how many random
        // numbers earlier layouts used.
        std::mt19937 random{static_cast<std::uint32_t>(run)};
        // Checked before the invariants, which hold only at rest. The limit of 20000 frames is 200
        // s of game time at 10 ms and 1000 s at 50 ms.
        ASSERT_TRUE(RunChainReaction()) << "the first chain reaction hung\n" << BoardText();
        ASSERT_EQ(BrokenInvariants(), "") << BoardText();
        for (int round = 0; round < EXPLOSION_ROUNDS; ++round) {
            ExplodeAtRandom(random);
            ASSERT_TRUE(RunChainReaction()) << "round " << round << " hung\n" << BoardText();
            ASSERT_EQ(BrokenInvariants(), "") << "round " << round << "\n" << BoardText();
        }
    }
}

} // namespace
} // namespace quillmoor::testing
