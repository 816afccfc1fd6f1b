/*
 * Turns the screen's safe rectangle into anchor fractions when enabled, and again at each
 * OnResized until OnDisable disconnects.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace quill {

void SafeArea::OnEnable() {
    _resized = GetWorld().EngineContainer().Resolve<Screen>().OnResized.connect([this] { Fit(); });
    Fit();
}

void SafeArea::OnDisable() {
    _resized.disconnect();
}

void SafeArea::Fit() {
    const Screen& screen = GetWorld().EngineContainer().Resolve<Screen>();
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr || screen.Width() <= 0 || screen.Height() <= 0) {
        return;
    }
    const glm::vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    const glm::vec4 safe = screen.SafeArea();
    // On a 1000 by 2000 screen, a safe area of {0, 100, 1000, 1800} gives anchors (0, 0.05) and
    // (1, 0.95).
    rect->SetAnchorMin(glm::vec2{safe.x, safe.y} / size);
    rect->SetAnchorMax(glm::vec2{safe.x + safe.z, safe.y + safe.w} / size);
    rect->SetSizeDelta(glm::vec2{0.0f});
    // Set last, because the anchor point is computed from the anchors above.
    rect->SetAnchoredPosition(glm::vec2{0.0f});
}

} // namespace quill
