/*
 * Chooses the colour of the next shooter bubble by a weighted random draw. `DrawColor` either
 * takes the tutorial's fixed colour or waits, then passes one `WeightedDictionary` through the
 * helpers, which add weight for possible matches, colour missions and key bubbles in turn. Match
 * weights must go in first, because the colour mission weight depends on whether a colour has any
 * weight yet. Weight is added only to colours that `OptionalColors` returns, so a colour just
 * handed out twice in a row gets none.
 */
#include "ingame/board/generators/GenerateNewUserBubbleStateCommand.h"

#include "engine/content/Record.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <algorithm>

#include <fmt/format.h>

namespace quillmoor {

namespace {

bool Contains(const std::vector<BubbleColor>& colors, BubbleColor color) {
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

bool IsBusy(const BubbleStateData& bubble) {
    return bubble.IsExploding || bubble.IsMoving || bubble.IsDuringBombCreating;
}

/// The order in which the chances are logged.
constexpr BubbleColor LOGGED_COLORS[] = {BubbleColor::PINK,   BubbleColor::BLUE,   BubbleColor::YELLOW,
                                         BubbleColor::ORANGE, BubbleColor::PURPLE, BubbleColor::GREEN};

} // namespace

quill::Task<BubbleSetupData> GenerateNewUserBubbleStateCommand::ExecuteAsync() {
    // This reference is held across the wait in `DrawColor`, so the current level's data has to
    // stay in place until the draw is done.
    const LevelMissionData& mission = _level->CurrentLevelData()->mission;
    const BubbleColor color = co_await DrawColor(mission);
    co_return BubbleSetupData{BubbleType::NORMAL, BubbleLifeCycleType::BIRDS, BoardIndex::Zero, color};
}

quill::Task<BubbleColor> GenerateNewUserBubbleStateCommand::DrawColor(const LevelMissionData& mission) {
    // The first two bubbles of the drag-and-shoot lesson carry the colour its first mission asks for; a
    // first mission that names no colour (flowers, leafs, any bubble) forces none.
    if (_tutorials->ActiveTutorial() == TutorialType::DRAG_AND_SHOOT && _moves->MovesCount() == 0 &&
        !mission.missionElements.empty() &&
        mission.missionElements[0].type == MissionElementType::EXPLODE_COLOR) {
        co_return mission.missionElements[0].color;
    }
    // The weights read the board of a later frame, once a starting chain reaction has begun.
    co_await quill::DelaySeconds(_settings->WaitUntilChainReactionStartSecs);

    // Read after the wait, so the given colours, like the board, are those of the later frame.
    const std::vector<BubbleColor> optional = OptionalColors();
    WeightedDictionary<BubbleColor> weights;
    const auto targets = _shots->AvailableShotsTargets();
    // Weights add up over the targets, so a colour that matches in more places becomes likelier.
    for (const BoardIndex target : *targets) {
        AddMatchWeights(target, optional, weights);
    }
    const float progress = Progress(mission);
    for (std::size_t i = 0; i < mission.missionElements.size(); ++i) {
        const MissionElementData& element = mission.missionElements[i];
        if (_missions->IsMissionCompleted(static_cast<int>(i))) {
            continue;
        }
        if (element.type == MissionElementType::EXPLODE_COLOR) {
            AddColorMissionWeight(element.color, progress, optional, weights);
        } else if (element.type == MissionElementType::EXPLODE_KEY_BUBBLE) {
            AddKeyWeights(progress, optional, weights);
        }
    }
    if (const BubbleStateData* loaded = _shooter->PreShotBubble()) {
        const BubbleColor existing = loaded->Color;
        weights.ReduceWeight(existing, _settings->SameAsExistingBubbleWeightToReduce);
        _log->Info("Reduced {} weight from {} since is existingBubbleColor",
                   _settings->SameAsExistingBubbleWeightToReduce, quill::EnumName(existing));
    }
    _log->Info("Added 1 weight for all optional colors");
    // Must come after the mission weights: `AddColorMissionWeight` takes any share of the weights
    // as a sign of a possible match, so adding this 1 earlier would switch off the no-match
    // multiplier for the optional colours. It also brings colours that no rule favoured into the
    // draw.
    for (const BubbleColor color : optional) {
        weights.AddWeight(color, 1.0f);
    }
    const BubbleColor drawn = weights.GetRandomByWeight(*_random, *_log);

    std::string chances;
    for (const BubbleColor color : LOGGED_COLORS) {
        chances += fmt::format("{}: {} %", quill::EnumName(color), weights.GetPercentagesToGet(color));
    }
    _log->Info(chances);
    co_return drawn;
}

// The share of the level's moves already made, held between 0 and 1: 10 moves of 40 give 0.25.
// With infinite moves there is no end to approach, so the factors built from it stay at their
// minimum.
float GenerateNewUserBubbleStateCommand::Progress(const LevelMissionData& mission) const {
    if (_moves->HasInfinityMoves()) {
        return 0.0f;
    }
    const float progress = static_cast<float>(_moves->MovesCount()) / static_cast<float>(mission.movesCount);
    return std::clamp(progress, 0.0f, 1.0f);
}

// Goes in a straight line from minimum to maximum and cuts off the fraction: from 1 to 4 at
// progress 0.5 gives 2.5, so 2. A result between 0 and 1 becomes 0, and the weight built from it
// is then 0 as well.
int GenerateNewUserBubbleStateCommand::Factor(float minimum, float maximum, float progress) const {
    return static_cast<int>(minimum + progress * (maximum - minimum));
}

std::vector<BubbleColor> GenerateNewUserBubbleStateCommand::OptionalColors() const {
    const std::vector<BubbleColor>& given = _shooterData->ReadonlyGivenUserShooterColors();
    std::vector<BubbleColor> optional;
    for (const BubbleColor color : _level->CurrentLevelData()->AllowedBubbleColors) {
        // Only the two newest entries, at the end of the list, matter: after BLUE, BLUE blue is
        // left out, while after BLUE, PINK both stay.
        const bool handedTwice =
            given.size() >= 2 && given[given.size() - 1] == color && given[given.size() - 2] == color;
        if (!handedTwice) {
            optional.push_back(color);
        }
    }
    return optional;
}

// Favours colours that would match if shot into the target, in two passes whose weights add up.
// With a multiplier of 5, two idle normal blue neighbours give blue 5, and if one of them also
// touches another idle blue bubble, the second pass adds 5 more.
void GenerateNewUserBubbleStateCommand::AddMatchWeights(BoardIndex target,
                                                        const std::vector<BubbleColor>& optional,
                                                        WeightedDictionary<BubbleColor>& weights) {
    const glm::vec2 centre = _cells->BoardIndexToPosition(target);
    const std::vector<BubbleStateData*> neighbours =
        _cells->GetNeighborsBubblesStates({centre.x, centre.y, 0.0f});
    const auto match = static_cast<float>(_settings->MatchableWeightMultiplier);

    // Stairs: two neighbours of one colour beside the target.
    std::vector<BubbleColor> seen;
    std::vector<BubbleColor> weighted;
    for (const BubbleStateData* neighbour : neighbours) {
        const BubbleColor color = neighbour->Color;
        if (!Contains(optional, color)) {
            continue;
        }
        if (!Contains(seen, color)) {
            seen.push_back(color);
            continue;
        }
        // `weighted` allows this pass one weight per colour and target, so three blue neighbours
        // count no more than two.
        if (IsBusy(*neighbour) || neighbour->Type != BubbleType::NORMAL || Contains(weighted, color)) {
            continue;
        }
        weighted.push_back(color);
        weights.AddWeight(color, match);
        _log->Info("Added {} weight to {} since match possible in {}", match, quill::EnumName(color),
                   target.ToString());
    }

    // Indirect: a neighbour that itself touches a bubble of its colour.
    std::vector<const BubbleStateData*> counted;
    for (const BubbleStateData* neighbour : neighbours) {
        const BubbleColor color = neighbour->Color;
        const auto isCounted = [&counted](const BubbleStateData* bubble) {
            return std::find(counted.begin(), counted.end(), bubble) != counted.end();
        };
        if (!Contains(optional, color) || neighbour->Type != BubbleType::NORMAL || IsBusy(*neighbour) ||
            isCounted(neighbour)) {
            continue;
        }
        const BubbleStateData* partner = nullptr;
        for (const BubbleStateData* next : _cells->GetNeighborsBubblesStates(neighbour->Position)) {
            if (next->Color == color) {
                partner = next;
                break;
            }
        }
        // A partner that has already scored as a neighbour stands for the same pair, so two
        // neighbours that touch each other score once.
        if (partner == nullptr || IsBusy(*partner) || isCounted(partner)) {
            continue;
        }
        counted.push_back(neighbour);
        weights.AddWeight(color, match);
        _log->Info("Added {} weight to {} since match possible in {}", match, quill::EnumName(color),
                   target.ToString());
    }
}

// Multiplies three factors: progress through the level, how long the colour has been waiting, and
// whether it lacks weight so far. Factors of 2, 3 and 1 add a weight of 6.
void GenerateNewUserBubbleStateCommand::AddColorMissionWeight(BubbleColor color, float progress,
                                                              const std::vector<BubbleColor>& optional,
                                                              WeightedDictionary<BubbleColor>& weights) {
    if (color == BubbleColor::NA || !Contains(optional, color)) {
        return;
    }
    const int moveFactor = Factor(_settings->MinUserMoveColorMissionWeightMultiplier,
                                  _settings->MaxUserMoveColorMissionWeightMultiplier, progress);
    const std::vector<BubbleColor>& given = _shooterData->ReadonlyGivenUserShooterColors();
    // Searching from the newest entry counts the bubbles handed out since this colour: 0 if it was
    // the last one, the whole list's length if it was never given. After BLUE, PINK, PINK blue
    // gets 2, which a multiplier of 1.5 turns into 3. The floor of 1 keeps a colour just given
    // from losing its mission weight altogether.
    const auto last = std::find(given.rbegin(), given.rend(), color);
    const auto sinceLastGiven = static_cast<float>(std::distance(given.rbegin(), last));
    const float waitingFactor =
        std::max(_settings->NonGivenMissionColorMovesMultiplier * sinceLastGiven, 1.0f);
    // Weight from missions handled earlier in the loop counts here as well as weight from matches.
    const float noMatchFactor =
        weights.GetPercentagesToGet(color) > 0.0f ? 1.0f : _settings->NoMatchMissionColorWeightMultiplier;
    weights.AddWeight(color, waitingFactor * static_cast<float>(moveFactor) * noMatchFactor);
    _log->Info("Added {} weight to {} since is mission color. multipliedMoveFactor: {}, "
               "multipliedNonGivenColorFactor: {}, noMatchMissionColorWeightMultiplier: {}",
               waitingFactor * static_cast<float>(moveFactor) * noMatchFactor, quill::EnumName(color),
               moveFactor, waitingFactor, noMatchFactor);
}

// For each resting key that no shot can reach, favours the colours of reachable bubbles beside it
// and, only if there are none, of those in the column below it. Weights add up over the keys, so a
// bubble beside two such keys counts twice.
void GenerateNewUserBubbleStateCommand::AddKeyWeights(float progress,
                                                      const std::vector<BubbleColor>& optional,
                                                      WeightedDictionary<BubbleColor>& weights) {
    const auto neighbourWeight =
        static_cast<float>(Factor(_settings->MinUserMoveKeyBubbleNeighborsWeightMultiplier,
                                  _settings->MaxUserMoveKeyBubbleNeighborsWeightMultiplier, progress));
    const auto belowWeight =
        static_cast<float>(Factor(_settings->MinUserMoveBelowKeyBubbleWeightMultiplier,
                                  _settings->MaxUserMoveBelowKeyBubbleWeightMultiplier, progress));
    const auto keys = _cells->GetBubblesStates([](const BubbleStateData& bubble) {
        return bubble.Type == BubbleType::KEY && !bubble.IsMoving && !bubble.IsExploding;
    });
    for (const BubbleStateData* key : keys) {
        const BoardIndex keyIndex = _cells->GetBubbleIndex(*key);
        if (_shots->CanUserShootToNearByIndex(keyIndex)) {
            continue;
        }
        bool reachableNeighbour = false;
        for (const BubbleStateData* neighbour : _cells->GetNeighborsBubblesStates(key->Position)) {
            if (neighbour->IsMoving || neighbour->IsExploding ||
                !_shots->CanUserShootToNearByIndex(_cells->GetBubbleIndex(*neighbour))) {
                continue;
            }
            // Set before the colour test, so a reachable neighbour whose colour is not on offer
            // still keeps the column search from running.
            reachableNeighbour = true;
            if (Contains(optional, neighbour->Color)) {
                weights.AddWeight(neighbour->Color, neighbourWeight);
                _log->Info("Added {} weight to {} since is near by flower: {}", neighbourWeight,
                           quill::EnumName(neighbour->Color), keyIndex.ToString());
            }
        }
        if (reachableNeighbour) {
            continue;
        }
        // Goes down towards row 0 and ends at the first gap or the first bubble that is moving or
        // exploding; a bubble that merely cannot be reached is passed over. Each reachable bubble
        // adds its own weight, so two blue ones give blue `belowWeight` twice.
        for (BoardIndex below = keyIndex + BoardIndex::Down; below.y >= 0; below = below + BoardIndex::Down) {
            const BubbleStateData* bubble = _cells->GetBubbleState(below);
            if (bubble == nullptr || bubble->IsMoving || bubble->IsExploding) {
                break;
            }
            if (Contains(optional, bubble->Color) && _shots->CanUserShootToNearByIndex(below)) {
                weights.AddWeight(bubble->Color, belowWeight);
                _log->Info("Added {} weight to {} since is down of column of flower: {}", belowWeight,
                           quill::EnumName(bubble->Color), keyIndex.ToString());
            }
        }
    }
}

} // namespace quillmoor
