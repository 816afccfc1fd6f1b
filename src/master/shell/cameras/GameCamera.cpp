/*
 * Keeps the base camera's overlay stack current, performs its shakes, lets other objects follow a
 * shake and sizes backgrounds to the view. The stack is rebuilt only when the shared stack service
 * has raised its flag. A shake is a coroutine in the component's scope: it sets a running mark and
 * awaits a tween, and a guard clears the mark on the way out. Position shakes also raise start and
 * end events, which the follower turns into a flag for its late update.
 */
#include "master/shell/cameras/GameCamera.h"

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace quillmoor {

void GameCamera::Awake() {
    _camera = GetNode().GetComponent<quill::Camera>();
}

quill::Camera* GameCamera::Camera() const {
    return _camera.Get();
}

float GameCamera::OrthographicSize() const {
    const quill::Camera* camera = _camera.Get();
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

// Gives the world origin when the camera is gone, which a caller cannot tell from a real point
// there.
glm::vec3 GameCamera::ScreenToWorldPoint(glm::vec3 screen) const {
    const quill::Camera* camera = _camera.Get();
    return camera != nullptr ? camera->ScreenToWorldPoint(screen) : glm::vec3{0.0f};
}

void GameCamera::Update() {
    quill::Camera* camera = _camera.Get();
    if (camera == nullptr || !_stackCameras->ShouldUpdateStackList) {
        return;
    }
    // The stack is rebuilt from nothing, because appending alone would keep removed cameras and
    // put a new low-depth one after deeper ones.
    camera->ClearStack();
    for (quill::Camera* overlay : _stackCameras->GetAllStack()) {
        camera->AddToStack(*overlay);
    }
    _stackCameras->ShouldUpdateStackList = false;
}

quill::TaskHandle<> GameCamera::ShakePositionAsync(float duration, float strength, int vibrato,
                                                   float randomness, bool fadeOut, ShakeRandomnessMode) {
    return Scope().Run(ShakePosition(this, duration, strength, vibrato, randomness, fadeOut));
}

quill::TaskHandle<> GameCamera::ShakeRotationAsync(float duration, float strength, int vibrato,
                                                   float randomness, bool fadeOut, ShakeRandomnessMode) {
    return Scope().Run(ShakeRotation(this, duration, strength, vibrato, randomness, fadeOut));
}

namespace {
/// Clears a running mark and raises the end of a shake however the shake ends, and stops its tween.
struct ShakeGuard {
    bool* running;
    quill::Tween* tween;
    quill::Event<void()>* onEnd;
    ShakeGuard(bool* runningMark, quill::Tween* shake, quill::Event<void()>* endEvent)
        : running(runningMark), tween(shake), onEnd(endEvent) {}
    ShakeGuard(const ShakeGuard&) = delete;
    ShakeGuard& operator=(const ShakeGuard&) = delete;
    ~ShakeGuard() {
        // The tween is ended first, before the cleared mark lets another shake start and before
        // the end listeners run.
        if (tween->IsActive()) {
            tween->Kill(true);
        }
        *running = false;
        // Rotation shakes pass null here, as they have no end event.
        if (onEnd != nullptr) {
            (*onEnd)();
        }
    }
};
} // namespace

quill::Task<> GameCamera::ShakePosition(GameCamera* self, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
    // Leaving before the start event keeps the events in pairs: a refused shake raises neither.
    if (self->_isDuringCameraPositionShake) {
        co_return;
    }
    self->_isDuringCameraPositionShake = true;
    self->_onShakePositionStart();
    quill::Tween tween =
        self->_tweens->ShakePosition(quill::NodeRef{self->GetNode()}, duration,
                                     glm::vec3{strength, strength, 0.0f}, vibrato, randomness, fadeOut);
    // A failed or cancelled shake clears its mark too, so that later shakes still run.
    const ShakeGuard guard{&self->_isDuringCameraPositionShake, &tween, &self->_onShakePositionEnd};
    co_await tween;
}

quill::Task<> GameCamera::ShakeRotation(GameCamera* self, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
    if (self->_isDuringCameraRotationShake) {
        co_return;
    }
    self->_isDuringCameraRotationShake = true;
    // The view turns about its own axis, so a rotation shake moves the angle through the float tween.
    quill::Node* node = &self->GetNode();
    const float start = node->LocalRotation();
    quill::Tween tween = self->_tweens->FloatTo(
        [node, start, strength, vibrato, fadeOut](float t) {
            // One full wave per unit of vibrato. With vibrato 10, t = 0.025 is a quarter wave, so
            // the sine is 1 and the angle is start + strength, or start + 0.975 * strength with
            // fadeOut.
            const float wave = std::sin(t * static_cast<float>(vibrato) * 6.2831853f);
            node->SetLocalRotation(start + wave * strength * (fadeOut ? 1.0f - t : 1.0f));
        },
        0.0f, 1.0f, duration, quill::Ease::Linear, quill::TweenGuard{quill::NodeRef{node}});
    // Declared after the tween it points to, so it is destroyed first, while that tween still
    // exists.
    const ShakeGuard guard{&self->_isDuringCameraRotationShake, &tween, nullptr};
    co_await tween;
    // Without fadeOut the last sine is only nearly zero, so the exact start angle is written back
    // and repeated shakes add up no drift.
    node->SetLocalRotation(start);
    (void)randomness;
}

void ShakeWithCamera::Start() {
    _onStart = _gameCamera->OnCameraShakePositionStart().connect([this] { _isDuringCameraShake = true; });
    _onEnd = _gameCamera->OnCameraShakePositionEnd().connect([this] { _isDuringCameraShake = false; });
}

void ShakeWithCamera::LateUpdate() {
    if (!_isDuringCameraShake) {
        return;
    }
    if (const quill::Camera* camera = _gameCamera->Camera()) {
        GetNode().SetWorldPosition(camera->GetNode().WorldPosition());
    }
}

// Both handlers capture this object, so they must not outlive it.
void ShakeWithCamera::OnDestroy() {
    _onStart.disconnect();
    _onEnd.disconnect();
}

// Needs a non-zero screen height and sprite size. The view is 17.8 units high; on a 1080 x 1920
// screen it is about 10.01 wide, so a 10 x 20 sprite gets a width scale of about 1.001 and a
// height scale of 0.89. OUT_OF_CAMERA takes the larger, which covers the view both ways.
float ScaleBackground::ScaleFor(ScaleBackgroundMode mode, glm::vec2 screenPixels, glm::vec2 spriteSize) {
    constexpr float VIEW_HEIGHT = 2.0f * CAMERA_ORTHOGRAPHIC_SIZE;
    const float widthScale = (screenPixels.x / screenPixels.y) * VIEW_HEIGHT / spriteSize.x;
    const float heightScale = VIEW_HEIGHT / spriteSize.y;
    switch (mode) {
    case ScaleBackgroundMode::OUT_OF_CAMERA:
        return std::max(widthScale, heightScale);
    case ScaleBackgroundMode::BY_CAMERA_WIDTH:
        return widthScale;
    case ScaleBackgroundMode::BY_CAMERA_HEIGHT:
        return heightScale;
    }
    // Reached only by a number cast to the enum that matches none of its values.
    throw std::invalid_argument("not familiar with ScaleBackgroundMode: " + quill::EnumName(mode));
}

void ScaleBackground::Start() {
    Scope().Run(ScaleNextFrame(this));
}

quill::Task<> ScaleBackground::ScaleNextFrame(ScaleBackground* self) {
    quill::SpriteRenderer* sprite = self->GetNode().GetComponent<quill::SpriteRenderer>();
    co_await quill::NextFrame();
    if (sprite == nullptr || sprite->IsDestroyed()) {
        co_return;
    }
    const quill::Screen& screen = self->GetWorld().EngineContainer().Resolve<quill::Screen>();
    const float scale = ScaleFor(
        self->scaleBackgroundMode,
        glm::vec2{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}, sprite->Size());
    self->GetNode().SetLocalScale(glm::vec3{scale, scale, 1.0f});
}

} // namespace quillmoor
