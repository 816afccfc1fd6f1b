#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/powerbar/IShooterPowerUpAnimationManager.h"
#include "master/shell/cameras/GameCamera.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The burst of the level's power character over the barrel, with a camera shake, when the power-up is given.
class ShooterPowerUpAnimationManager final : public quill::Component, public IShooterPowerUpAnimationManager {
public:
    /// How far, in degrees, each shake may turn from the last.
    static constexpr float CAMERA_SHAKE_RANDOMNESS_DEGREES = 90.0f;

    struct Props {
        std::string animation; // node, under this one, with the clip animation; "" for this node
        std::string animationKey;
        float cameraShakeDuration = 0.0f;    // seconds
        float cameraStrengthDuration = 0.0f; // the shake's strength, world units
        int cameraShakeVibrato = 0;          // shakes per second
        std::string colorBubble;
        std::string fireBubble;
        std::string iceBubble;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (animation, animationKey, cameraShakeDuration, cameraStrengthDuration,
                          cameraShakeVibrato, colorBubble, fireBubble, iceBubble),
                         (), ())

    ShooterPowerUpAnimationManager(quill::Node& node, quill::Injector& in)
        : Component(node), _gameCamera(in), _levelDataProvider(in), _shooterPosition(in), _cells(in) {}
    void Configure(const Props& props) { _props = props; }

    quill::TaskHandle<> PlayPowerUpAnimation() override;

protected:
    void Start() override;

private:
    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<ILevelDataProvider> _levelDataProvider;
    quill::Injected<IShooterPositionService> _shooterPosition;
    quill::Injected<ICellsDataProvider> _cells;
    Props _props;
};

} // namespace quillmoor
