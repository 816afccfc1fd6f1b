#pragma once

#include "ingame/shooting/IShotCalculationService.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace quill {
class Container;
}

namespace quillmoor::playtest {

/// One way to aim: where the finger goes and what the game's own simulation says the shot does.
struct Aim {
    /// The pointer's position on the screen, from the bottom-left.
    glm::vec2 screen{0.0f};
    /// The board point under it, as the game camera reads the screen position back.
    glm::vec2 world{0.0f};
    /// The barrel's direction toward `world` from the loaded bubble's anchor.
    glm::vec3 direction{0.0f};
    CalculateShotTargetResults result;
};

/// A player's decision for one move.
struct ShotPlan {
    Aim aim;
    /// Swap the loaded and the next bubble with a tap on the shooter before aiming.
    bool swapFirst = false;
};

/// The aims a player can take now: a fan of directions from the loaded bubble's anchor, each pointed at
/// the farthest playable cell along it, simulated by the game.
class AimSampler {
public:
    /// The fan's spacing, in degrees.
    static constexpr float ANGLE_STEP_DEGREES = 0.5f;

    AimSampler(quill::Container& inGame, quill::Container& master) : _inGame(inGame), _master(master) {}

    /// The shots that land on the board (`VALID`).
    std::vector<Aim> ValidAims() const;
    /// The shots the shooter still fires though they cannot land well: those that come to rest in the
    /// shooter's area or need a fourth bounce. When no valid shot is left, a player has only these.
    std::vector<Aim> LosingAims() const;
    /// The aim toward a board point, or nothing when no playable cell lies under it.
    std::optional<Aim> AimAt(glm::vec2 world) const;
    /// The screen point over the middle of a cell.
    glm::vec2 ScreenOf(glm::vec2 world) const;
    /// The middle of the shooter's own cell nearest the shooter, where a tap swaps its bubbles; nothing
    /// when the level has no shooter's cells.
    std::optional<glm::vec2> SwapPoint() const;

private:
    std::vector<Aim> SampleAims(bool (*keep)(ShotValidationResults)) const;
    std::optional<glm::vec2> FarthestPlayablePoint(glm::vec2 origin, glm::vec2 direction) const;
    bool IsPlayable(glm::vec2 world) const;

    quill::Container& _inGame;
    quill::Container& _master;
};

} // namespace quillmoor::playtest
