#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"

#include <boost/describe.hpp>
#include <string>

namespace quill {
class Node;
}

namespace quillmoor {

class CellsViewsTemplatesSettings;
class IBoardToMissionA2BService;
class ICollectableLeafsActionsService;
class IInGameLayoutManager;
class InGameCellViewBase;

/// The in-game scene's board register: builds the cells of a level and keeps which bubble stands in
/// which cell and which cell a falling bubble has reserved.
class CellsActionsService final : public quill::Component, public ICellsActionsService {
public:
    struct Props {
        std::string cellsContainer;        // parent of the cell views, below this object; "" for this one
        std::string bubblesBoardContainer; // parent of the board bubbles, below this object; "" for this one
    };
    BOOST_DESCRIBE_CLASS(Props, (), (cellsContainer, bubblesBoardContainer), (), ())

    CellsActionsService(quill::Node& node, quill::Injector& in);
    void Configure(const Props& props) { _props = props; }

    void Init(const LevelData& levelData) override;
    void ResetParams() override;
    void RemoveBubble(BubbleViewBase& bubble) override;
    void SetGridDirty() override { _isGridDirty = true; }
    void MarkTarget(BubbleStateData& bubble, BoardIndex index) override;
    void ReleaseTarget(BubbleStateData& bubble, BoardIndex index) override;
    void UpdateBubblesIndexes() override;
    void ActivateCellsMask(const std::function<bool(const InGameCellStateBase&)>& predicate) override;
    void DeactivateAllCandidateToExplodeBubblesIndication() override;
    void ToggleCandidateToExplodeBubbleIndication(BoardIndex index, bool shouldActivate,
                                                  PcType activePowerUp) override;
    void DeactivateCellsMask() override;
    void AddBubble(BubbleViewBase& bubble) override;

private:
    quill::Node* ContainerAt(const std::string& path) const;
    InGameCellViewBase* ViewAt(BoardIndex index) const;
    void RegisterInGrid(BubbleViewBase& bubble);
    void RunHoverCheck(BoardIndex index, BubbleStateData& bubble);
    static void InitCellState(InGameCellStateBase& state, const CellSetupState& setup, BoardIndex gridSize);

    quill::Injector& _container; // the scene's container, which injects the cell views it makes
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<ICellsDataSetter> _cellsSetter;
    quill::Injected<IInGameLayoutManager> _layout;
    quill::Injected<CellsViewsTemplatesSettings> _templates;
    quill::Injected<ICollectableLeafsActionsService> _leafs;
    quill::Injected<IBoardToMissionA2BService> _missionFlights;
    quill::Injected<quill::Log> _log;
    Props _props;
    bool _isGridDirty = true;
};

} // namespace quillmoor
