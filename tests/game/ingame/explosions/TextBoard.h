/*
 * Supplies a small board built from text, so that services can be tested without a scene.
 * TextBoard parses the rows into cells and bubbles and answers both board interfaces from them;
 * TextBoardContainer binds it, together with a log that sorts errors from other lines, for the
 * service under test. Lookups by cell go through the grid, while lookups by predicate over bubbles
 * walk a separate list, so placing or removing a bubble has to update both.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/board/cells/IBoardCalculationsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"

#include <cmath>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {

/// A board without views, read from rows of two-character cells, top row first: the cell (`.` fill,
/// `_` non-fill, `s` power-character area) and its bubble (`-` none, `G P B Y V O` colours, `K` a key,
/// `1 2 3` bombs). Cell (x, y) has its centre at (x, y); bubbles enter the board list in cell scan order.
/// It answers the board questions too: a cell outside the grid or not a fill cell blocks gravity, and
/// a bubble falls soon only when a test says so.
class TextBoard final : public ICellsDataProvider, public IBoardCalculationsService {
public:
    explicit TextBoard(const std::vector<std::string>& rows) {
        // A row has two characters per cell and a space between cells, so ".G .G .-" with 8
        // characters gives (8 + 1) / 3 = 3 columns. The first row sets the width, so there must be
        // at least one and the others must be as long.
        _size = {static_cast<int>((rows.front().size() + 1) / 3), static_cast<int>(rows.size())};
        _grid.assign(static_cast<std::size_t>(_size.x), std::vector<InGameCellStateBase*>(_size.y, nullptr));
        for (int x = 0; x < _size.x; ++x) {
            for (int y = 0; y < _size.y; ++y) {
                // Turns the text upside down, as y grows upwards: with three rows, y = 0 reads
                // rows[2]. A row that is too short makes at() throw.
                const std::string& row = rows[static_cast<std::size_t>(_size.y - 1 - y)];
                const char cellKind = row.at(static_cast<std::size_t>(x * 3));
                const char bubbleKind = row.at(static_cast<std::size_t>(x * 3 + 1));
                // Cells are allocated one by one, so the pointers in _grid stay valid while _cells
                // grows.
                auto& cell = *_cells.emplace_back(std::make_unique<InGameCellStateBase>());
                cell.Index = {x, y};
                cell.Position = {static_cast<float>(x), static_cast<float>(y), 0.0f};
                cell.IsFillCell = cellKind == '.';
                cell.IsAssignedToPc = cellKind == 's';
                _grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = &cell;
                if (bubbleKind != '-') {
                    Place({x, y}, bubbleKind);
                }
            }
        }
    }

    /// Puts a new bubble into a cell, at the end of the board list.
    BubbleStateData& Place(BoardIndex index, char kind) {
        // Adding to the end of a deque does not move its elements, so the pointers in the cells
        // and the list, and the references handed to tests, stay valid.
        BubbleStateData& bubble = _bubbles.emplace_back();
        bubble.Position = {static_cast<float>(index.x), static_cast<float>(index.y), 0.0f};
        if (kind == 'K') {
            bubble.Type = BubbleType::KEY;
            bubble.Color = BubbleColor::NA;
        } else if (kind >= '1' && kind <= '3') {
            bubble.Type = BubbleType::BOMB;
            bubble.Color = BubbleColor::NA;
            // Bombs are numbered from 1 in the text and from 0 in the enum, so '1' becomes value
            // 0.
            bubble.BombType = static_cast<quillmoor::BombType>(kind - '1');
        } else {
            // The position in the string becomes the enum value, 'G' giving 0 and 'B' giving 2, so
            // the letters must keep the order of the BubbleColor values.
            bubble.Color = static_cast<BubbleColor>(std::string{"GPBYVO"}.find(kind));
        }
        CellRef(index).Bubble = &bubble;
        _list.push_back(&bubble);
        return bubble;
    }

    BubbleStateData& At(BoardIndex index) { return *CellRef(index).Bubble; }
    InGameCellStateBase& CellAt(BoardIndex index) { return CellRef(index); }
    void Remove(BoardIndex index) {
        // The list is cleaned first, while the cell still points to the bubble. The bubble itself
        // stays in _bubbles, so references to it remain valid.
        std::erase(_list, CellRef(index).Bubble);
        CellRef(index).Bubble = nullptr;
    }
    // Matched by address, so entries must point to bubbles of this board, as At and Place return
    // them.
    std::vector<const BubbleStateData*> fallingSoon;

    BoardIndex GridSize() const override { return _size; }
    float CellSize() const override { return 1.0f; }
    const CellsGrid& Grid() const override { return _viewsGrid; }
    glm::vec2 CenterBoardPosition() const override { return {0.0f, 0.0f}; }
    BoardIndex PositionToBoardIndex(glm::vec2 position) const override {
        // Rounds to the nearest cell centre: 1.4 gives 1 and 1.5 gives 2. A plain cast would cut
        // towards zero, so -0.6 would land in cell 0 instead of -1, off the grid.
        return {static_cast<int>(std::floor(position.x + 0.5f)),
                static_cast<int>(std::floor(position.y + 0.5f))};
    }
    BoardIndex GetBubbleIndex(const BubbleStateData& bubble) const override {
        // Worked out from the bubble's position, not from the cell that points to it, so a test
        // that moves Position changes this answer but not the grid.
        return PositionToBoardIndex(glm::vec2{bubble.Position});
    }
    glm::vec2 BoardIndexToPosition(BoardIndex index) const override {
        return {static_cast<float>(index.x), static_cast<float>(index.y)};
    }
    BubbleViewBase* GetBubble(const BubbleStateData&) const override { return nullptr; }
    BubbleViewBase* GetBubble(BoardIndex) const override { return nullptr; }
    BubbleStateData* GetBubbleState(BoardIndex index) const override {
        const InGameCellStateBase* cell = GetCell(index);
        return cell != nullptr ? cell->Bubble : nullptr;
    }
    std::vector<BubbleStateData*>
    GetBubblesStates(const std::function<bool(const BubbleStateData&)>& predicate) const override {
        std::vector<BubbleStateData*> found;
        // Follows the board list: first the bubbles of the rows in scan order, then those placed
        // later. The single-bubble lookup returns the first hit in this order.
        for (BubbleStateData* bubble : _list) {
            if (predicate(*bubble)) {
                found.push_back(bubble);
            }
        }
        return found;
    }
    BubbleStateData*
    GetBubbleState(const std::function<bool(const BubbleStateData&)>& predicate) const override {
        const auto found = GetBubblesStates(predicate);
        return found.empty() ? nullptr : found.front();
    }
    bool IsIndexValid(BoardIndex index) const override {
        return index.x >= 0 && index.y >= 0 && index.x < _size.x && index.y < _size.y;
    }
    InGameCellStateBase* GetCell(BoardIndex index) const override {
        // The bounds check the other lookups lean on: an index outside the grid gives null here
        // rather than reading past the vectors.
        return IsIndexValid(index)
                   ? _grid[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)]
                   : nullptr;
    }
    glm::vec3 GetCellCenter(glm::vec3 position) const override {
        const BoardIndex index = PositionToBoardIndex(glm::vec2{position});
        return {static_cast<float>(index.x), static_cast<float>(index.y), 0.0f};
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
    std::vector<InGameCellStateBase*> GetNeighborsCells(glm::vec3 position) const override {
        const BoardIndex index = PositionToBoardIndex(glm::vec2{position});
        std::vector<InGameCellStateBase*> found;
        // The order of the result is fixed as up, down, left, right, and neighbours off the grid
        // are left out, so a corner cell of a larger board has two.
        for (const BoardIndex offset :
             {BoardIndex::Up, BoardIndex::Down, BoardIndex::Left, BoardIndex::Right}) {
            if (InGameCellStateBase* cell = GetCell(index + offset)) {
                found.push_back(cell);
            }
        }
        return found;
    }
    bool ExistingInTheGrid(const std::function<bool(const BubbleStateData&)>& predicate) const override {
        return GetBubbleState(predicate) != nullptr;
    }
    std::vector<BoardIndex> GetStuckCenterBubbles() const override {
        return GetIndexes(
            [this](BoardIndex index) { return GetCell(index)->IsAssignedToPc && GetBubbleState(index); });
    }
    std::vector<InGameCellStateBase*>
    GetCells(const std::function<bool(const InGameCellStateBase&)>& predicate) const override {
        std::vector<InGameCellStateBase*> found;
        for (const BoardIndex index : GetIndexes([&](BoardIndex i) { return predicate(*GetCell(i)); })) {
            found.push_back(GetCell(index));
        }
        return found;
    }
    std::vector<BoardIndex> GetIndexes(const std::function<bool(BoardIndex)>& predicate) const override {
        std::vector<BoardIndex> found;
        // Columns outside, rows inside, from the bottom up; the cell queries built on this return
        // their results in the same order.
        for (int x = 0; x < _size.x; ++x) {
            for (int y = 0; y < _size.y; ++y) {
                if (predicate({x, y})) {
                    found.push_back({x, y});
                }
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
    glm::vec3 GetGeometricCenterOfBubbles() const override { return glm::vec3{0.0f}; }

    BoardLimitType IsOutOfBoard(glm::vec3) const override { return BoardLimitType::NONE; }
    bool IsCellBlockGravity(BoardIndex index) const override {
        const InGameCellStateBase* cell = GetCell(index);
        return cell == nullptr || !cell->IsFillCell;
    }
    bool WillBubbleFallSoon(const BubbleStateData& bubble) const override {
        return std::find(fallingSoon.begin(), fallingSoon.end(), &bubble) != fallingSoon.end();
    }
    bool IsCellCurrentlyAllowBubbleFallThrough(BoardIndex) const override { return false; }

private:
    InGameCellStateBase& CellRef(BoardIndex index) { return *GetCell(index); }

    BoardIndex _size;
    std::vector<std::unique_ptr<InGameCellStateBase>> _cells;
    std::vector<std::vector<InGameCellStateBase*>> _grid;
    std::deque<BubbleStateData> _bubbles;
    std::vector<BubbleStateData*> _list;
    CellsGrid _viewsGrid;
};

/// A container over a text board, for services that read the board through their injected interfaces.
class TextBoardContainer {
public:
    explicit TextBoardContainer(const std::vector<std::string>& rows) : board(rows) {
        log.SetEcho(false);
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            (level == quill::LogLevel::Error ? errors : lines).push_back(text);
        });
        // The board is bound as an existing instance under both interfaces, so a test and its
        // service share one board. Building the container is left to the test, which first has to
        // bind the service it examines.
        container.BindInstance<ICellsDataProvider, IBoardCalculationsService>(board);
        container.BindInstance(log);
    }

    quill::Log log;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    TextBoard board;
    // Declared last, so it is created after the log it receives and destroyed before the log and
    // the board bound to it.
    quill::Container container{log, nullptr, "TextBoard"};
};

} // namespace quillmoor::testing
