#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/BubblesPoolService.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"

#include <boost/uuid/uuid.hpp>

namespace quill {
class IdSource;
class Log;
} // namespace quill

namespace quillmoor {

class ICellsDataProvider;
class IBubbleStatesGeneratorActionService;
class IFallingBubblesPredictionService;
class ISpawnedBubblesGeneratorActionsService;

/// Makes every bubble view of a level from the pool and starts it in its life cycle; takes back
/// the views that leave play.
class BubblesFactory final : public quill::Component, public IBubblesFactory {
public:
    BubblesFactory(quill::Node& node, quill::Injector& in);

    void StartLevel(const std::vector<BubbleSetupData>& bubbles) override;
    quill::Task<NormalBubbleView*> CreateUserShooterBubble() override;
    NormalBubbleView* CreateUserShooterBubble(BubbleColor bubbleColor) override;
    BubbleViewBase* CreateSpawnBubble(BoardIndex index) override;
    BombBubbleViewBase* CreateBombBubble(BoardIndex index, BombType bombType) override;
    PowerUpBubbleViewBase* CreateUserShooterPowerUpBubble(PcType pcType) override;
    /// Deactivates the view and returns it to the pool.
    void AddBubble(BubbleViewBase& bubble) override;

    /// A bomb of one view class at a cell, on the board.
    template <class TBomb>
    TBomb* CreateBombBubble(BoardIndex index) {
        return Create<TBomb>(
            BubbleSetupData{BubbleType::BOMB, BubbleLifeCycleType::BOARD, index, BubbleColor::NA},
            NewCreationGuid());
    }
    /// A power-up shooter bubble of one view class; its power-up is the caller's to set.
    template <class TPowerUp>
    TPowerUp* CreateUserShooterPowerUpBubble() {
        return Create<TPowerUp>(BubbleSetupData{BubbleType::NORMAL, BubbleLifeCycleType::BIRDS,
                                                BoardIndex{0, 0}, BubbleColor::NA},
                                NewCreationGuid());
    }

private:
    template <class TView>
    TView* Create(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid) {
        TView* view = _pool->GetBubbleView<TView>();
        if (view != nullptr) {
            StartView(*view, setupData, creationGuid);
        }
        return view;
    }
    void StartView(BubbleViewBase& view, const BubbleSetupData& setupData, boost::uuids::uuid creationGuid);
    boost::uuids::uuid NewCreationGuid();

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IBubblesLifeCycleManager> _lifeCycle;
    quill::Injected<IBubbleStatesGeneratorActionService> _generators;
    quill::Injected<IFallingBubblesPredictionService> _prediction;
    quill::Injected<ISpawnedBubblesGeneratorActionsService> _spawnedGenerator;
    quill::Injected<BubblesPoolService> _pool;
    quill::Injected<quill::IdSource> _ids;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
