/*
 * Picks one shot from the aims on offer. Both players first cut the aims down to one per landing
 * cell. The random one then draws among those, while the greedy one reads the unfinished missions
 * once, rates each landing for the loaded bubble and, where a swap is possible, for the next one
 * too, and compares the two best scores. The shot being rated is laid over the board for the match
 * finder rather than placed on it.
 */
#include "players/Players.h"

#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsFinder.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/missions/IMissionDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"

#include <array>

namespace quillmoor::playtest {

namespace {

/// Scores of one landing; a match always beats no match.
constexpr float MATCH_SCORE = 10.0f;
constexpr float BUBBLE_SCORE = 1.0f;
/// What a bubble the missions still need adds on top of its own score.
constexpr float MISSION_BUBBLE_SCORE = 2.0f;
constexpr float KEY_SCORE = 3.0f;
// Comes on top of KEY_SCORE, so a key that a mission still needs is worth 8 in all.
constexpr float MISSION_KEY_SCORE = 5.0f;
constexpr float BOMB_SCORE = 2.0f;
/// Without a match: a same-coloured neighbour builds toward the next one.
constexpr float NEIGHBOUR_SCORE = 0.5f;
/// Higher landings keep bubbles away from the shooter's area.
constexpr float ROW_SCORE = 0.01f;
/// How much better the next bubble must do before the player spends time on a swap.
constexpr float SWAP_MARGIN = 1.0f;

constexpr std::array<BoardIndex, 4> ORTHOGONAL{BoardIndex{1, 0}, BoardIndex{0, 1}, BoardIndex{-1, 0},
                                               BoardIndex{0, -1}};

/// What the level's missions still ask for.
struct Needs {
    std::vector<BubbleColor> colors;
    bool keys = false;
    // Set by an unfinished mission of a type other than colour or key; every colour then counts as
    // needed.
    bool any = false;

    // With no current level all three fields keep their defaults, so no mission bonus is given.
    explicit Needs(quill::Container& inGame) {
        const LevelData* level = inGame.Resolve<ILevelDataProvider>().CurrentLevelData();
        if (level == nullptr) {
            return;
        }
        const auto& missions = inGame.Resolve<IMissionDataProvider>();
        for (std::size_t i = 0; i < level->mission.missionElements.size(); ++i) {
            // Missions are looked up by their position in the level's list, and one with nothing
            // remaining adds no need.
            if (missions.GetRemainingToRichMission(static_cast<int>(i)) <= 0) {
                continue;
            }
            const MissionElementData& element = level->mission.missionElements[i];
            switch (element.type) {
            case MissionElementType::EXPLODE_COLOR:
                colors.push_back(element.color);
                break;
            case MissionElementType::EXPLODE_KEY_BUBBLE:
                keys = true;
                break;
            default:
                any = true;
                break;
            }
        }
    }

    bool NeedsColor(BubbleColor color) const {
        return any || std::find(colors.begin(), colors.end(), color) != colors.end();
    }
};

BoardIndex Step(BoardIndex index, BoardIndex by) {
    return BoardIndex{index.x + by.x, index.y + by.y};
}

// Three matched bubbles of a needed colour landing at y 5 beside one needed key score 10 + 0.05 +
// 3 * (1 + 2) + (3 + 5) = 27.05; with no mission needs the same landing scores 16.05.
float LandingScore(quill::Container& inGame, const Needs& needs, BoardIndex target, BubbleColor color) {
    const auto& cells = inGame.Resolve<ICellsDataProvider>();
    BubbleStateData shot;
    shot.Type = BubbleType::NORMAL;
    shot.Color = color;
    // The override holds a pointer to the local `shot`, which therefore has to outlive the
    // finder's call.
    OverrideBubbles overrides{{target, &shot}};
    std::vector<BoardIndex> toCheck{target};
    const auto groups = inGame.Resolve<IExplosionsFinder>().GetExplosionsByMatch(toCheck, &overrides);
    // Answers for the board as it would be after the landing: the target cell yields the shot, and
    // a cell off the board yields null without being looked up.
    const auto bubbleAt = [&cells, target, &shot](BoardIndex index) -> const BubbleStateData* {
        if (index == target) {
            return &shot;
        }
        return cells.IsIndexValid(index) ? cells.GetBubbleState(index) : nullptr;
    };
    const float height = ROW_SCORE * static_cast<float>(target.y);
    // Only a group that contains the landing cell counts as this shot's match.
    const auto matched =
        std::find_if(groups.begin(), groups.end(), [target](const std::vector<BoardIndex>& group) {
            return std::find(group.begin(), group.end(), target) != group.end();
        });
    // Without a match four same-coloured neighbours give at most 2 plus the height term, and a
    // single neighbour outweighs a height difference of fewer than 50 rows.
    if (matched == groups.end()) {
        float score = height;
        for (const BoardIndex by : ORTHOGONAL) {
            const BubbleStateData* neighbour = bubbleAt(Step(target, by));
            if (neighbour != nullptr && neighbour->Type == BubbleType::NORMAL && neighbour->Color == color) {
                score += NEIGHBOUR_SCORE;
            }
        }
        return score;
    }
    float score = MATCH_SCORE + height;
    // A key or bomb may border several bubbles of the group; remembering its cell lets it score
    // once.
    std::vector<BoardIndex> touched;
    for (const BoardIndex member : *matched) {
        score += BUBBLE_SCORE + (needs.NeedsColor(color) ? MISSION_BUBBLE_SCORE : 0.0f);
        for (const BoardIndex by : ORTHOGONAL) {
            const BoardIndex next = Step(member, by);
            const BubbleStateData* neighbour = bubbleAt(next);
            if (neighbour == nullptr || !neighbour->ShouldExplodeByNeighborExplodes() ||
                std::find(touched.begin(), touched.end(), next) != touched.end()) {
                continue;
            }
            touched.push_back(next);
            // Whatever a neighbouring explosion sets off and is not a key gets the bomb's score.
            score += neighbour->Type == BubbleType::KEY ? KEY_SCORE + (needs.keys ? MISSION_KEY_SCORE : 0.0f)
                                                        : BOMB_SCORE;
        }
    }
    return score;
}

/// One aim per landing cell, the first in the fan's order.
std::vector<const Aim*> DistinctLandings(const std::vector<Aim>& aims) {
    // The pointers lead into `aims`, so the result is usable only while that vector stays alive
    // and unchanged.
    std::vector<const Aim*> distinct;
    for (const Aim& aim : aims) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&aim](const Aim* other) {
            return other->result.FixedTargetIndex == aim.result.FixedTargetIndex;
        });
        if (!seen) {
            distinct.push_back(&aim);
        }
    }
    return distinct;
}

/// Without a colour to match (a power-up), the landing with most bubbles around it.
float CrowdScore(quill::Container& inGame, BoardIndex target) {
    const auto& cells = inGame.Resolve<ICellsDataProvider>();
    // Each occupied neighbour adds 1, so three of them around a landing at y 6 give 3.06.
    float score = ROW_SCORE * static_cast<float>(target.y);
    for (const BoardIndex by : ORTHOGONAL) {
        const BoardIndex next = Step(target, by);
        if (cells.IsIndexValid(next) && cells.GetBubbleState(next) != nullptr) {
            score += BUBBLE_SCORE;
        }
    }
    return score;
}

} // namespace

std::optional<ShotPlan> GreedyPlayer::Choose(const std::vector<Aim>& aims, quill::Container& inGame) {
    const std::vector<const Aim*> landings = DistinctLandings(aims);
    if (landings.empty()) {
        return std::nullopt;
    }
    const auto& shooter = inGame.Resolve<IUserShooterManager>();
    const BubbleStateData* loaded = shooter.PreShotBubble();
    const BubbleStateData* next = shooter.NextShotBubble();
    if (loaded == nullptr) {
        return std::nullopt;
    }
    const Needs needs{inGame};
    // The null check lets the first landing in whatever its score, and the strict comparison keeps
    // the earlier one on a tie. As `landings` is not empty here, the returned aim is never null,
    // which the dereferences below rely on.
    const auto best = [&](const BubbleStateData* bubble) {
        std::pair<float, const Aim*> found{0.0f, nullptr};
        for (const Aim* aim : landings) {
            const BoardIndex target = aim->result.FixedTargetIndex;
            // Colour matching is rated only for a normal bubble without an active power-up; any
            // other is rated by its neighbours.
            const float score = bubble->ActivePowerUp != PcType::NONE || bubble->Type != BubbleType::NORMAL
                                    ? CrowdScore(inGame, target)
                                    : LandingScore(inGame, needs, target, bubble->Color);
            if (found.second == nullptr || score > found.first) {
                found = {score, aim};
            }
        }
        return found;
    };
    const auto withLoaded = best(loaded);
    // Right after a shot the queue names one bubble twice; a power-up is never swapped away.
    const bool canSwap = next != nullptr && next != loaded && loaded->ActivePowerUp == PcType::NONE &&
                         next->ActivePowerUp == PcType::NONE;
    if (canSwap) {
        const auto withNext = best(next);
        // If the loaded bubble's best is 0.08 without a match and the next one's is 13.08 with a
        // match of three, 13.08 > 1.08 and the swap is made; a lead of exactly the margin is not
        // enough.
        if (withNext.first > withLoaded.first + SWAP_MARGIN) {
            // The aims were simulated for the loaded bubble; a normal bubble flies the same path.
            return ShotPlan{*withNext.second, true};
        }
    }
    return ShotPlan{*withLoaded.second, false};
}

std::optional<ShotPlan> RandomPlayer::Choose(const std::vector<Aim>& aims, quill::Container&) {
    const std::vector<const Aim*> landings = DistinctLandings(aims);
    if (landings.empty()) {
        return std::nullopt;
    }
    // The upper bound is inclusive, hence the minus one; the empty case has to return first,
    // because 0 - 1 would wrap round to a huge index.
    std::uniform_int_distribution<std::size_t> pick{0, landings.size() - 1};
    return ShotPlan{*landings[pick(_random)], false};
}

// The seed matters only to the random player; the greedy one draws no random numbers.
std::unique_ptr<Player> MakePlayer(const std::string& name, std::uint64_t seed) {
    if (name == "greedy") {
        return std::make_unique<GreedyPlayer>();
    }
    if (name == "random") {
        return std::make_unique<RandomPlayer>(seed);
    }
    return nullptr;
}

} // namespace quillmoor::playtest
