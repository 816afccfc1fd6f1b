/*
 * Takes bubble views from the pool, starts them and hands them back. The creation methods choose a
 * view class and its set-up data, then go through Create and StartView, so views share one start
 * sequence. A pool that gives no view leads to a null result, which callers have to expect.
 * Spawned bubbles are also announced to the prediction and generator services.
 */
#include "ingame/board/bubbles/BubblesFactory.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"
#include "ingame/board/generators/ISpawnedBubblesGeneratorActionsService.h"

#include <boost/uuid/string_generator.hpp>

namespace quillmoor {

BubblesFactory::BubblesFactory(quill::Node& node, quill::Injector& in)
    : Component(node), _cells(in), _lifeCycle(in), _generators(in), _prediction(in), _spawnedGenerator(in),
      _pool(in), _ids(in), _log(in) {}

boost::uuids::uuid BubblesFactory::NewCreationGuid() {
    // The id text must parse as a UUID, as string_generator throws on text that does not.
    return boost::uuids::string_generator{}(_ids->NewId());
}

void BubblesFactory::StartView(BubbleViewBase& view, const BubbleSetupData& setupData,
                               boost::uuids::uuid creationGuid) {
    // Clears the position and rotation left from the last use; Setup then sets the real position
    // but no rotation.
    view.ZeroView();
    const glm::vec3 position{_cells->BoardIndexToPosition(setupData.startPositionOnGrid), 0.0f};
    view.GetNode().SetActive(true);
    view.Setup(setupData, creationGuid, position, _cells->CellSize());
    // Comes last because it reads the life cycle that Setup has just stored in the state.
    _lifeCycle->SetBubbleLifeCycle(&view, view.StateData().LifeCycle);
}

void BubblesFactory::StartLevel(const std::vector<BubbleSetupData>& bubbles) {
    // One id for the whole batch, so the level's starting bubbles share it. Entries that are
    // neither normal nor key are passed over without a log.
    const boost::uuids::uuid creationGuid = NewCreationGuid();
    for (const BubbleSetupData& setupData : bubbles) {
        if (setupData.type == BubbleType::NORMAL) {
            Create<NormalBubbleView>(setupData, creationGuid);
        } else if (setupData.type == BubbleType::KEY) {
            Create<MissionTargetBubbleView>(setupData, creationGuid);
        }
    }
}

quill::Task<NormalBubbleView*> BubblesFactory::CreateUserShooterBubble() {
    // The state is awaited before a view is requested, so no pooled view is held during the wait.
    const BubbleSetupData setupData = co_await _generators->GenerateUserShooterBubbleState();
    co_return Create<NormalBubbleView>(setupData, NewCreationGuid());
}

NormalBubbleView* BubblesFactory::CreateUserShooterBubble(BubbleColor bubbleColor) {
    return Create<NormalBubbleView>(
        BubbleSetupData{BubbleType::NORMAL, BubbleLifeCycleType::BIRDS, BoardIndex{0, 0}, bubbleColor},
        NewCreationGuid());
}

BubbleViewBase* BubblesFactory::CreateSpawnBubble(BoardIndex index) {
    // Made before the state is generated, because the generator and the view must get the same id.
    const boost::uuids::uuid creationGuid = NewCreationGuid();
    const auto [setupData, landingIndex] = _generators->GenerateSpawnedBubbleState(index, creationGuid);
    BubbleViewBase* view = nullptr;
    if (setupData.type == BubbleType::NORMAL) {
        view = Create<NormalBubbleView>(setupData, creationGuid);
    } else if (setupData.type == BubbleType::KEY) {
        view = Create<MissionTargetBubbleView>(setupData, creationGuid);
    } else {
        // The type is checked before the pool is asked, so an unsupported one takes no view and
        // sends no notice.
        _log->Error("Not familiar with bubble type: {} for spawn", quill::EnumName(setupData.type));
        return nullptr;
    }
    if (view == nullptr) {
        return nullptr;
    }
    // Both services are told after Create, when the state they receive is already filled in. The
    // prediction also gets the landing cell, which can differ from the spawn cell.
    _prediction->NotifyBubbleHasSpawned(index, landingIndex, view->StateData());
    _spawnedGenerator->NotifyBubbleHasSpawned(index, view->StateData());
    return view;
}

BombBubbleViewBase* BubblesFactory::CreateBombBubble(BoardIndex index, BombType bombType) {
    switch (bombType) {
    case BombType::SMALL:
        return CreateBombBubble<SmallBombBubbleView>(index);
    case BombType::MEDUME:
        return CreateBombBubble<MediumBombBubbleView>(index);
    case BombType::LARGE:
        return CreateBombBubble<LargeBombBubbleViewBase>(index);
    case BombType::NA:
        break;
    }
    _log->Error("Not familiar with bomb type: {}", quill::EnumName(bombType));
    return nullptr;
}

PowerUpBubbleViewBase* BubblesFactory::CreateUserShooterPowerUpBubble(PcType pcType) {
    PowerUpBubbleViewBase* view = nullptr;
    switch (pcType) {
    case PcType::FIRE:
        view = CreateUserShooterPowerUpBubble<FireBubbleView>();
        break;
    case PcType::MISSILE:
        // MISSILE is the power-up value that yields the ice view.
        view = CreateUserShooterPowerUpBubble<IceBubbleView>();
        break;
    case PcType::COLOR_DESTROYER:
        view = CreateUserShooterPowerUpBubble<ColorDestroyerBubbleView>();
        break;
    case PcType::NONE:
        _log->Error("Not familiar with PcType type: {}", quill::EnumName(pcType));
        return nullptr;
    }
    if (view != nullptr) {
        // Set after creation, since Setup resets ActivePowerUp to NONE. The life cycle call inside
        // StartView has therefore already run when this value arrives.
        view->StateData().ActivePowerUp = pcType;
    }
    return view;
}

void BubblesFactory::AddBubble(BubbleViewBase& bubble) {
    // Switched off before it goes back to the pool; StartView switches it on again at the next
    // use.
    bubble.GetNode().SetActive(false);
    _pool->AddBackToPool(bubble);
}

} // namespace quillmoor
