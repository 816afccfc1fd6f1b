/*
 * Looks the bar up again on each call and gives it the size passed in, which
 * InGameLayoutManager::Init sets to its own bottom bar's height with a width delta of 0.
 */
#include "ingame/level/layout/InGameTopCanvasLayoutManager.h"

#include "engine/scene/World.h"

namespace quillmoor {

void InGameTopCanvasLayoutManager::SetBottomBarSize(glm::vec2 size) {
    const quill::Node* node = _bottomBarPath.empty() ? &GetNode() : GetNode().Find(_bottomBarPath);
    quill::RectTransform* rect = node != nullptr ? node->GetComponent<quill::RectTransform>() : nullptr;
    if (rect == nullptr) {
        GetWorld().GetLog().Error("InGameTopCanvasLayoutManager on {}: no RectTransform at \"{}\"",
                                  GetNode().Name(), _bottomBarPath);
        // The layout goes on without this bar; the caller gets no sign of the failure beyond the
        // log.
        return;
    }
    rect->SetSizeDelta(size);
}

} // namespace quillmoor
