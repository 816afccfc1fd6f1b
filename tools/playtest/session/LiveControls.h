#pragma once

#include "engine/scene/Node.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace quill {
class Button;
class Engine;
} // namespace quill

namespace quillmoor::playtest {

/// A button on the screen as a player would see it.
struct Control {
    quill::ComponentRef<quill::Button> button;
    /// The middle of its rectangle, in screen coordinates from the bottom-left.
    glm::vec2 screen{0.0f};
    /// It takes a press now: enabled, interactable, and the first button a press at its middle reaches.
    bool live = false;
};

/// Every button that is active in a loaded scene, under an active canvas with a camera, and whose middle
/// lies on the screen; locked and covered ones included, marked as not live.
std::vector<Control> FindControls(quill::Engine& engine);
/// One button as `FindControls` sees it; nothing when it is not on the screen under an active canvas.
std::optional<Control> ControlOf(quill::Engine& engine, quill::Button& button);
/// Where a lesson's pointing hand shows the player to tap, in screen coordinates from the bottom-left;
/// nothing while no hand is shown.
std::optional<glm::vec2> TutorialHandPoint(quill::Engine& engine);

} // namespace quillmoor::playtest
