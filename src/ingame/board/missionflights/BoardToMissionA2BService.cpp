/*
 * Picks the mission element that an exploded bubble or a collected leaf counts for, flies a sprite
 * from the board to it and refreshes that element on landing. Both entry points do nothing outside
 * the PLAYING state or without level data. Elements are known by their index in the level's
 * mission list, which the panel shares.
 */
#include "ingame/board/missionflights/BoardToMissionA2BService.h"

#include <array>

namespace quillmoor {

namespace {
/// A bubble flies to at most one element of each type, in this order.
constexpr std::array BUBBLE_FLIGHT_TYPES{MissionElementType::EXPLODE_KEY_BUBBLE,
                                         MissionElementType::EXPLODE_COLOR, MissionElementType::EXPLODE_ANY};
} // namespace

// One bubble can count for several types: a KEY bubble of the right colour matches a key, a colour
// and an any element, and so can start three flights.
bool BoardToMissionA2BService::CountsFor(const MissionElementData& element, const BubbleStateData& bubble) {
    switch (element.type) {
    case MissionElementType::EXPLODE_COLOR:
        return element.color == bubble.Color;
    case MissionElementType::EXPLODE_KEY_BUBBLE:
        return bubble.Type == BubbleType::KEY;
    case MissionElementType::EXPLODE_ANY:
        return true;
    case MissionElementType::COLLECT_LEAFS:
        return false;
    }
    // Reached only by a type that the cases above do not name.
    return false;
}

void BoardToMissionA2BService::PlayBubbleExplosionToMissionA2B(const BubbleStateData& bubble) {
    if (_inGameState->CurrentStateType() != InGameStateType::PLAYING) {
        return;
    }
    for (const MissionElementType type : BUBBLE_FLIGHT_TYPES) {
        StartElementFlight(bubble, type);
    }
}

void BoardToMissionA2BService::StartElementFlight(const BubbleStateData& bubble, MissionElementType type) {
    const LevelData* level = _levelData->CurrentLevelData();
    if (level == nullptr) {
        return;
    }
    // The last matching element takes the bubble, so an earlier one of the same kind fills up after it.
    int target = -1;
    const auto& elements = level->mission.missionElements;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const int index = static_cast<int>(i);
        // Goes by what the panel shows, which this class refreshes only on landing. Bubbles that
        // explode together can therefore all fly to the same element.
        if (elements[i].type == type && CountsFor(elements[i], bubble) &&
            !_missionPanel->GetIsMissionShownAsCompleted(index)) {
            // No break, so later matches overwrite earlier ones. With EXPLODE_ANY at 0 and 2, the
            // target is 2; once 2 is shown as completed it is 0, and when both are, it stays -1
            // and nothing flies.
            target = index;
        }
    }
    if (target < 0) {
        return;
    }
    Fly(target, glm::vec2{bubble.Position}, _a2bViewSettings->ExplosionToExplodeAnyMissionStartSize,
        _sprites->GetBubbleSprite(bubble.Type, bubble.Color, bubble.BombType));
}

void BoardToMissionA2BService::PlayLeafsCollectionToMissionA2B(glm::vec2 hoverCellPosition) {
    if (_inGameState->CurrentStateType() != InGameStateType::PLAYING) {
        return;
    }
    const LevelData* level = _levelData->CurrentLevelData();
    if (level == nullptr) {
        return;
    }
    const auto& elements = level->mission.missionElements;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].type != MissionElementType::COLLECT_LEAFS) {
            continue;
        }
        const int index = static_cast<int>(i);
        if (!_missionPanel->GetIsMissionShownAsCompleted(index)) {
            Fly(index, hoverCellPosition, _a2bViewSettings->LeafsToMissionStartSize,
                _sprites->LeafMissionItem());
        }
        // The first leaf element decides alone: if it is shown as completed, the leaf does not fly
        // and later leaf elements are not tried.
        return;
    }
}

void BoardToMissionA2BService::Fly(int missionIndex, glm::vec2 from, glm::vec2 size,
                                   const quill::Sprite* sprite) {
    // Read once at the start and passed on as a fixed point. Bubbles and leafs differ here only in
    // start size and sprite; duration and end size are shared, although the settings' names speak
    // of explosions.
    const glm::vec2 to = _missionPanel->GetMissionA2BTargetPosition(missionIndex);
    QoA2BService::A2BData data{
        QoA2BService::A2BTargetRef{std::make_shared<QoA2BService::NonAnimatedA2BTarget>(glm::vec3{to, 0.0f})},
        from, 1, size};
    data.SetShouldJump(true)
        .SetDurationSec(_a2bViewSettings->ExplosionToMissionDurationSeconds)
        .SetTargetSize(_a2bViewSettings->ExplosionToExplodeAnyMissionEndTargetSize)
        .SetSprite(sprite)
        .SetEffectType(QoA2BService::A2BEffectType::BUBBLE_MOVE_FAST);
    (void)_scope.Run(RefreshOnLanding(_missionPanel.Get(), _a2b->PlayAsync(std::move(data)), missionIndex));
}

// Static, with all it needs passed by value, so the coroutine does not touch the service after it
// is suspended. The panel is a plain pointer and has to live as long as the scope that runs the
// task.
quill::Task<> BoardToMissionA2BService::RefreshOnLanding(IMissionPanelView* panel, quill::TaskHandle<> flight,
                                                         int missionIndex) {
    co_await flight;
    panel->UpdateMissionVisualProgress(missionIndex);
}

} // namespace quillmoor
