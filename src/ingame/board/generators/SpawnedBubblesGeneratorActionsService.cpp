/*
 * Picks the type and colour of each bubble that a portal makes, and keeps the history on which
 * those picks depend. Initialize loads the level's colours and key target, GenerateBubbleState
 * decides, and NotifyBubbleHasSpawned records what was made. Deciding leaves the history
 * untouched, so a spawn that is not notified does not count for the key waits or the repeat rules.
 * Key bubbles are limited per portal and over all portals together, while colour repeats are
 * judged per portal.
 */
#include "ingame/board/generators/SpawnedBubblesGeneratorActionsService.h"

#include "engine/content/Record.h"

#include <algorithm>

namespace quillmoor {
namespace {

/// The colour a normal bubble gets in a level that allows none; the level checks refuse such levels.
constexpr BubbleColor COLOR_WITHOUT_ALLOWED_COLORS = BubbleColor::GREEN;

/// Appends `color` once for every whole number i >= 0 below `weight`.
void AppendCopies(std::vector<BubbleColor>& pool, BubbleColor color, float weight) {
    // A fractional weight rounds up: 2.5 gives copies for i = 0, 1 and 2, so three. A weight of 0
    // or less gives none.
    for (int i = 0; static_cast<float>(i) < weight; ++i) {
        pool.push_back(color);
    }
}

} // namespace

SpawnedBubblesGeneratorActionsService::SpawnedBubblesGeneratorActionsService(quill::Injector& in)
    : _prediction(in), _settings(in), _level(in), _cells(in), _missions(in), _random(in), _log(in) {}

// Colours are appended without clearing the list, so this is meant to run once per instance.
// Without a level the list stays empty and the key target stays 0.
void SpawnedBubblesGeneratorActionsService::Initialize() {
    const LevelData* level = _level->CurrentLevelData();
    if (level == nullptr) {
        return;
    }
    std::copy_if(level->AllowedBubbleColors.begin(), level->AllowedBubbleColors.end(),
                 std::back_inserter(_colors), [](BubbleColor color) { return color != BubbleColor::NA; });
    const auto& elements = level->mission.missionElements;
    const auto keyElement =
        std::find_if(elements.begin(), elements.end(), [](const MissionElementData& element) {
            return element.type == MissionElementType::EXPLODE_KEY_BUBBLE;
        });
    if (keyElement != elements.end()) {
        // The setting is used as a fraction, and the cast drops the remainder: 0.25 of 10 keys is
        // 2.5, so the target is 2. A target of 0 stops key bubbles altogether, because
        // ShouldSpawnKeyBubble refuses once the board holds at least the target.
        _flowerAmountToExitOnBoard = static_cast<int>(_settings->FlowersPercentageToBeInBoard *
                                                      static_cast<float>(keyElement->amount));
    }
}

std::pair<BubbleSetupData, BoardIndex>
SpawnedBubblesGeneratorActionsService::GenerateBubbleState(BoardIndex spawnIndex,
                                                           boost::uuids::uuid creationGuid) {
    // The landing cell is needed for key bubbles too, since it is part of the result; for normal
    // ones DrawColor also tests matches there.
    const BoardIndex landing = _prediction->PredictLandingTarget(spawnIndex, true, creationGuid);
    const bool isKey = ShouldSpawnKeyBubble(spawnIndex);
    const BubbleType type = isKey ? BubbleType::KEY : BubbleType::NORMAL;
    const BubbleColor color = isKey ? BubbleColor::NA : DrawColor(spawnIndex, landing);
    // The record lies one row above the portal, whereas the history is kept under the portal's own
    // index.
    return {BubbleSetupData{type, BubbleLifeCycleType::SPAWNING, spawnIndex + BoardIndex::Up, color},
            landing};
}

void SpawnedBubblesGeneratorActionsService::NotifyBubbleHasSpawned(BoardIndex spawnIndex,
                                                                   const BubbleStateData& state) {
    PortalHistory& history = History(spawnIndex);
    // Only normal bubbles add a colour, so a key bubble does not break a run: red, key, red still
    // counts as red twice in a row.
    if (state.Type == BubbleType::NORMAL) {
        history.colors.push_back(state.Color);
    }
    history.types.push_back(state.Type);
    _spawnedTypes.push_back(state.Type);
}

const SpawnedBubblesGeneratorActionsService::PortalHistory*
SpawnedBubblesGeneratorActionsService::FindHistory(BoardIndex portal) const {
    const auto found =
        std::find_if(_spawnedPerPortal.begin(), _spawnedPerPortal.end(),
                     [portal](const PortalHistory& history) { return history.portal == portal; });
    return found != _spawnedPerPortal.end() ? &*found : nullptr;
}

// Adds an empty entry on a portal's first use. That may move the whole list in memory, so
// references and pointers from here or from FindHistory must not be kept across a call with a new
// portal.
SpawnedBubblesGeneratorActionsService::PortalHistory&
SpawnedBubblesGeneratorActionsService::History(BoardIndex portal) {
    const auto found =
        std::find_if(_spawnedPerPortal.begin(), _spawnedPerPortal.end(),
                     [portal](const PortalHistory& history) { return history.portal == portal; });
    return found != _spawnedPerPortal.end() ? *found
                                            : _spawnedPerPortal.emplace_back(PortalHistory{portal, {}, {}});
}

bool SpawnedBubblesGeneratorActionsService::ShouldSpawnKeyBubble(BoardIndex portal) const {
    const LevelData* level = _level->CurrentLevelData();
    if (level == nullptr) {
        return false;
    }
    // The remaining amount comes from the last key element, the key target from the first.
    const auto& elements = level->mission.missionElements;
    const auto lastKeyElement =
        std::find_if(elements.rbegin(), elements.rend(), [](const MissionElementData& element) {
            return element.type == MissionElementType::EXPLODE_KEY_BUBBLE;
        });
    if (lastKeyElement == elements.rend()) {
        return false;
    }
    // `base()` points one past the element found, hence the - 1. With the elements colour, key,
    // colour it stands at 2, and the mission index is 1.
    const int missionIndex = static_cast<int>(std::distance(elements.begin(), lastKeyElement.base()) - 1);
    const int keysOnBoard = static_cast<int>(
        _cells->GetBubblesStates([](const BubbleStateData& bubble) { return bubble.Type == BubbleType::KEY; })
            .size());
    // Keys already on the board count towards the mission: with 3 remaining and 3 on the board, no
    // more are made.
    if (_missions->GetRemainingToRichMission(missionIndex) - keysOnBoard <= 0 ||
        keysOnBoard >= _flowerAmountToExitOnBoard) {
        return false;
    }
    // The distance is the number of bubbles made since the last key by all portals together. After
    // key, normal, normal it is 2, so a wait of 3 still refuses. If no key was made yet it is the
    // full count, so the wait also holds at the start.
    const auto lastKey = std::find(_spawnedTypes.rbegin(), _spawnedTypes.rend(), BubbleType::KEY);
    if (std::distance(_spawnedTypes.rbegin(), lastKey) < _settings->BubblesToWaitBeforeSpawnFlower) {
        return false;
    }
    const PortalHistory* history = FindHistory(portal);
    if (history == nullptr) {
        return true;
    }
    // Limits the look back to what the portal has made, so the iterator below cannot run past the
    // start. A setting of 0 or less leaves an empty range, which allows the key.
    const auto recent = std::min<std::ptrdiff_t>(
        std::ssize(history->types), std::max(0, _settings->BubblesToWaitBeforeSpawnFlowerFromTheSameIndex));
    return std::find(history->types.end() - recent, history->types.end(), BubbleType::KEY) ==
           history->types.end();
}

std::vector<BubbleColor> SpawnedBubblesGeneratorActionsService::ColorsPool() const {
    // Starts with one copy of each allowed colour, so the commonest one can still be drawn.
    std::vector<BubbleColor> pool = _colors;

    // Colours that are rare on the board get more copies; the commonest gets none.
    std::vector<BubbleColor> present;
    for (const BubbleStateData* bubble :
         _cells->GetBubblesStates([](const BubbleStateData&) { return true; })) {
        if (bubble->Color != BubbleColor::NA) {
            present.push_back(bubble->Color);
        }
    }
    // An absent colour enters with a count of 1, the same as a colour with a single bubble on the
    // board.
    for (const BubbleColor color : _colors) {
        if (std::find(present.begin(), present.end(), color) == present.end()) {
            present.push_back(color);
        }
    }
    std::vector<std::pair<BubbleColor, int>> groups;
    for (const BubbleColor color : present) {
        const auto group =
            std::find_if(groups.begin(), groups.end(), [color](const auto& g) { return g.first == color; });
        if (group != groups.end()) {
            ++group->second;
        } else {
            groups.emplace_back(color, 1);
        }
    }
    if (!groups.empty()) {
        const auto [fewest, most] = std::minmax_element(
            groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        const int min = fewest->second;
        const int max = most->second;
        // Counts of 1, 3 and 5 give shares of 0, 0.5 and 1; with a multiplier of 4 they add 4, 2
        // and 0 copies. If all counts are equal, each share is 0 and each colour gets the full
        // number.
        for (const auto& [color, size] : groups) {
            const float share =
                min == max
                    ? 0.0f
                    : std::clamp(static_cast<float>(size - min) / static_cast<float>(max - min), 0.0f, 1.0f);
            AppendCopies(pool, color, (1.0f - share) * _settings->MissingWeightMultiplier);
        }
    }

    if (const LevelData* level = _level->CurrentLevelData()) {
        for (const MissionElementData& element : level->mission.missionElements) {
            if (element.type == MissionElementType::EXPLODE_COLOR && element.color != BubbleColor::NA) {
                // The weight is added per mission element, so two elements of one colour add it
                // twice. The amount still missing plays no part.
                AppendCopies(pool, element.color, _settings->SpawnMissionBubbleWeight);
            }
        }
    }
    return pool;
}

bool SpawnedBubblesGeneratorActionsService::MayRepeatColor() {
    // The upper bound is exclusive, as the indexing in DrawColor relies on, so a setting of 4
    // allows a repeat for one of four possible results.
    return _random->Range(0, _settings->AllowSameColorFromSamePortalEachSpawnsChances) == 0;
}

BubbleColor SpawnedBubblesGeneratorActionsService::DrawColor(BoardIndex portal, BoardIndex landing) {
    if (_colors.empty()) {
        _log->Error("The level allows no bubble colour; the portal at {} makes {}", portal,
                    quill::EnumName(COLOR_WITHOUT_ALLOWED_COLORS));
        return COLOR_WITHOUT_ALLOWED_COLORS;
    }
    std::vector<BubbleColor> pool = ColorsPool();
    const PortalHistory* history = FindHistory(portal);
    const std::vector<BubbleColor> noColors;
    const std::vector<BubbleColor>& made = history != nullptr ? history->colors : noColors;

    // Each refused colour loses all its copies, so no colour is tried twice and the number of
    // allowed colours is enough as a limit.
    for (std::size_t attempt = 0; attempt < _colors.size() && !pool.empty(); ++attempt) {
        const BubbleColor color =
            pool[static_cast<std::size_t>(_random->Range(0, static_cast<int>(pool.size())))];
        const bool madeTwiceInARow =
            made.size() >= 2 && made.back() == color && made[made.size() - 2] == color;
        // The repeat chance is drawn only when the portal's last bubble had this colour.
        const bool mayUse = !madeTwiceInARow && (made.empty() || made.back() != color || MayRepeatColor());
        if (mayUse && !_prediction->WouldCauseMatch(color, landing).Would) {
            return color;
        }
        std::erase(pool, color);
    }
    // Every try was refused, for instance when the only allowed colour was just made twice. The
    // portal must still make something, so this draws evenly from the allowed colours and ignores
    // the repeat and match rules.
    return _colors[static_cast<std::size_t>(_random->Range(0, static_cast<int>(_colors.size())))];
}

} // namespace quillmoor
