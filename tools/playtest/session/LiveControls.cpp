/*
 * Finds the buttons a player could see and tells which of them would take a press, and finds where
 * the tutorial's hand points. A button's middle is projected through its canvas's camera; if that
 * point is on the screen, a raycast through the game's own event system shows whether a press
 * there reaches this button. Every call works from the scenes as they stand, so the results go
 * stale once a frame runs.
 */
#include "session/LiveControls.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "master/shell/cameras/GameCamera.h"
#include "tutorials/overlay/ITutorialViewManager.h"

#include <array>

namespace quillmoor::playtest {

namespace {

/// The button that a press on `hit` goes to: the first one from the hit node up.
const quill::Button* ButtonAbove(const quill::Node* hit) {
    // A hit on a label or icon inside a button counts for that button; a null `hit` skips the loop
    // and gives null.
    for (const quill::Node* node = hit; node != nullptr; node = node->Parent()) {
        if (const quill::Button* button = node->GetComponent<quill::Button>(); button != nullptr) {
            return button;
        }
    }
    return nullptr;
}

bool OnScreen(glm::vec2 screen, glm::ivec4 viewport) {
    // The viewport's z and w are its width and height. Its offset plays no part, as screen points
    // already count from its corner. The far edges are outside: at a width of 1080, x = 1079.5 is
    // in and 1080 is out.
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(viewport.z) &&
           screen.y < static_cast<float>(viewport.w);
}

} // namespace

std::optional<Control> ControlOf(quill::Engine& engine, quill::Button& button) {
    quill::Node& node = button.GetNode();
    quill::Canvas* canvas = quill::Canvas::Of(node);
    const auto* rect = node.GetComponent<quill::RectTransform>();
    quill::Camera* camera = canvas != nullptr ? canvas->GetCamera() : nullptr;
    // A missing canvas leaves `camera` null, so the first test also guards the use of `canvas` in
    // the last.
    if (camera == nullptr || rect == nullptr || !canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    std::array<glm::vec3, 4> corners{};
    rect->GetWorldCorners(corners);
    const glm::vec3 middle = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    const glm::vec2 screen{middle.x, middle.y};
    if (!OnScreen(screen, engine.GetScreen().Viewport())) {
        return std::nullopt;
    }
    // A disabled or locked button is still returned, only not live, and needs no raycast. For the
    // others the middle alone decides: a button covered there is not live, even if its edges are
    // free.
    bool live = button.IsActiveAndEnabled() && button.IsInteractable();
    if (live) {
        const std::optional<quill::EventSystem::Hit> hit = engine.GetEventSystem().Raycast(screen);
        live = hit && ButtonAbove(hit->node) == &button;
    }
    return Control{&button, screen, live};
}

std::vector<Control> FindControls(quill::Engine& engine) {
    std::vector<Control> controls;
    for (quill::Scene* scene : engine.GetWorld().LoadedScenes()) {
        for (const std::shared_ptr<quill::Node>& root : scene->Roots()) {
            std::vector<quill::Button*> buttons;
            root->GetComponentsInChildren(buttons);
            for (quill::Button* button : buttons) {
                if (std::optional<Control> control = ControlOf(engine, *button)) {
                    controls.push_back(std::move(*control));
                }
            }
        }
    }
    return controls;
}

std::optional<glm::vec2> TutorialHandPoint(quill::Engine& engine) {
    quill::Scene* master = engine.GetWorld().FindScene("MasterScene");
    if (master == nullptr) {
        return std::nullopt;
    }
    const auto shown = [master](const char* pose) {
        const quill::Node* node = master->Find(std::string{"TutorialOverlay/Hand/Pose/"} + pose);
        return node != nullptr && node->IsActiveInHierarchy();
    };
    const quill::Camera* camera = master->GetContainer().Resolve<IGameCamera>().Camera();
    // The hand counts as shown when either pose is active together with all its parents, so hiding
    // the overlay hides the hand.
    if (camera == nullptr || !(shown("Up") || shown("Down"))) {
        return std::nullopt;
    }
    const glm::vec2 hand = master->GetContainer().Resolve<ITutorialViewManager>().HandPosition();
    // The hand's position has two coordinates, so it is placed at z = 0 for the projection. The
    // point is not checked against the screen's edges.
    const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3{hand, 0.0f});
    return glm::vec2{screen.x, screen.y};
}

} // namespace quillmoor::playtest
