#pragma once

#include "engine/animation/TweenRunner.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "master/shell/cameras/StackCamerasService.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// How far each shake step may turn from the last: the tweening library's full randomness is the only mode.
enum class ShakeRandomnessMode { Full };
BOOST_DESCRIBE_ENUM(ShakeRandomnessMode, Full)

/// The base camera as the game sees it.
class ICamera {
public:
    virtual ~ICamera() = default;
    virtual quill::Camera* Camera() const = 0;
    /// 0 when the camera is gone.
    virtual float OrthographicSize() const = 0;
    virtual glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const = 0;
};

/// The base camera of every scene: it stacks the registered overlay cameras and performs the shakes,
/// one of each kind at a time; a shake asked for while one runs completes at once and does nothing.
class IGameCamera : public ICamera {
public:
    virtual quill::Event<void()>& OnCameraShakePositionStart() = 0;
    virtual quill::Event<void()>& OnCameraShakePositionEnd() = 0;
    virtual quill::TaskHandle<> ShakePositionAsync(float duration, float strength, int vibrato,
                                                   float randomness, bool fadeOut,
                                                   ShakeRandomnessMode randomnessMode) = 0;
    virtual quill::TaskHandle<> ShakeRotationAsync(float duration, float strength, int vibrato,
                                                   float randomness, bool fadeOut,
                                                   ShakeRandomnessMode randomnessMode) = 0;
};

/// The master scene's base camera: it restacks the overlay cameras and performs the shakes.
class GameCamera : public quill::Component, public IGameCamera {
public:
    GameCamera(quill::Node& node, quill::Injector& in) : Component(node), _stackCameras(in), _tweens(in) {}

    quill::Camera* Camera() const override;
    float OrthographicSize() const override;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const override;

    quill::Event<void()>& OnCameraShakePositionStart() override { return _onShakePositionStart; }
    quill::Event<void()>& OnCameraShakePositionEnd() override { return _onShakePositionEnd; }
    quill::TaskHandle<> ShakePositionAsync(float duration, float strength, int vibrato, float randomness,
                                           bool fadeOut, ShakeRandomnessMode randomnessMode) override;
    quill::TaskHandle<> ShakeRotationAsync(float duration, float strength, int vibrato, float randomness,
                                           bool fadeOut, ShakeRandomnessMode randomnessMode) override;

    bool IsDuringCameraPositionShake() const { return _isDuringCameraPositionShake; }

protected:
    void Awake() override;
    void Update() override;

private:
    static quill::Task<> ShakePosition(GameCamera* self, float duration, float strength, int vibrato,
                                       float randomness, bool fadeOut);
    static quill::Task<> ShakeRotation(GameCamera* self, float duration, float strength, int vibrato,
                                       float randomness, bool fadeOut);

    quill::Injected<StackCamerasService> _stackCameras;
    quill::Injected<quill::TweenRunner> _tweens;
    quill::ComponentRef<quill::Camera> _camera;
    quill::Event<void()> _onShakePositionStart;
    quill::Event<void()> _onShakePositionEnd;
    bool _isDuringCameraPositionShake = false;
    bool _isDuringCameraRotationShake = false;
};

/// Moves its object with the base camera while the camera shakes.
class ShakeWithCamera : public quill::Component {
public:
    ShakeWithCamera(quill::Node& node, quill::Injector& in) : Component(node), _gameCamera(in) {}

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    quill::Injected<IGameCamera> _gameCamera;
    quill::Subscription _onStart;
    quill::Subscription _onEnd;
    bool _isDuringCameraShake = false;
};

enum class ScaleBackgroundMode : int { OUT_OF_CAMERA = 0, BY_CAMERA_WIDTH = 1, BY_CAMERA_HEIGHT = 2 };
BOOST_DESCRIBE_ENUM(ScaleBackgroundMode, OUT_OF_CAMERA, BY_CAMERA_WIDTH, BY_CAMERA_HEIGHT)

/// Sizes a background sprite to the camera's view, one frame after it starts.
class ScaleBackground : public quill::Component {
public:
    static constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 8.9f;

    struct Props {
        ScaleBackgroundMode scaleBackgroundMode = ScaleBackgroundMode::OUT_OF_CAMERA;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (scaleBackgroundMode), (), ())

    explicit ScaleBackground(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { scaleBackgroundMode = props.scaleBackgroundMode; }

    /// The scale that fits a sprite of `spriteSize` world units to a screen of `screenPixels`.
    static float ScaleFor(ScaleBackgroundMode mode, glm::vec2 screenPixels, glm::vec2 spriteSize);

    ScaleBackgroundMode scaleBackgroundMode = ScaleBackgroundMode::OUT_OF_CAMERA;

protected:
    void Start() override;

private:
    static quill::Task<> ScaleNextFrame(ScaleBackground* self);
};

} // namespace quillmoor
