/*
 * Resolves two configured paths to rectangles on waking, then sets the filler's width from a
 * fraction of the space's current width. Configuration has to come before waking, since the paths
 * are read just once there.
 */
#include "QoServices/QoCore/ui/ProgressBar.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace quillmoor {

void ProgressBar::Configure(const Props& props) {
    _fillerSpacePath = props.fillerSpace;
    _fillerPath = props.filler;
}

void ProgressBar::Awake() {
    _fillerSpace = Find(_fillerSpacePath, "fillerSpace");
    _filler = Find(_fillerPath, "filler");
}

quill::RectTransform* ProgressBar::Find(const std::string& path, const char* field) const {
    const quill::Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    quill::RectTransform* rect = node != nullptr ? node->GetComponent<quill::RectTransform>() : nullptr;
    if (rect == nullptr) {
        // Logged once at lookup; SetPercentage then returns quietly while either rectangle is
        // absent.
        GetWorld().GetLog().Error("ProgressBar on {}: {} \"{}\" names no RectTransform", GetNode().Name(),
                                  field, path);
    }
    return rect;
}

void ProgressBar::SetPercentage(float value) {
    quill::RectTransform* space = _fillerSpace.Get();
    quill::RectTransform* filler = _filler.Get();
    if (space == nullptr || filler == nullptr) {
        return;
    }
    // With a space 200 wide, 0.25 gives 50 and 1.4 is cut to 200.
    filler->SetSizeWithCurrentAnchors(quill::RectAxis::Horizontal, std::min(value, 1.0f) * space->Size().x);
}

} // namespace quillmoor
