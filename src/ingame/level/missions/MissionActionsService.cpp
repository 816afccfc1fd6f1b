/*
 * Turns running totals of explosions and collected leaves into the amounts still to reach.
 * Initialize copies the level's mission and subscribes to both events; each event then leads
 * through UpdateRemainingAmounts and Progress to the list owned by the mission data. Because
 * amounts are derived from totals and not counted down, an extra update does no harm.
 */
#include "ingame/level/missions/MissionActionsService.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace quillmoor {

void MissionActionsService::Initialize() {
    if (const LevelData* level = _levelData->CurrentLevelData()) {
        _levelMission = level->mission;
    }
    // Replacing the subscriptions leaves one of each however often the mission is set up.
    _onExplosion = _explosions->OnExplosion().connect([this](BubbleStateData&) { UpdateRemainingAmounts(); });
    _onLeafCollected = _leafs->OnLeafCollected().connect([this] { UpdateRemainingAmounts(); });
    // Fills the list before the first event, so readers find the full amounts at the start.
    UpdateRemainingAmounts();
}

// The handlers capture this object, so they must not outlive it.
void MissionActionsService::Dispose() {
    _onExplosion.disconnect();
    _onLeafCollected.disconnect();
}

int MissionActionsService::Progress(const MissionElementData& element,
                                    const IExplosionsDataProvider& explosions,
                                    const ICollectableLeafsDataProvider& leafs) {
    switch (element.type) {
    case MissionElementType::EXPLODE_COLOR:
        return explosions.GetExplodedBubblesAmount(element.color);
    case MissionElementType::EXPLODE_KEY_BUBBLE:
        return explosions.GetExplodedKeyBubblesAmount();
    case MissionElementType::EXPLODE_ANY:
        return explosions.TotalExplodedElementsAmount();
    case MissionElementType::COLLECT_LEAFS:
        return leafs.CollectedLeafsAmount();
    }
    throw std::out_of_range(
        fmt::format("mission element type {} has no progress", static_cast<int>(element.type)));
}

void MissionActionsService::UpdateRemainingAmounts() {
    std::vector<int>& remaining = _missionData->RemainingToRichMission();
    const auto& elements = _levelMission.missionElements;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Growing the list on demand keeps index i of the list matched to mission element i.
        if (remaining.size() <= i) {
            remaining.push_back(0);
        }
        // Overshooting is clamped: 10 wanted and 12 reached gives 0, not -2.
        remaining[i] = std::max(elements[i].amount - Progress(elements[i], *_explosionsData, *_leafsData), 0);
    }
}

} // namespace quillmoor
