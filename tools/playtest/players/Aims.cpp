/*
 * Turns the current board into a list of shots by sweeping a fan of angles from the loaded
 * bubble's anchor. Each angle is walked out to its last playable point, which is projected to the
 * screen, read back through the game camera and handed to the game's shot calculation; a filter on
 * the validation result then decides which aims stay. Nothing is cached: services are resolved
 * from the two containers on each call, so the aims describe the board, shooter and camera at that
 * moment and should be sampled again once any of them changes.
 */
#include "players/Aims.h"

#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/cameras/GameCamera.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace quillmoor::playtest {

namespace {

/// The fan leaves out the shots along the shooter's own row.
constexpr float LOWEST_ANGLE_DEGREES = 2.0f;
// With a step of 0.5 degrees, the span from 2 to 178 gives 176 / 0.5 = 352 steps, hence 353
// directions with both ends included.
constexpr float HIGHEST_ANGLE_DEGREES = 178.0f;
/// The walk along a direction looks for playable cells in steps of this part of a cell.
constexpr float WALK_STEP_CELLS = 0.25f;

// When both points coincide, `atan2(0, 0)` yields 0 and the result points along +x rather than
// being undefined.
glm::vec3 DirectionTo(glm::vec2 from, glm::vec2 to) {
    // As the shooter turns its barrel: by the angle in degrees, then along the barrel's right axis.
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians), 0.0f};
}

} // namespace

// A point off the grid may have no cell, so null counts as not playable. The shooter's own cells
// are excluded too: a tap there swaps bubbles instead of aiming.
bool AimSampler::IsPlayable(glm::vec2 world) const {
    const auto& cells = _inGame.Resolve<ICellsDataProvider>();
    const InGameCellStateBase* cell = cells.GetCell(cells.PositionToBoardIndex(world));
    return cell != nullptr && !cell->IsOutOfBoard && !cell->IsAssignedToPc;
}

// `direction` must have unit length, since `distance` is in world units. The walk doesn't stop at
// the first unplayable point: a gap in the board is crossed and the last hit wins. On a 9 by 12
// grid it reaches out to 21 cell sizes in quarter-cell steps, about 83 probes.
std::optional<glm::vec2> AimSampler::FarthestPlayablePoint(glm::vec2 origin, glm::vec2 direction) const {
    const auto& cells = _inGame.Resolve<ICellsDataProvider>();
    const BoardIndex size = cells.GridSize();
    const float step = cells.CellSize() * WALK_STEP_CELLS;
    const float reach = cells.CellSize() * static_cast<float>(size.x + size.y);
    std::optional<glm::vec2> farthest;
    for (float distance = step; distance < reach; distance += step) {
        const glm::vec2 point = origin + direction * distance;
        if (IsPlayable(point)) {
            farthest = point;
        }
    }
    return farthest;
}

// Without a camera the result is the screen's origin, a real position, so callers can't tell that
// case from a point projected there.
glm::vec2 AimSampler::ScreenOf(glm::vec2 world) const {
    const quill::Camera* camera = _master.Resolve<IGameCamera>().Camera();
    const glm::vec3 screen =
        camera != nullptr ? camera->WorldToScreenPoint(glm::vec3{world, 0.0f}) : glm::vec3{0.0f};
    return {screen.x, screen.y};
}

std::optional<Aim> AimSampler::AimAt(glm::vec2 world) const {
    const auto& shooter = _inGame.Resolve<IUserShooterManager>();
    const glm::vec2 origin = shooter.PreShotBubblePosition();
    Aim aim;
    aim.screen = ScreenOf(world);
    // The shooter reads the finger back through the camera; aim where it will think the finger is.
    const glm::vec3 back = _master.Resolve<IGameCamera>().ScreenToWorldPoint(glm::vec3{aim.screen, 0.0f});
    aim.world = {back.x, back.y};
    // The test is on the point read back, not on `world`, because the direction and the simulation
    // use the former. A point near a cell's edge can therefore be refused after the round trip.
    // The validation result isn't looked at here; `SampleAims` filters on it.
    if (!IsPlayable(aim.world)) {
        return std::nullopt;
    }
    aim.direction = DirectionTo(origin, aim.world);
    const BubbleStateData* loaded = shooter.PreShotBubble();
    aim.result = _inGame.Resolve<IShotCalculationService>().CalculateShotTargets(
        aim.direction, glm::vec3{origin, 0.0f}, loaded != nullptr ? loaded->ActivePowerUp : PcType::NONE);
    return aim;
}

std::vector<Aim> AimSampler::ValidAims() const {
    return SampleAims([](ShotValidationResults result) { return result == ShotValidationResults::VALID; });
}

std::vector<Aim> AimSampler::LosingAims() const {
    return SampleAims([](ShotValidationResults result) {
        return result == ShotValidationResults::COLLIDING_SHOOTER_AREA ||
               result == ShotValidationResults::TOO_MANY_BOUNCES;
    });
}

std::vector<Aim> AimSampler::SampleAims(bool (*keep)(ShotValidationResults)) const {
    const glm::vec2 origin = _inGame.Resolve<IUserShooterManager>().PreShotBubblePosition();
    std::vector<Aim> aims;
    const int steps = static_cast<int>((HIGHEST_ANGLE_DEGREES - LOWEST_ANGLE_DEGREES) / ANGLE_STEP_DEGREES);
    // Counting whole steps and deriving the angle from the index keeps rounding errors from adding
    // up over the fan. Aims come out by rising angle, from +x round to -x.
    for (int step = 0; step <= steps; ++step) {
        const float angle = LOWEST_ANGLE_DEGREES + static_cast<float>(step) * ANGLE_STEP_DEGREES;
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        const std::optional<glm::vec2> point =
            FarthestPlayablePoint(origin, glm::vec2{std::cos(radians), std::sin(radians)});
        if (!point) {
            continue;
        }
        std::optional<Aim> aim = AimAt(*point);
        if (aim && keep(aim->result.ValidationResults)) {
            aims.push_back(std::move(*aim));
        }
    }
    return aims;
}

// Returns a world point, so it needs `ScreenOf` before it can serve as a pointer position. The
// strict comparison keeps the first of two equally near cells.
std::optional<glm::vec2> AimSampler::SwapPoint() const {
    const auto& cells = _inGame.Resolve<ICellsDataProvider>();
    const glm::vec2 shooter = _inGame.Resolve<IShooterPositionService>().ShooterPosition();
    std::optional<glm::vec2> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const InGameCellStateBase* cell :
         cells.GetCells([](const InGameCellStateBase& c) { return c.IsAssignedToPc; })) {
        const glm::vec2 centre = cells.BoardIndexToPosition(cell->Index);
        if (const float distance = glm::distance(centre, shooter); distance < nearestDistance) {
            nearest = centre;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace quillmoor::playtest
