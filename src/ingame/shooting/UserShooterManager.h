#pragma once

#include "engine/animation/Tween.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/shooting/AimPieceView.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "tutorials/ingame/PlayBombsCreationTutorialCommandAsync.h"

#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quill {
class Input;
class TweenRunner;
class SpriteRenderer;
struct Sprite;
} // namespace quill

namespace quillmoor {

class BoardElementsSpritesProvider;
struct BubblesColorsViewSettings;
class ICellsDataProvider;
class IExplosionCandidateBubblesIndicationsService;
class IGameCamera;
class IPcPowerUpRewardService;
class IPcShootingBehavioursProvider;
class IShooterPositionService;
class IShotDirectionValidationService;
class PcBehaviourBase;

/// The shooter of the in-game scene: it stands over the power-character cells, turns its barrel toward
/// the finger, draws the aim, obeys the touches its permissions allow and hands the shots to the
/// level's shot behaviour, which owns the two-bubble queue.
class UserShooterManager final : public quill::Component, public IUserShooterManager {
public:
    /// World distance between two aim dots.
    static constexpr float RAY_PIECES_MARGIN = 0.4f;
    /// Dots drawn on the segment after the first bounce.
    static constexpr int MAX_BOUNCE_AIM_PIECES_AMOUNT = 3;
    /// The shooter's size per unit of cell size.
    static constexpr float SHOOTER_SCALE_PER_CELL_SIZE = 1.25f;

    /// The shooter's parts, by their paths below its object, and its authored timing.
    struct Props {
        std::string shooterRotation;       // the barrel pivot; its right axis is the shooting direction
        std::string boardColliderPosition; // the shooting area, kept over the board's centre
        std::string bubbleContainer;       // the parent of the shooter's bubbles
        std::string preShotBubblePosition; // the loaded bubble's anchor, on the pivot
        std::string nextBubblePosition;    // the next bubble's anchor
        std::string arrowsAnimation;       // the idle arrows, shown while the player is not aiming
        std::string aimPartsContainer;     // the parent of the aim dots and of the ghost
        std::string aimPartTemplate;       // the template of one aim dot
        std::string aimEndObject;          // the ghost bubble at the end of the aim
        int delayFromPowerUpStartAnimationToRewardPowerUpMilliseconds = 0;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (shooterRotation, boardColliderPosition, bubbleContainer, preShotBubblePosition,
                          nextBubblePosition, arrowsAnimation, aimPartsContainer, aimPartTemplate,
                          aimEndObject, delayFromPowerUpStartAnimationToRewardPowerUpMilliseconds),
                         (), ())

    UserShooterManager(quill::Node& node, quill::Injector& in);
    ~UserShooterManager() override;
    void Configure(const Props& props) { _props = props; }

    bool IsDuringShooting() const override;
    bool IsDuringBubbleSwitching() const override;
    bool IsDuringBubblesCreation() const override;
    bool OnPower() const override { return _onPower; }
    quill::Node* BubblesContainer() const override { return _bubbleContainer; }
    glm::vec3 ShootingDirection() const override;
    quillmoor::PcType PcType() const override { return _pcType; }
    BubbleStateData* PreShotBubble() const override;
    BubbleStateData* NextShotBubble() const override;
    glm::vec2 PreShotBubblePosition() const override;
    glm::vec2 NextBubblePosition() const override;
    bool IsReadyToShot() const override;
    void Init(quillmoor::PcType pcType) override;
    void HandleUserTouch(ShootingAreaTouchType type) override;
    void SetIsPcOnPowerUp(bool shouldPowerUp) override;
    void ToggleShouldAllowShooting(bool shouldAllow) override { _shouldAllowShooting = shouldAllow; }
    void ToggleShouldAllowBubbleSwitching(bool shouldAllow) override {
        _shouldAllowBubbleSwitching = shouldAllow;
    }

protected:
    void Awake() override;

private:
    quill::Node* Part(const std::string& path) const;
    quill::Task<> InitBehaviour(std::shared_ptr<PcBehaviourBase> behaviour);
    void ToggleArrows(bool shouldShow);

    // The aim.
    /// The unit vector of a world rotation about z; the barrel, the shot and the aim all take their
    /// direction from it, so that the aimed and the fired path agree to the last bit.
    static glm::vec3 RightAxis(float rotationDegrees);
    static float WorldRotationDegrees(const quill::Node& node);
    glm::vec2 PointerWorldPosition() const;
    /// The barrel's world rotation about z, in degrees, that faces the target.
    float BarrelRotationToward(glm::vec2 target) const;
    void SetBarrelRotation(float worldRotationDegrees);
    void AimToClick();
    void AimTo(glm::vec2 target);
    void UpdateAimActivation();
    CalculateShotTargetResults CalculateShotTarget() const;
    void DrawFullAim(const CalculateShotTargetResults& result);
    void DrawAimLine(glm::vec3 target, glm::vec3 start, std::optional<int> maximum);
    void ResetAimPiecesPool();
    void UpdateEndOfAimActivation(const CalculateShotTargetResults& result);
    const quill::Sprite* GetAimPieceSprite() const;
    AimPieceView& MakeAimPiece();

    quill::Injector& _container; // the scene's container, which injects the aim dots it makes
    quill::Injected<ICellsDataProvider> _cellsDataProvider;
    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<IShotDirectionValidationService> _shotDirectionValidationService;
    quill::Injected<IShooterPositionService> _shooterPositionService;
    quill::Injected<IPcShootingBehavioursProvider> _pcShootingBehavioursProvider;
    quill::Injected<IShotCalculationService> _shotCalculationService;
    quill::Injected<IPcPowerUpRewardService> _pcPowerUpRewardService;
    quill::Injected<IExplosionCandidateBubblesIndicationsService>
        _explosionCandidateBubblesIndicationsService;
    quill::Injected<BubblesColorsViewSettings> _bubblesColorsViewSettings;
    quill::Injected<BoardElementsSpritesProvider> _boardElementsSprites;
    quill::Injected<quill::Input> _input;
    quill::Injected<quill::TweenRunner> _tweens;
    quill::Injected<PlayBombsCreationTutorialCommandAsync::Factory> _bombsCreationTutorial;

    Props _props;
    std::shared_ptr<PcBehaviourBase> _pcShootingBehaviour;
    quillmoor::PcType _pcType = quillmoor::PcType::NONE;
    bool _onPower = false;
    bool _shouldAllowShooting = true;
    bool _shouldAllowBubbleSwitching = true;
    bool _underClick = false;

    // Parts of the shooter's own template, which live as long as it.
    quill::Node* _shooterRotation = nullptr;
    quill::Node* _boardColliderPosition = nullptr;
    quill::Node* _bubbleContainer = nullptr;
    quill::Node* _preShotBubblePosition = nullptr;
    quill::Node* _nextBubblePosition = nullptr;
    quill::Node* _arrowsAnimation = nullptr;
    quill::Node* _aimPartsContainer = nullptr;
    quill::SpriteRenderer* _aimEndObject = nullptr;

    glm::vec3 _arrowsScale{1.0f};
    quill::Tween _arrowsTween;

    std::vector<std::unique_ptr<AimPieceView>> _aimPiecesPool;
    std::optional<glm::vec2> _lastActiveAimPiecePosition;
};

} // namespace quillmoor
