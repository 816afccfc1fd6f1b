/*
 * Lets tests fire simulated shots at a board written as text. ShotBoard parses the rows into cells
 * and bubbles and answers the data and calculation interfaces from them, passing position and
 * index conversions to a real CellsDataService that holds no cells. ShotRig binds that board, a
 * settable game state and the loop's log in a container with the real shooter position and shot
 * calculation services. A test builds a rig, calls Init, then Shoot, and can alter the board
 * through Place, Remove and Reserve or read the collected errors.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/board/cells/CellsDataService.h"
#include "ingame/board/cells/IBoardCalculationsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/ShooterPositionService.h"
#include "ingame/shooting/ShotCalculationService.h"
#include "support/TaskTestLoop.h"

#include <cmath>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Printers for test failures, bit-exact; internal to each test file that includes them.
namespace glm {
// GoogleTest finds PrintTo by argument-dependent lookup, so each overload must sit in the
// namespace of the type it prints. Hexadecimal floats show differences in the last bit that a
// rounded decimal would hide.
[[maybe_unused]] static void PrintTo(const vec3& v, std::ostream* os) {
    *os << fmt::format("({:a}, {:a}, {:a})", v.x, v.y, v.z);
}
[[maybe_unused]] static void PrintTo(const vec2& v, std::ostream* os) {
    *os << fmt::format("({:a}, {:a})", v.x, v.y);
}
} // namespace glm
namespace quillmoor {
[[maybe_unused]] static void PrintTo(const BoardIndex& index, std::ostream* os) {
    *os << index.ToString();
}
} // namespace quillmoor

namespace quillmoor::testing {

/// A board without views for the shot simulation, read from rows of two-character cells, top row
/// first, as in a level's grid: `.` fill, `_` non-fill, `s` power-character area, `x` out of board,
/// `l` leafs hover, `g p b y v o` paint hover; then `-` no bubble or a bubble's letter. Its geometry
/// is the real board's, over a free corner and cell size.
/// Cells and bubbles live here rather than in views; a bubble is registered wherever it is placed.
class ShotBoard final : public ICellsDataProvider, public IBoardCalculationsService {
public:
    // Rows must not be empty, and each must be at least as long as the first, since the first one
    // sets the width and at() throws on a shorter one.
    explicit ShotBoard(const std::vector<std::string>& rows, float cellSize = 1.0f,
                       glm::vec2 corner = {0.0f, 0.0f})
        : _cellSize(cellSize), _corner(corner) {
        // Cells are two characters with one separator between them, so a row of n cells has 3n - 1
        // characters. Three cells take 8 characters, and (8 + 1) / 3 gives 3.
        _size = {static_cast<int>((rows.front().size() + 1) / 3), static_cast<int>(rows.size())};
        // The geometry needs its size, cell size and corner before the loop below, which asks it
        // for every cell's position.
        _geometry.SetGridSize(_size);
        _geometry.SetCellSize(cellSize);
        _geometry.SetGridLeftBottomCornerPosition(corner);
        // x is the outer loop, so cells are stored column by column; GetCell's index arithmetic
        // relies on this order.
        for (int x = 0; x < _size.x; ++x) {
            for (int y = 0; y < _size.y; ++y) {
                // Text runs from the top down while y grows upwards. With four rows, y = 3 reads
                // rows[0] and y = 0 reads rows[3].
                const std::string& row = rows[static_cast<std::size_t>(_size.y - 1 - y)];
                const char kind = row.at(static_cast<std::size_t>(x * 3));
                const char bubble = row.at(static_cast<std::size_t>(x * 3 + 1));
                // Hover letters get the derived cell state, so code that looks for an
                // InGameHoverCellState finds one. The paint letters all give the same PAINT_HOVER
                // type; which letter it was is not kept.
                const bool hover = std::string{"lgpbyvo"}.find(kind) != std::string::npos;
                std::unique_ptr<InGameCellStateBase> cell = hover ? std::make_unique<InGameHoverCellState>()
                                                                  : std::make_unique<InGameCellStateBase>();
                cell->Index = {x, y};
                cell->Position = glm::vec3{BoardIndexToPosition({x, y}), 0.0f};
                // Hover cells count as fill cells too; only `_`, `s` and `x` do not.
                cell->IsFillCell = kind != '_' && kind != 's' && kind != 'x';
                cell->IsAssignedToPc = kind == 's';
                cell->IsOutOfBoard = kind == 'x';
                cell->CellType = kind == 'l' ? CellType::LEAFS_HOVER
                                 : hover     ? CellType::PAINT_HOVER
                                             : CellType::NORMAL;
                // The cell has to be stored before Place runs, because Place looks it up through
                // CellAt.
                _cells.push_back(std::move(cell));
                // Any character but `-` places a bubble, and the letter itself is not recorded in
                // its state.
                if (bubble != '-') {
                    Place({x, y});
                }
            }
        }
    }

    // Puts a new bubble at the cell's centre. Placing on an occupied cell replaces the pointer
    // only; the earlier bubble stays in storage, no longer reachable through the board.
    void Place(BoardIndex index) {
        BubbleStateData& bubble = _bubbles.emplace_back();
        bubble.Position = glm::vec3{BoardIndexToPosition(index), 0.0f};
        CellAt(index).Bubble = &bubble;
    }
    // Only unlinks the bubble from its cell. The state stays in _bubbles, so pointers a test
    // already holds remain valid.
    void Remove(BoardIndex index) { CellAt(index).Bubble = nullptr; }
    /// A bubble that is not in the cell yet but has reserved it.
    void Reserve(BoardIndex index) { CellAt(index).ComingBubble = &_bubbles.emplace_back(); }
    // Dereferences without a check, so the index must be on the board; Place, Remove and Reserve
    // share that precondition.
    InGameCellStateBase& CellAt(BoardIndex index) { return *GetCell(index); }

    BoardIndex GridSize() const override { return _size; }
    float CellSize() const override { return _cellSize; }
    const CellsGrid& Grid() const override { return _views; }
    glm::vec2 CenterBoardPosition() const override { return _corner + _cellSize * glm::vec2{_size} * 0.5f; }
    BoardIndex PositionToBoardIndex(glm::vec2 position) const override {
        return _geometry.PositionToBoardIndex(position);
    }
    // Worked out from the bubble's position, not from the cell that holds it, so the answer
    // changes if a test moves the bubble without placing it again.
    BoardIndex GetBubbleIndex(const BubbleStateData& bubble) const override {
        return PositionToBoardIndex(glm::vec2{bubble.Position});
    }
    glm::vec2 BoardIndexToPosition(BoardIndex index) const override {
        return _geometry.BoardIndexToPosition(index);
    }
    BubbleViewBase* GetBubble(const BubbleStateData&) const override { return nullptr; }
    BubbleViewBase* GetBubble(BoardIndex) const override { return nullptr; }
    // Null both for an empty cell and for an index off the board. A reserved cell also counts as
    // empty here, as ComingBubble is not looked at.
    BubbleStateData* GetBubbleState(BoardIndex index) const override {
        const InGameCellStateBase* cell = GetCell(index);
        return cell != nullptr ? cell->Bubble : nullptr;
    }
    std::vector<BubbleStateData*>
    GetBubblesStates(const std::function<bool(const BubbleStateData&)>& predicate) const override {
        std::vector<BubbleStateData*> found;
        for (const auto& cell : _cells) {
            if (cell->Bubble != nullptr && predicate(*cell->Bubble)) {
                found.push_back(cell->Bubble);
            }
        }
        return found;
    }
    BubbleStateData*
    GetBubbleState(const std::function<bool(const BubbleStateData&)>& predicate) const override {
        // Collects every match and takes the first, so with several matches the lowest x wins,
        // then the lowest y.
        const auto found = GetBubblesStates(predicate);
        return found.empty() ? nullptr : found.front();
    }
    bool IsIndexValid(BoardIndex index) const override {
        return index.x >= 0 && index.y >= 0 && index.x < _size.x && index.y < _size.y;
    }
    InGameCellStateBase* GetCell(BoardIndex index) const override {
        // Column-major lookup matching the constructor's order: on a board four cells high, {2, 1}
        // is element 2 * 4 + 1 = 9. Off-board indexes give null, which the neighbour and gravity
        // queries rely on.
        return IsIndexValid(index) ? _cells[static_cast<std::size_t>(index.x * _size.y + index.y)].get()
                                   : nullptr;
    }
    glm::vec3 GetCellCenter(glm::vec3 position) const override {
        return glm::vec3{BoardIndexToPosition(PositionToBoardIndex(glm::vec2{position})), 0.0f};
    }
    std::vector<BubbleStateData*> GetNeighborsBubblesStates(glm::vec3 position) const override {
        std::vector<BubbleStateData*> found;
        for (const InGameCellStateBase* cell : GetNeighborsCells(position)) {
            if (cell->Bubble != nullptr) {
                found.push_back(cell->Bubble);
            }
        }
        return found;
    }
    // Looks at the four side neighbours, with no diagonals, in the order up, down, left, right.
    // Those off the board are skipped, so a corner cell of a board at least two cells wide and
    // high yields two.
    std::vector<InGameCellStateBase*> GetNeighborsCells(glm::vec3 position) const override {
        const BoardIndex index = PositionToBoardIndex(glm::vec2{position});
        std::vector<InGameCellStateBase*> found;
        for (const BoardIndex step :
             {BoardIndex::Up, BoardIndex::Down, BoardIndex::Left, BoardIndex::Right}) {
            if (InGameCellStateBase* cell = GetCell(index + step)) {
                found.push_back(cell);
            }
        }
        return found;
    }
    bool ExistingInTheGrid(const std::function<bool(const BubbleStateData&)>& predicate) const override {
        return GetBubbleState(predicate) != nullptr;
    }
    std::vector<BoardIndex> GetStuckCenterBubbles() const override {
        // GetIndexes passes only indexes of stored cells, so the cell lookup in the predicate
        // cannot return null.
        return GetIndexes(
            [this](BoardIndex index) { return GetCell(index)->IsAssignedToPc && GetBubbleState(index); });
    }
    std::vector<InGameCellStateBase*>
    GetCells(const std::function<bool(const InGameCellStateBase&)>& predicate) const override {
        std::vector<InGameCellStateBase*> found;
        for (const auto& cell : _cells) {
            if (predicate(*cell)) {
                found.push_back(cell.get());
            }
        }
        return found;
    }
    std::vector<BoardIndex> GetIndexes(const std::function<bool(BoardIndex)>& predicate) const override {
        std::vector<BoardIndex> found;
        for (const auto& cell : _cells) {
            if (predicate(cell->Index)) {
                found.push_back(cell->Index);
            }
        }
        return found;
    }
    InGameCellStateBase*
    GetCell(const std::function<bool(const InGameCellStateBase&)>& predicate) const override {
        const auto found = GetCells(predicate);
        return found.empty() ? nullptr : found.front();
    }
    InGameCellStateBase* GetCell(glm::vec2 position) const override {
        return GetCell(PositionToBoardIndex(position));
    }
    // Gives the middle of the grid whichever bubbles are present.
    glm::vec3 GetGeometricCenterOfBubbles() const override { return glm::vec3{CenterBoardPosition(), 0.0f}; }

    // Judges by the grid's bounds alone, so an `x` cell inside the grid still gives NONE. The x
    // axis is tested first: a position at index {-1, -1} reports LEFT, not DOWN.
    BoardLimitType IsOutOfBoard(glm::vec3 position) const override {
        const BoardIndex index = PositionToBoardIndex(glm::vec2{position});
        if (index.x < 0) {
            return BoardLimitType::LEFT;
        }
        if (index.x >= _size.x) {
            return BoardLimitType::RIGHT;
        }
        if (index.y < 0) {
            return BoardLimitType::DOWN;
        }
        return index.y >= _size.y ? BoardLimitType::UP : BoardLimitType::NONE;
    }
    bool IsCellBlockGravity(BoardIndex index) const override {
        const InGameCellStateBase* cell = GetCell(index);
        // Off-board positions block gravity just as `_`, `s` and `x` cells do.
        return cell == nullptr || !cell->IsFillCell;
    }
    bool WillBubbleFallSoon(const BubbleStateData&) const override { return false; }
    bool IsCellCurrentlyAllowBubbleFallThrough(BoardIndex) const override { return false; }

private:
    BoardIndex _size;
    float _cellSize;
    glm::vec2 _corner;
    std::vector<std::unique_ptr<InGameCellStateBase>> _cells; // column by column
    // A deque, because adding at the end leaves existing elements where they are; cells keep raw
    // pointers into it, which a growing vector would leave dangling.
    std::deque<BubbleStateData> _bubbles;
    // Never filled, as the board has no views; cells are to be reached through GetCell and the
    // queries built on it.
    CellsGrid _views;
    // Members are initialised in declaration order, so the log must precede the container that
    // uses it, and the container must precede _geometry.
    quill::Log _geometryLog;
    quill::Container _geometryContainer{_geometryLog, nullptr, "ShotBoardGeometry"};
    /// The real board data, with no cells: only its geometry is asked.
    CellsDataService _geometry{_geometryContainer};
};

/// A unit direction at an angle in degrees from the x axis.
inline glm::vec2 Towards(double degrees) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    // Computed in double and narrowed at the end. Towards(0) is exactly (1, 0), but Towards(90)
    // has a tiny non-zero x because pi is rounded.
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

/// The level's state, set by the test.
class FakeInGameState final : public IInGameStateProvider {
public:
    InGameStateType CurrentStateType() const override { return state; }
    // Read afresh on each call, so a test can change the state between shots.
    InGameStateType state = InGameStateType::NONE;
};

/// The shot simulation and the shooter position over a text board, on a frame loop of the test's own.
class ShotRig {
public:
    explicit ShotRig(const std::vector<std::string>& rows, float cellSize = 1.0f,
                     glm::vec2 corner = {0.0f, 0.0f})
        : board(rows, cellSize, corner) {
        // Connected before the container is built, so errors logged during set-up are collected as
        // well. The handler captures this, so the rig must stay at the address where it was
        // constructed.
        loop.log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        // Binds the one board under both interfaces, so cell data and geometry come from the same
        // object and a later Place or Remove shows through either.
        container.BindInstance<ICellsDataProvider, IBoardCalculationsService>(board);
        container.BindInstance<IInGameStateProvider>(state);
        container.BindInstance(loop.log);
        container.Bind<ShooterPositionService, IShooterPositionService>();
        container.Bind<ShotCalculationService, IShotCalculationService>();
        container.BuildAndInitialize();
    }

    /// The level set-up's order: the shooter's place first, then the simulation and its first scan.
    void Init() {
        shooter().Init();
        shots().Init();
    }
    ShooterPositionService& shooter() { return container.Resolve<ShooterPositionService>(); }
    IShotCalculationService& shots() { return container.Resolve<IShotCalculationService>(); }
    // Lifts both vectors to z = 0 for the simulation. Direction comes before origin, and as both
    // are vec2, swapping them compiles without complaint.
    CalculateShotTargetResults Shoot(glm::vec2 direction, glm::vec2 from, PcType powerUp = PcType::NONE) {
        return shots().CalculateShotTargets(glm::vec3{direction, 0.0f}, glm::vec3{from, 0.0f}, powerUp);
    }

    quill::testkit::TaskTestLoop loop;
    // Text of each Error-level message; a test can check that it is empty or holds what it
    // expects.
    std::vector<std::string> errors;
    ShotBoard board;
    FakeInGameState state;
    // Declared last so that it is destroyed first, while the log, errors, board and state it works
    // with still exist.
    quill::Container container{loop.log, nullptr, "ShotBoard"};
};

} // namespace quillmoor::testing
