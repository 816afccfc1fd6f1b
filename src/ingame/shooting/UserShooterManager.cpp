/*
 * Turns touch types into aiming, shooting and swapping, and hands the actual work to the behaviour
 * chosen for the power character. Awake resolves the scene parts, then Init picks the behaviour,
 * places the shooter and starts the behaviour's own set-up; until Init the state queries answer
 * false or null. Touches are filtered by two permissions set from outside, one for shooting and
 * one for swapping. A flag remembered between touches links a release to the aim that came before
 * it.
 */
#include "ingame/shooting/UserShooterManager.h"

#include "core/BoardElementsSpritesProvider.h"
#include "engine/animation/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/shooting/BubblesColorsViewSettings.h"
#include "ingame/shooting/IPcShootingBehavioursProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/IShotDirectionValidationService.h"
#include "ingame/shooting/PcBehaviourBase.h"
#include "ingame/shooting/powerbar/IPcPowerUpRewardService.h"
#include "ingame/shooting/powerups/IExplosionCandidateBubblesIndicationsService.h"
#include "master/shell/cameras/GameCamera.h"

namespace quillmoor {

namespace {
/// The idle arrows pop back in from this share of their size.
constexpr float ARROWS_APPEAR_FROM_SCALE = 0.6f;
constexpr float ARROWS_APPEAR_SECS = 0.22f;
/// Where the barrel points on a level that opens without a bubble on the board: straight up.
constexpr float EMPTY_BOARD_BARREL_ROTATION_DEGREES = 90.0f;
} // namespace

UserShooterManager::UserShooterManager(quill::Node& node, quill::Injector& in)
    : Component(node), _container(in), _cellsDataProvider(in), _gameCamera(in),
      _shotDirectionValidationService(in), _shooterPositionService(in), _pcShootingBehavioursProvider(in),
      _shotCalculationService(in), _pcPowerUpRewardService(in),
      _explosionCandidateBubblesIndicationsService(in), _bubblesColorsViewSettings(in),
      _boardElementsSprites(in), _input(in), _tweens(in), _bombsCreationTutorial(in) {}

UserShooterManager::~UserShooterManager() = default;

// An empty path means the shooter's own node. A path that finds nothing is logged and gives null.
quill::Node* UserShooterManager::Part(const std::string& path) const {
    quill::Node* part = path.empty() ? &GetNode() : GetNode().Find(path);
    if (part == nullptr) {
        GetWorld().GetLog().Error("UserShooterManager on {}: no part at \"{}\"", GetNode().Name(), path);
    }
    return part;
}

void UserShooterManager::Awake() {
    _shooterRotation = Part(_props.shooterRotation);
    _boardColliderPosition = Part(_props.boardColliderPosition);
    _bubbleContainer = Part(_props.bubbleContainer);
    _preShotBubblePosition = Part(_props.preShotBubblePosition);
    _nextBubblePosition = Part(_props.nextBubblePosition);
    _arrowsAnimation = Part(_props.arrowsAnimation);
    _aimPartsContainer = Part(_props.aimPartsContainer);
    if (quill::Node* aimEnd = Part(_props.aimEndObject)) {
        _aimEndObject = aimEnd->GetComponent<quill::SpriteRenderer>();
    }
    if (_arrowsAnimation != nullptr) {
        // The full scale has to be read before any pop-in tween changes it, since ToggleArrows
        // uses it both as the target and to work out the starting size.
        _arrowsScale = _arrowsAnimation->LocalScale();
        // Starting hidden makes the first ToggleArrows(true) a real change, which plays the
        // pop-in; on arrows already active it would return at once.
        _arrowsAnimation->SetActive(false);
    }
    if (_aimPartsContainer != nullptr) {
        _aimPartsContainer->SetActive(false);
    }
}

bool UserShooterManager::IsDuringShooting() const {
    return _pcShootingBehaviour != nullptr && _pcShootingBehaviour->IsDuringShot();
}

bool UserShooterManager::IsDuringBubbleSwitching() const {
    return _pcShootingBehaviour != nullptr && _pcShootingBehaviour->IsDuringBubbleSwitching();
}

bool UserShooterManager::IsDuringBubblesCreation() const {
    return _pcShootingBehaviour != nullptr && _pcShootingBehaviour->IsDuringNextBubblesCreation();
}

// The barrel points along its right axis, so a rotation of 90 degrees shoots straight up.
glm::vec3 UserShooterManager::ShootingDirection() const {
    return RightAxis(WorldRotationDegrees(*_shooterRotation));
}

// Null before Init and also whenever the behaviour has no bubble loaded, so callers must test the
// result.
BubbleStateData* UserShooterManager::PreShotBubble() const {
    BubbleViewBase* bubble =
        _pcShootingBehaviour != nullptr ? _pcShootingBehaviour->PreShotBubble() : nullptr;
    return bubble != nullptr ? &bubble->StateData() : nullptr;
}

BubbleStateData* UserShooterManager::NextShotBubble() const {
    BubbleViewBase* bubble =
        _pcShootingBehaviour != nullptr ? _pcShootingBehaviour->NextShotBubble() : nullptr;
    return bubble != nullptr ? &bubble->StateData() : nullptr;
}

glm::vec2 UserShooterManager::PreShotBubblePosition() const {
    return glm::vec2{_preShotBubblePosition->WorldPosition()};
}

glm::vec2 UserShooterManager::NextBubblePosition() const {
    return glm::vec2{_nextBubblePosition->WorldPosition()};
}

// Needs a behaviour and none of its four activities running; a swap or a shot in progress is
// enough to refuse.
bool UserShooterManager::IsReadyToShot() const {
    const PcBehaviourBase* behaviour = _pcShootingBehaviour.get();
    return behaviour != nullptr && !behaviour->IsDuringReplacingNextToCurrentAnimation() &&
           !behaviour->IsDuringNextBubblesCreation() && !behaviour->IsDuringShot() &&
           !behaviour->IsDuringBubbleSwitching();
}

void UserShooterManager::Init(quillmoor::PcType pcType) {
    _pcType = pcType;
    _pcShootingBehaviour = _pcShootingBehavioursProvider->Get(pcType);

    GetNode().SetWorldPosition(glm::vec3{_shooterPositionService->ShooterPosition(), 0.0f});
    _boardColliderPosition->SetWorldPosition(glm::vec3{_cellsDataProvider->CenterBoardPosition(), 0.0f});
    const float scale = _cellsDataProvider->CellSize() * SHOOTER_SCALE_PER_CELL_SIZE;
    GetNode().SetLocalScale(glm::vec3{scale, scale, 1.0f});

    // The predicate accepts whichever bubble it is given, so this only asks whether the board
    // holds one at all. Without bubbles there is no centre to point the barrel at, hence the fixed
    // angle.
    const bool boardHasBubbles =
        _cellsDataProvider->GetBubbleState([](const BubbleStateData&) { return true; });
    const float rotation =
        boardHasBubbles ? BarrelRotationToward(glm::vec2{_cellsDataProvider->GetGeometricCenterOfBubbles()})
                        : EMPTY_BOARD_BARREL_ROTATION_DEGREES;
    SetBarrelRotation(rotation);

    (void)Scope().Run(InitBehaviour(_pcShootingBehaviour));
}

// The behaviour is taken by value so that the coroutine shares ownership of it across the wait,
// even if another Init replaces the member meanwhile. The arrows are switched on once its set-up
// has finished.
quill::Task<> UserShooterManager::InitBehaviour(std::shared_ptr<PcBehaviourBase> behaviour) {
    co_await behaviour->Init(this);
    ToggleArrows(true);
}

// Dragging out of the board falls to the default case and leaves _underClick set, so a pointer
// that returns to the board and is released there still shoots.
void UserShooterManager::HandleUserTouch(ShootingAreaTouchType type) {
    switch (type) {
    case ShootingAreaTouchType::CLICK_DOWN_ON_BOARD:
    case ShootingAreaTouchType::DRAGGING_ON_BOARD:
        // A drag arms the shot just as a press does: a press made while shooting was refused
        // starts aiming with the first drag on the board after it is allowed.
        if (_shouldAllowShooting) {
            ToggleArrows(false);
            _underClick = true;
            AimToClick();
        }
        break;
    case ShootingAreaTouchType::RELEASE_CLICK_ON_BOARD:
        if (_shouldAllowShooting) {
            // A release with no aim before it, such as one whose press came while shooting was
            // refused, does not shoot.
            if (_underClick && _pcShootingBehaviour != nullptr) {
                _pcShootingBehaviour->Shoot();
            }
            ToggleArrows(true);
        }
        // Cleared even when shooting is refused, so that an old press cannot fire at a later
        // release.
        _underClick = false;
        break;
    case ShootingAreaTouchType::RELEASE_CLICK_OUT_OF_BOARD:
        ToggleArrows(true);
        _underClick = false;
        break;
    case ShootingAreaTouchType::CLICK_ON_SHOOTER:
        // Swapping has its own permission and may go ahead while shooting is refused.
        if (_shouldAllowBubbleSwitching && _pcShootingBehaviour != nullptr) {
            (void)Scope().Run(_pcShootingBehaviour->SwitchCurrentBubbleWithNextBubble());
            (void)_bombsCreationTutorial->Create()->Execute();
        }
        break;
    default:
        break;
    }
    // Reached after every touch type, the ignored ones included; a return inside the switch would
    // skip this update.
    UpdateAimActivation();
}

// Repeating the current value does nothing, so the reward starts once for each switch from off to
// on. Switching off only clears the flag, which lets the next switch on start it again.
void UserShooterManager::SetIsPcOnPowerUp(bool shouldPowerUp) {
    if (shouldPowerUp == _onPower) {
        return;
    }
    _onPower = shouldPowerUp;
    if (!shouldPowerUp) {
        return;
    }
    // The reward runs in the power bar's scope; the shooter may be gone by the time it loads.
    std::weak_ptr<quill::Component> self = weak_from_this();
    (void)_pcPowerUpRewardService->PlayRewardAsync(
        [self, this] {
            // The weak pointer must be tested first: if it has expired, the short circuit keeps
            // the callback from touching this. The behaviour is read when the reward arrives, so
            // the current one gets the power-up bubble.
            if (!self.expired() && !IsDestroyed() && _pcShootingBehaviour != nullptr) {
                _pcShootingBehaviour->ChangePreShotBubbleToPowerUpBubble();
            }
        },
        _props.delayFromPowerUpStartAnimationToRewardPowerUpMilliseconds);
}

// Leaves arrows already in the wanted state alone, so that a stream of drag events does not
// restart the animation.
void UserShooterManager::ToggleArrows(bool shouldShow) {
    if (_arrowsAnimation == nullptr || _arrowsAnimation->IsActiveSelf() == shouldShow) {
        return;
    }
    // A pop-in still running would go on writing the scale and fight the next one.
    _arrowsTween.Kill();
    _arrowsAnimation->SetActive(shouldShow);
    if (shouldShow) {
        // With a full scale of 1 the arrows start at 0.6, overshoot 1 slightly because of the
        // OutBack easing and settle there after 0.22 s.
        _arrowsAnimation->SetLocalScale(_arrowsScale * ARROWS_APPEAR_FROM_SCALE);
        _arrowsTween = _tweens->ScaleTo(quill::NodeRef{*_arrowsAnimation}, _arrowsScale, ARROWS_APPEAR_SECS,
                                        quill::Ease::OutBack);
    }
}

} // namespace quillmoor
