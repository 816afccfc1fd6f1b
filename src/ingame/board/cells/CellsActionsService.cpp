/*
 * Builds the cell views of a level and keeps two records on each cell: the bubble standing in it
 * and the bubble that has reserved it. Init comes first, because it sets the grid, origin and cell
 * size that later lookups by position depend on. AddBubble and RemoveBubble keep the bubble list
 * and the cells in step; after bubbles move, SetGridDirty followed by UpdateBubblesIndexes
 * rebuilds the standing records from their positions. That rebuild leaves reservations alone; they
 * change through MarkTarget, ReleaseTarget and RemoveBubble. Writes go through the setter
 * interface and reads mostly through the provider, so both must stand for the same data.
 */
#include "ingame/board/cells/CellsActionsService.h"

#include "engine/content/Record.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/CellsViewsTemplatesSettings.h"
#include "ingame/board/cells/InGameCellViews.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"
#include "ingame/board/missionflights/IBoardToMissionA2BService.h"
#include "ingame/level/layout/IInGameLayoutManager.h"

#include <algorithm>

namespace quillmoor {
namespace {

// A bubble whose MovingTarget equals this value counts as resting, which RegisterInGrid uses to
// choose between two bubbles over one cell.
constexpr BoardIndex NO_INDEX{-1, -1};

// Used for log text. The state is named through its view, and a state whose view is no longer in
// the bubble list still gets a readable phrase.
std::string Describe(const ICellsDataProvider& cells, const BubbleStateData* state) {
    if (state == nullptr) {
        return "null";
    }
    const BubbleViewBase* view = cells.GetBubble(*state);
    return view != nullptr ? view->ToString() : "a bubble off the board";
}

} // namespace

CellsActionsService::CellsActionsService(quill::Node& node, quill::Injector& in)
    : Component(node), _container(in), _cells(in), _cellsSetter(in), _layout(in), _templates(in), _leafs(in),
      _missionFlights(in), _log(in) {}

// An empty path means this object's own node. A path that finds nothing is logged and returns
// null, which callers have to expect.
quill::Node* CellsActionsService::ContainerAt(const std::string& path) const {
    quill::Node* container = path.empty() ? &GetNode() : GetNode().Find(path);
    if (container == nullptr) {
        _log->Error("CellsActionsService on {}: no container at \"{}\"", GetNode().Name(), path);
    }
    return container;
}

// The size check is the only bound applied before indexing, so the grid has to be allocated with
// the same size that was set, as Init does.
InGameCellViewBase* CellsActionsService::ViewAt(BoardIndex index) const {
    if (!_cells->IsIndexValid(index)) {
        return nullptr;
    }
    return _cells->Grid()[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)];
}

// Runs in two passes: the first creates the views and fills their states, the second calls
// InitView, which needs the states of the cells above. A faulty setup is skipped, so one bad entry
// leaves a null slot and the rest of the board is still built.
void CellsActionsService::Init(const LevelData& levelData) {
    const BoardIndex size = levelData.gridSize;
    _cellsSetter->SetGridSize(size);
    // Slots start as null and stay so where no setup supplies a cell. The clamp to 0 keeps a
    // negative size from becoming a huge unsigned count.
    _cellsSetter->SetGrid(
        CellsGrid(static_cast<std::size_t>(std::max(size.x, 0)),
                  std::vector<InGameCellViewBase*>(static_cast<std::size_t>(std::max(size.y, 0)))));
    const glm::vec3 corner = _layout->GridLeftBottomWorldPosition();
    // Origin and cell size must be set before the loop below, since BoardIndexToPosition computes
    // each view's place from them.
    _cellsSetter->SetGridLeftBottomCornerPosition(glm::vec2{corner});
    const float cellSize = _layout->CellScaleMultiplier();
    _cellsSetter->SetCellSize(cellSize);
    // Half the grid's extent is added to the corner: a corner at (1, 2), cell size 2 and a 4 by 6
    // grid give a centre of (5, 8).
    _cellsSetter->SetCenterBoardPosition(glm::vec2{corner} + cellSize * static_cast<glm::vec2>(size) * 0.5f);

    quill::Node* parent = ContainerAt(_props.cellsContainer);
    for (const CellSetupState& setup : levelData.boardCellsStates) {
        const BoardIndex index = setup.BoardIndex;
        if (!_cells->IsIndexValid(index)) {
            _log->Error("Cell setup at {} lies outside the {} grid", index.ToString(), size.ToString());
            continue;
        }
        const std::string templateName = _templates->GetCellTemplate(setup.CellType);
        if (templateName.empty()) {
            continue; // the settings have logged the type that has no template
        }
        quill::Node& node = GetWorld().Instantiate(templateName, parent, &_container, GetNode().GetScene());
        node.SetName("Cell-" + index.ToString());
        auto* view = node.GetComponent<InGameCellViewBase>();
        if (view == nullptr) {
            _log->Error("Cell template \"{}\" holds no cell view", templateName);
            continue;
        }
        view->Init(glm::vec3{_cells->BoardIndexToPosition(index), 0.0f}, index, cellSize);
        _cellsSetter->GetGrid()[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)] = view;
        InitCellState(view->State(), setup, size);
    }

    // Setups may list cells in any order, so this waits until every fill flag is known.
    for (std::int32_t x = 0; x < size.x; ++x) {
        for (std::int32_t y = 0; y < size.y; ++y) {
            InGameCellViewBase* view = ViewAt({x, y});
            if (view == nullptr) {
                continue;
            }
            // Highest means that no fill cell lies anywhere above in the column; missing cells do
            // not count. With fill cells at y 0 and 2 and a gap at 1, the cell at 0 is not highest
            // and the one at 2 is.
            bool isHighestCell = true;
            for (std::int32_t above = y + 1; above < size.y && isHighestCell; ++above) {
                const InGameCellStateBase* cell = _cells->GetCell(BoardIndex{x, above});
                isHighestCell = cell == nullptr || !cell->IsFillCell;
            }
            view->InitView(isHighestCell);
        }
    }
}

void CellsActionsService::InitCellState(InGameCellStateBase& state, const CellSetupState& setup,
                                        BoardIndex gridSize) {
    state.IsFillCell = setup.FillCell;
    state.IsPortalCell = setup.InsertorCell;
    state.IsAssignedToPc = setup.IsAssignedToPc;
    state.IsOutOfBoard = setup.IsOutOfBoard;
    state.CellType = setup.CellType;
    // Only hover cells carry a bubble to spawn; for other states the cast gives null and the
    // setting is ignored.
    if (auto* hover = dynamic_cast<InGameHoverCellState*>(&state)) {
        hover->BubbleToSpawnOnHover = setup.BubbleToSpawnOnHover;
    }
    // Columns strictly right of the middle take their diagonal bubble from the left first.
    state.IsPriorityLeft = static_cast<float>(gridSize.x) * 0.5f < static_cast<float>(setup.BoardIndex.x);
}

// Forgets the bubbles without destroying their views. The pointers stored in the cells are not
// touched here.
void CellsActionsService::ResetParams() {
    _cellsSetter->Bubbles().clear();
}

// The bubble's position must be final before the call, because its cell is worked out from it.
// Nothing checks for duplicates, so a bubble has to be added once only; RemoveBubble takes out a
// single entry. If the container is missing, the bubble keeps its parent but is still registered.
void CellsActionsService::AddBubble(BubbleViewBase& bubble) {
    if (quill::Node* parent = ContainerAt(_props.bubblesBoardContainer)) {
        bubble.GetNode().SetParent(parent, true);
    }
    // A bubble from the shooter comes in at the shooter's scale; on the board it is a cell's size.
    bubble.UpdateSize();
    bubble.ResetRotation();
    _cellsSetter->Bubbles().push_back(&bubble);
    RegisterInGrid(bubble);
    bubble.UpdateSortingLayer(_cells->GetBubbleIndex(bubble.StateData()));
}

// A bubble outside the grid, or over a place with no cell, stays in the list but is recorded in no
// cell.
void CellsActionsService::RegisterInGrid(BubbleViewBase& bubble) {
    BubbleStateData& state = bubble.StateData();
    const BoardIndex index = _cells->GetBubbleIndex(state);
    InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr) {
        return;
    }
    // A bubble passing over a resting one must not hide it: the resting one would be lost to every
    // query, and gravity would send another bubble into its cell.
    const BubbleStateData* registered = cell->Bubble;
    // Only a moving newcomer over a different, resting bubble is turned away, and it skips the
    // hover check too. In the other cases the newcomer takes the cell, so a resting bubble wins
    // over a moving one whichever of them is registered first.
    if (registered != nullptr && registered != &state && registered->MovingTarget == NO_INDEX &&
        state.MovingTarget != NO_INDEX) {
        return;
    }
    cell->Bubble = &state;
    RunHoverCheck(index, state);
}

// The index must hold a cell; RegisterInGrid has checked that. Every rebuild of the grid registers
// the same bubbles again, so the cell remembers its last visitor and reacts only when a different
// one arrives.
void CellsActionsService::RunHoverCheck(BoardIndex index, BubbleStateData& bubble) {
    InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell->CellType != CellType::PAINT_HOVER && cell->CellType != CellType::LEAFS_HOVER) {
        return;
    }
    auto* hover = dynamic_cast<InGameHoverCellState*>(cell);
    if (hover == nullptr) {
        _log->Error("HoverCell {} doesnt contains hoverCellData", index.ToString());
        return;
    }
    // A pooled state comes back as a new bubble with a new creation id.
    if (hover->PreviousBubble == &bubble && hover->PreviousBubbleGuid == bubble.CreationGuid) {
        return;
    }
    hover->PreviousBubble = &bubble;
    hover->PreviousBubbleGuid = bubble.CreationGuid;
    if (InGameCellViewBase* view = ViewAt(index)) {
        view->PlayHoverAnimation();
    }
    // Both hover types play the animation, but only this one also counts a collected leaf and
    // starts its flight to the mission.
    if (cell->CellType == CellType::LEAFS_HOVER) {
        _leafs->NotifyLeafHasCollected();
        _missionFlights->PlayLeafsCollectionToMissionA2B(glm::vec2{cell->Position});
    }
}

// Takes the bubble out of the three places that refer to it: the cell under it, the cell it
// reserved and the list. The view itself is not destroyed. The state must still hold the bubble's
// current position, which is how the first cell is found.
void CellsActionsService::RemoveBubble(BubbleViewBase& bubble) {
    BubbleStateData& state = bubble.StateData();
    if (InGameCellStateBase* cell = _cells->GetCell(_cells->GetBubbleIndex(state))) {
        cell->Bubble = nullptr;
    }
    // A falling bubble may have reserved a cell other than the one it is over, so the reservation
    // is found by searching the cells for its state.
    if (InGameCellStateBase* reserved =
            _cells->GetCell([&](const InGameCellStateBase& cell) { return cell.ComingBubble == &state; })) {
        reserved->ComingBubble = nullptr;
    }
    auto& bubbles = _cellsSetter->Bubbles();
    if (const auto found = std::find(bubbles.begin(), bubbles.end(), &bubble); found != bubbles.end()) {
        bubbles.erase(found);
    }
}

// A cell takes one reservation at a time. A second request is logged and refused, even from the
// bubble that already holds it, so the target must be released before it is marked again.
void CellsActionsService::MarkTarget(BubbleStateData& bubble, BoardIndex index) {
    InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr) {
        _log->Error("Can not mark a target index {} is not valid", index.ToString());
        return;
    }
    if (cell->ComingBubble != nullptr) {
        _log->Error(
            "Can not mark a target for cell in index {}, the target is already caught. ComingBubble: {}, "
            "bubble: {}",
            index.ToString(), Describe(*_cells, cell->ComingBubble), Describe(*_cells, &bubble));
        return;
    }
    cell->ComingBubble = &bubble;
}

void CellsActionsService::ReleaseTarget(BubbleStateData& bubble, BoardIndex index) {
    InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr) {
        _log->Error("Can not release a target index {} is not valid", index.ToString());
        return;
    }
    // Only the holder can free the cell; a release by another bubble is ignored without a log, so
    // a late call cannot drop someone else's reservation.
    if (cell->ComingBubble == &bubble) {
        cell->ComingBubble = nullptr;
    }
}

// The flag starts out true, so the first call always rebuilds; later calls cost nothing until
// SetGridDirty is called again.
void CellsActionsService::UpdateBubblesIndexes() {
    if (!_isGridDirty) {
        return;
    }
    // All cells are emptied before any bubble is registered. Clearing them one at a time along
    // with the bubbles would leave stale records in cells that bubbles have left, and could wipe
    // fresh ones.
    for (InGameCellStateBase* cell : _cells->GetCells([](const InGameCellStateBase&) { return true; })) {
        cell->Bubble = nullptr;
    }
    for (BubbleViewBase* bubble : _cellsSetter->Bubbles()) {
        RegisterInGrid(*bubble);
    }
    _isGridDirty = false;
}

// Only switches masks on. Cells that do not match keep the mask they had, so a new selection needs
// DeactivateCellsMask first.
void CellsActionsService::ActivateCellsMask(
    const std::function<bool(const InGameCellStateBase&)>& predicate) {
    for (const auto& column : _cells->Grid()) {
        for (InGameCellViewBase* view : column) {
            if (view != nullptr && predicate(view->State())) {
                view->ToggleMask(true);
            }
        }
    }
}

void CellsActionsService::DeactivateCellsMask() {
    for (const auto& column : _cells->Grid()) {
        for (InGameCellViewBase* view : column) {
            if (view != nullptr) {
                view->ToggleMask(false);
            }
        }
    }
}

// Walks the bubble list, not the cells, so bubbles that are currently recorded in no cell are
// reset as well.
void CellsActionsService::DeactivateAllCandidateToExplodeBubblesIndication() {
    for (BubbleViewBase* bubble : _cellsSetter->Bubbles()) {
        bubble->ToggleCandidateToExplodeIndication(false, PcType::NONE);
    }
}

// An index with no cell or no bubble is passed over silently, so callers may hand in a whole area
// without checking it.
void CellsActionsService::ToggleCandidateToExplodeBubbleIndication(BoardIndex index, bool shouldActivate,
                                                                   PcType activePowerUp) {
    if (BubbleViewBase* bubble = _cells->GetBubble(index)) {
        bubble->ToggleCandidateToExplodeIndication(shouldActivate, activePowerUp);
    }
}

} // namespace quillmoor
