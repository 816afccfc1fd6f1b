#include "master/shell/input/TapDetectorUserInputUtil.h"

#include "engine/tasks/Waits.h"

namespace quillmoor {

namespace {
/// The primary pointer: the mouse, or the touch that came down first.
constexpr int PRIMARY_POINTER = 0;
constexpr int FIRST_TOUCH = 1;

bool PrimaryWentDown(const quill::Input& input) {
    return input.WentDown(PRIMARY_POINTER) || input.WentDown(FIRST_TOUCH);
}
bool PrimaryWentUp(const quill::Input& input) {
    return input.WentUp(PRIMARY_POINTER) || input.WentUp(FIRST_TOUCH);
}
bool PrimaryHeld(const quill::Input& input) {
    return input.IsHeld(PRIMARY_POINTER) || input.IsHeld(FIRST_TOUCH);
}
} // namespace

glm::vec2 TapDetectorUserInputUtil::PointerWorldPoint() const {
    const glm::vec3 world = _gameCamera->ScreenToWorldPoint(glm::vec3{_input->LastPosition(), 0.0f});
    return {world.x, world.y};
}

quill::Task<glm::vec2> TapDetectorUserInputUtil::WaitForTap(std::optional<glm::vec2> expectedPosition) {
    return Detect(this, expectedPosition);
}

quill::Task<glm::vec2> TapDetectorUserInputUtil::Detect(TapDetectorUserInputUtil* self,
                                                        std::optional<glm::vec2> expectedPosition) {
    float pressTime = 0.0f;
    // The frame the wait begins in belongs to whatever started it: a quick click can press and release
    // within one frame, and a button that starts a wait on its release would take its own click for the
    // tap it waits for.
    co_await quill::NextFrame();
    while (true) {
        const quill::Input& input = *self->_input;
        const float now = quill::ToSeconds(self->_time->GameTime());
        if (PrimaryWentDown(input)) {
            const glm::vec2 press = self->PointerWorldPoint();
            if (!expectedPosition ||
                glm::distance(press, *expectedPosition) < MAX_DIS_TO_ANNOUNCE_CORRECT_POSITION) {
                pressTime = now;
            }
        }
        if (PrimaryWentUp(input)) {
            const glm::vec2 release = self->PointerWorldPoint();
            if (now - pressTime < TAP_DURATION_SECONDS) {
                co_return release;
            }
            pressTime = 0.0f;
        }
        co_await quill::NextFrame();
    }
}

quill::Task<glm::vec2> DragDetectorUserInputUtil::WaitForDrag() {
    return Detect(this);
}

quill::Task<glm::vec2> DragDetectorUserInputUtil::Detect(DragDetectorUserInputUtil* self) {
    std::optional<float> holdStart;
    while (true) {
        const quill::Input& input = *self->_input;
        const float now = quill::ToSeconds(self->_time->GameTime());
        if (!self->_dragging) {
            if (PrimaryWentDown(input)) {
                self->_dragging = true;
                holdStart.reset();
            }
        } else {
            if (!holdStart) {
                holdStart = now;
            }
            if (!PrimaryHeld(input)) {
                self->_dragging = false;
            } else if (now - *holdStart >= MINIMUM_DRAG_DURATION_SECONDS) {
                self->_dragging = false;
                self->_dragEndPosition = input.LastPosition();
                co_return self->_dragEndPosition;
            }
        }
        co_await quill::NextFrame();
    }
}

} // namespace quillmoor
