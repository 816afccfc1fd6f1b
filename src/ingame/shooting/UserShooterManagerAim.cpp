// The shooter's aim: the barrel that follows the finger, the dotted path and the ghost at its end.

#include "core/BoardElementsSpritesProvider.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/shooting/BubblesColorsViewSettings.h"
#include "ingame/shooting/IShotDirectionValidationService.h"
#include "ingame/shooting/PcBehaviourBase.h"
#include "ingame/shooting/UserShooterManager.h"
#include "ingame/shooting/powerups/IExplosionCandidateBubblesIndicationsService.h"
#include "master/shell/cameras/GameCamera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace quillmoor {

namespace {
/// A line shorter than this has no direction.
constexpr float MIN_AIM_LINE_LENGTH = 0.00001f;
constexpr float FULL_TURN_DEGREES = 360.0f;

// Wraps an angle into one turn from 0 up to 360. fmod keeps the sign of its input, so negatives
// get a turn added: 400 gives 40, and -30 gives 330.
float InFullTurn(float degrees) {
    const float turned = std::fmod(degrees, FULL_TURN_DEGREES);
    return turned < 0.0f ? turned + FULL_TURN_DEGREES : turned;
}
} // namespace

// Takes degrees and returns a direction with z at 0: 0 gives (1, 0, 0), and 90 points straight up
// the y axis.
glm::vec3 UserShooterManager::RightAxis(float rotationDegrees) {
    const float radians = glm::radians(rotationDegrees);
    return glm::vec3{std::cos(radians), std::sin(radians), 0.0f};
}

// Adds up the local rotations from the node to the root. The sum isn't wrapped, so a node at 200
// under a parent at 200 yields 400; parent scale plays no part.
float UserShooterManager::WorldRotationDegrees(const quill::Node& node) {
    float degrees = 0.0f;
    for (const quill::Node* at = &node; at != nullptr; at = at->Parent()) {
        degrees += at->LocalRotation();
    }
    return degrees;
}

glm::vec2 UserShooterManager::PointerWorldPosition() const {
    return glm::vec2{_gameCamera->ScreenToWorldPoint(glm::vec3{_input->LastPosition(), 0.0f})};
}

float UserShooterManager::BarrelRotationToward(glm::vec2 target) const {
    const glm::vec3 pivot = _shooterRotation->WorldPosition();
    // atan2 covers all four quadrants and needs no guard for a target straight above the pivot,
    // where x differs by 0 and the angle is 90. A target exactly on the pivot gives 0.
    const float angle = glm::degrees(std::atan2(target.y - pivot.y, target.x - pivot.x));
    return angle - InFullTurn(WorldRotationDegrees(GetNode()));
}

// The node stores only its local rotation, so the parent's world rotation is taken off first: for
// 90 in the world under a parent at 30, the local value is 60.
void UserShooterManager::SetBarrelRotation(float worldRotationDegrees) {
    const quill::Node* parent = _shooterRotation->Parent();
    const float parentRotation = parent != nullptr ? WorldRotationDegrees(*parent) : 0.0f;
    _shooterRotation->SetLocalRotation(worldRotationDegrees - parentRotation);
}

void UserShooterManager::AimToClick() {
    AimTo(PointerWorldPosition());
}

void UserShooterManager::AimTo(glm::vec2 target) {
    // Turn the barrel before placing the bubble. The anchor sits on the pivot, so reading its
    // position first would leave the bubble where the barrel pointed before.
    SetBarrelRotation(BarrelRotationToward(target));
    // The loaded bubble rides on the barrel.
    if (BubbleViewBase* loaded =
            _pcShootingBehaviour != nullptr ? _pcShootingBehaviour->PreShotBubble() : nullptr) {
        loaded->SetPosition(_preShotBubblePosition->WorldPosition());
    }
}

CalculateShotTargetResults UserShooterManager::CalculateShotTarget() const {
    // The direction is worked out afresh from the pointer rather than read from the barrel, so the
    // result doesn't depend on AimToClick having run first. The path starts at the pivot, while
    // the dots start at the loaded bubble's anchor.
    const glm::vec3 direction = RightAxis(BarrelRotationToward(PointerWorldPosition()));
    const BubbleStateData* loaded = PreShotBubble();
    return _shotCalculationService->CalculateShotTargets(direction, _shooterRotation->WorldPosition(),
                                                         loaded != nullptr ? loaded->ActivePowerUp
                                                                           : quillmoor::PcType::NONE);
}

// Redraws the whole aim from the current pointer. The order matters: the last dot position is
// cleared, the pool is freed, the lines are drawn, and only then do the indications and the ghost
// read the position that drawing left behind.
void UserShooterManager::UpdateAimActivation() {
    bool show = false;
    CalculateShotTargetResults result;
    if (_underClick && _shouldAllowShooting) {
        const bool valid = _shotDirectionValidationService->IsMousePositionValidToShoot();
        result = CalculateShotTarget();
        // Both checks must pass: the calculated path has to be valid and so does the pointer's
        // position. Without a touch, or with shooting disallowed, neither runs and `result` stays
        // unused.
        show = result.ValidationResults == ShotValidationResults::VALID && valid;
    }
    _aimPartsContainer->SetActive(show);
    _lastActiveAimPiecePosition.reset();
    if (!show) {
        // The indications service is called on this path too, with no result and no bubble, so it
        // learns that there is no aim to indicate.
        _explosionCandidateBubblesIndicationsService->DrawIndicationOnAiming(
            std::nullopt, std::nullopt, nullptr, glm::vec2{0.0f}, glm::vec3{0.0f});
        return;
    }
    // Frees the dots once for the whole path, not once per line; a reset between the two lines of
    // a bounced aim would wipe the first one.
    ResetAimPiecesPool();
    if (const BubbleStateData* loaded = PreShotBubble()) {
        DrawFullAim(result);
        _explosionCandidateBubblesIndicationsService->DrawIndicationOnAiming(
            result, _lastActiveAimPiecePosition, loaded, PreShotBubblePosition(), ShootingDirection());
        UpdateEndOfAimActivation(result);
    }
}

// Splits the path into at most two lines. With no bounce, one uncapped line runs to the target.
// With three bounces, an uncapped line runs to bounces[0], then up to 3 dots head for bounces[1],
// and the rest isn't drawn.
void UserShooterManager::DrawFullAim(const CalculateShotTargetResults& result) {
    const glm::vec3 anchor = _preShotBubblePosition->WorldPosition();
    const std::vector<glm::vec3>& bounces = result.BouncePositions;
    if (bounces.empty()) {
        DrawAimLine(result.FakeTargetPosition, anchor, std::nullopt);
        return;
    }
    DrawAimLine(bounces[0], anchor, std::nullopt);
    // After the first bounce only a hint of the path is drawn, and nothing after the second.
    DrawAimLine(bounces.size() == 1 ? result.FakeTargetPosition : bounces[1], bounces[0],
                MAX_BOUNCE_AIM_PIECES_AMOUNT);
}

void UserShooterManager::DrawAimLine(glm::vec3 target, glm::vec3 start, std::optional<int> maximum) {
    const glm::vec3 line = target - start;
    const float length = glm::length(line);
    // A line of almost no length gets a zero direction instead of a division by zero.
    const glm::vec3 direction = length > MIN_AIM_LINE_LENGTH ? line / length : glm::vec3{0.0f};

    // Dots stand strictly between the two ends. A length of 1.0 gives ceil(2.5) - 1 = 2 dots, at
    // 0.4 and 0.8. A length of 0 gives -1, so the loop below draws nothing.
    const float dots = std::ceil(length / RAY_PIECES_MARGIN) - 1.0f;
    // Converting an infinite float to int is undefined, hence the separate case.
    int count = std::isinf(dots) ? std::numeric_limits<int>::max() : static_cast<int>(dots);
    if (maximum) {
        count = std::min(count, *maximum);
    }

    // Only dots not in use are candidates, so the second line of a bounced aim can't take dots
    // that the first has just placed.
    std::vector<AimPieceView*> free;
    for (const std::unique_ptr<AimPieceView>& piece : _aimPiecesPool) {
        if (!piece->InUse) {
            free.push_back(piece.get());
        }
    }
    // Because of >=, one dot more than needed is kept: a count of 2 with an empty pool makes 3.
    // The raw pointers survive growth of the pool, since the vector moves its unique_ptrs and not
    // the pieces they own.
    while (count >= static_cast<int>(free.size())) {
        free.push_back(&MakeAimPiece());
    }

    const quill::Sprite* sprite = GetAimPieceSprite();
    const BubbleStateData* loaded = PreShotBubble();
    const bool isFire = loaded != nullptr && loaded->ActivePowerUp == quillmoor::PcType::FIRE;
    bool hidden = false;
    // Starts at 1 because the start point itself gets no dot; dot k therefore uses free[k - 1].
    for (int k = 1; k <= count; ++k) {
        const float along = RAY_PIECES_MARGIN * static_cast<float>(k);
        const glm::vec2 point{start.x + direction.x * along, start.y + direction.y * along};
        // A fire bubble burns through what it meets, so its line stops showing at the first bubble.
        if (isFire && !hidden) {
            const InGameCellStateBase* cell =
                _cellsDataProvider->GetCell(_cellsDataProvider->PositionToBoardIndex(point));
            // A null cell counts as empty, so the line stays visible there.
            hidden = cell != nullptr && cell->Bubble != nullptr;
        }
        if (!hidden) {
            AimPieceView& piece = *free[static_cast<std::size_t>(k - 1)];
            piece.Sprite->GetNode().SetActive(true);
            piece.Sprite->SetSprite(sprite != nullptr ? sprite->name : std::string{});
            piece.Sprite->GetNode().SetWorldPosition(glm::vec3{point, start.z + direction.z * along});
            piece.InUse = true;
        }
        // Recorded for hidden dots as well, so a fire line reports the end of its computed path,
        // not its last visible dot. If the line has no dots, the value from the line before it
        // stays.
        _lastActiveAimPiecePosition = point;
    }
}

AimPieceView& UserShooterManager::MakeAimPiece() {
    quill::Node& node = GetWorld().Instantiate(_props.aimPartTemplate, _aimPartsContainer, &_container);
    auto piece = std::make_unique<AimPieceView>();
    piece->Sprite = node.GetComponentInChildren<quill::SpriteRenderer>(true);
    // Checked before the piece joins the pool, so every pooled piece has a renderer and the other
    // methods use it without a null test.
    if (piece->Sprite == nullptr) {
        throw std::runtime_error("the aim dot template \"" + _props.aimPartTemplate +
                                 "\" has no SpriteRenderer");
    }
    _aimPiecesPool.push_back(std::move(piece));
    return *_aimPiecesPool.back();
}

// Dots are hidden and marked free but never destroyed here, so later redraws reuse them.
void UserShooterManager::ResetAimPiecesPool() {
    for (const std::unique_ptr<AimPieceView>& piece : _aimPiecesPool) {
        piece->Sprite->GetNode().SetActive(false);
        piece->InUse = false;
    }
}

// Needs a loaded bubble, which it reads unchecked; UpdateAimActivation calls it only when there is
// one.
void UserShooterManager::UpdateEndOfAimActivation(const CalculateShotTargetResults& result) {
    const BubbleStateData* loaded = PreShotBubble();
    // The ghost stands only where the drawn line reaches to within a cell of the stop point.
    const bool shown = loaded->ActivePowerUp != quillmoor::PcType::FIRE && _lastActiveAimPiecePosition &&
                       glm::distance(*_lastActiveAimPiecePosition, glm::vec2{result.FakeTargetPosition}) <
                           _cellsDataProvider->CellSize();
    if (_aimEndObject == nullptr) {
        return;
    }
    _aimEndObject->GetNode().SetActive(shown);
    if (shown) {
        // The distance test uses the raw stop point, but the ghost is placed at the position of
        // the board cell chosen for the bubble.
        _aimEndObject->GetNode().SetWorldPosition(
            glm::vec3{_cellsDataProvider->BoardIndexToPosition(result.FixedTargetIndex), 0.0f});
        _aimEndObject->SetColor(_bubblesColorsViewSettings->GetColor(loaded->Color));
    }
}

const quill::Sprite* UserShooterManager::GetAimPieceSprite() const {
    const BubbleStateData* loaded = PreShotBubble();
    if (loaded == nullptr) {
        return nullptr;
    }
    // Without a power-up the dots look like the loaded bubble. With one, the sprite follows the
    // shooter's own character, not the bubble's ActivePowerUp.
    if (loaded->ActivePowerUp == quillmoor::PcType::NONE) {
        return _boardElementsSprites->GetBubbleSprite(loaded->Type, loaded->Color, loaded->BombType);
    }
    return _boardElementsSprites->GetPowerUpAimSprite(_pcType);
}

} // namespace quillmoor
