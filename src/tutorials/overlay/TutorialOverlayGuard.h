#pragma once

#include "tutorials/overlay/ITutorialViewManager.h"

namespace quillmoor {

/// Clears the overlay after a tutorial's play step that did not end as planned: it failed, or its scene
/// unloaded under it. The overlay lives on in the master scene, and a hand left shown would keep its
/// loop, and so every later `ShowHand`, waiting for ever. A step that ends as planned dismisses it.
class TutorialOverlayGuard {
public:
    explicit TutorialOverlayGuard(ITutorialViewManager& overlay) : _overlay(&overlay) {}
    TutorialOverlayGuard(const TutorialOverlayGuard&) = delete;
    TutorialOverlayGuard& operator=(const TutorialOverlayGuard&) = delete;
    ~TutorialOverlayGuard() {
        if (_overlay != nullptr) {
            _overlay->HideAll();
        }
    }

    void Dismiss() { _overlay = nullptr; }

private:
    ITutorialViewManager* _overlay;
};

} // namespace quillmoor
