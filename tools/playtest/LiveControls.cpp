/*
 * Finds the buttons a scripted player could press, where to press them, and whether a press would
 * land. FindControls goes through the loaded scenes root by root, projects the middle of each
 * button to the screen and drops those it cannot place there. It then asks the event system what
 * lies at that point, so a covered button is still listed but not live. The results hold plain
 * button pointers.
 */
#include "LiveControls.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace quillmoor::playtest {

namespace {

/// The button that a press on `hit` goes to: the first one from the hit node up.
const quill::Button* ButtonAbove(const quill::Node* hit) {
    for (const quill::Node* node = hit; node != nullptr; node = node->Parent()) {
        if (const quill::Button* button = node->GetComponent<quill::Button>(); button != nullptr) {
            return button;
        }
    }
    return nullptr;
}

// Half-open at the far edges: on a screen 1080 wide, x = 1079.5 is inside and x = 1080 is not.
bool OnScreen(glm::vec2 screen, glm::ivec4 viewport) {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x < static_cast<float>(viewport.z) &&
           screen.y < static_cast<float>(viewport.w);
}

} // namespace

std::vector<Control> FindControls(quill::Engine& engine) {
    const glm::ivec4 viewport = engine.GetScreen().Viewport();
    std::vector<Control> controls;
    for (quill::Scene* scene : engine.GetWorld().LoadedScenes()) {
        for (const std::shared_ptr<quill::Node>& root : scene->Roots()) {
            std::vector<quill::Button*> buttons;
            root->GetComponentsInChildren(buttons);
            for (quill::Button* button : buttons) {
                quill::Node& node = button->GetNode();
                quill::Canvas* canvas = quill::Canvas::Of(node);
                const auto* rect = node.GetComponent<quill::RectTransform>();
                quill::Camera* camera = canvas != nullptr ? canvas->GetCamera() : nullptr;
                // Without a camera or a rectangle there is no point to press. The null test on the
                // camera also covers a missing canvas, so the canvas can be used right after it.
                if (camera == nullptr || rect == nullptr || !canvas->IsActiveAndEnabled()) {
                    continue;
                }
                std::array<glm::vec3, 4> corners{};
                rect->GetWorldCorners(corners);
                // Corners 0 and 2 are taken as a diagonal, whose midpoint is the rectangle's
                // centre.
                const glm::vec3 middle = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
                const glm::vec2 screen{middle.x, middle.y};
                if (!OnScreen(screen, viewport)) {
                    continue;
                }
                bool live = button->IsActiveAndEnabled() && button->IsInteractable();
                if (live) {
                    const std::optional<quill::EventSystem::Hit> hit =
                        engine.GetEventSystem().Raycast(screen);
                    // The hit is often a child such as a label, so the search goes up to the
                    // nearest button. Another button on top makes this one not live.
                    live = hit && ButtonAbove(hit->node) == button;
                }
                controls.push_back(Control{button, screen, live});
            }
        }
    }
    return controls;
}

} // namespace quillmoor::playtest
