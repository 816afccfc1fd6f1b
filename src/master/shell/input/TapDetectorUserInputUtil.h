#pragma once

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "master/shell/cameras/GameCamera.h"

#include <optional>

namespace quillmoor {

/// Waits for a tap: a press and a release less than 0.3 seconds apart. With an expected position,
/// only a press within 0.6 world units of it counts; the release point is given wherever it is.
class ITapDetectorUserInputUtil {
public:
    virtual ~ITapDetectorUserInputUtil() = default;
    virtual quill::Task<glm::vec2> WaitForTap(std::optional<glm::vec2> expectedPosition) = 0;
};

/// Watches the primary pointer frame by frame for a tap, through the base camera.
class TapDetectorUserInputUtil final : public ITapDetectorUserInputUtil {
public:
    static constexpr float TAP_DURATION_SECONDS = 0.3f;
    static constexpr float MAX_DIS_TO_ANNOUNCE_CORRECT_POSITION = 0.6f;

    explicit TapDetectorUserInputUtil(quill::Injector& in) : _gameCamera(in), _input(in), _time(in) {}

    quill::Task<glm::vec2> WaitForTap(std::optional<glm::vec2> expectedPosition) override;

private:
    static quill::Task<glm::vec2> Detect(TapDetectorUserInputUtil* self,
                                         std::optional<glm::vec2> expectedPosition);
    glm::vec2 PointerWorldPoint() const;

    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<quill::Input> _input;
    quill::Injected<quill::Time> _time;
};

/// Waits until the primary pointer has been held for 0.3 seconds and gives its screen position.
class IDragDetectorUserInputUtil {
public:
    virtual ~IDragDetectorUserInputUtil() = default;
    virtual quill::Task<glm::vec2> WaitForDrag() = 0;
};

/// Watches the primary pointer frame by frame for a press held long enough to be a drag.
class DragDetectorUserInputUtil final : public IDragDetectorUserInputUtil {
public:
    static constexpr float MINIMUM_DRAG_DURATION_SECONDS = 0.3f;

    explicit DragDetectorUserInputUtil(quill::Injector& in) : _input(in), _time(in) {}

    quill::Task<glm::vec2> WaitForDrag() override;

private:
    static quill::Task<glm::vec2> Detect(DragDetectorUserInputUtil* self);

    quill::Injected<quill::Input> _input;
    quill::Injected<quill::Time> _time;
    bool _dragging = false;
    glm::vec2 _dragEndPosition{0.0f};
};

} // namespace quillmoor
