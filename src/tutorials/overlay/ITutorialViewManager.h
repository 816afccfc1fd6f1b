#pragma once

#include "engine/tasks/Task.h"
#include "tutorials/overlay/HighlightData.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// What an interactive tutorial draws over the game: a dark layer with holes where the player should
/// look, a text bubble and a pointing hand that can click in place. It only draws: it takes no input
/// lock and waits for no input, and it checks nothing it is given.
class ITutorialViewManager {
public:
    virtual ~ITutorialViewManager() = default;

    /// Where the hand's fingertip stands in the world.
    virtual glm::vec2 HandPosition() const = 0;
    /// Shows the hand with its fingertip at a world point, pressed or lifted, once any hand loop that
    /// still runs has noticed an earlier `HideHand` (within one loop pass). The caller owns the wait: a
    /// tutorial that goes away while it waits never shows the hand.
    virtual quill::Task<> ShowHand(glm::vec2 position, bool handDown) = 0;
    /// Slides the hand from one point to another over and over while it is shown; returns at once, and
    /// does nothing while another hand loop runs.
    virtual void PlayHandMovementAnimation(glm::vec2 startPosition, glm::vec2 endOfLoopPosition) = 0;
    /// Lifts and presses the hand over and over while it is shown; returns at once, and does nothing
    /// while another hand loop runs.
    virtual void PlayHandClickingAnimation() = 0;
    /// Hides the hand; a running loop ends at the end of its pass.
    virtual void HideHand() = 0;
    virtual void ToggleDarkBg(bool show) = 0;
    /// Shows the dark layer (even for no holes) and one hole per item, in order.
    virtual void ShowHighlightAreas(std::vector<HighlightData> highlights) = 0;
    /// Hides the dark layer and every hole.
    virtual void HideAllHighlightArea() = 0;
    /// Shows the text bubble at a world point; two frames later, once the text has been laid out, it is
    /// pulled back inside the camera's view. "\n" in the text breaks the line.
    virtual void ShowTooltip(std::string text, glm::vec2 position) = 0;
    virtual void HideTooltip() = 0;
    /// Hides the holes, the text bubble, the dark layer and the hand.
    virtual void HideAll() = 0;
};

} // namespace quillmoor
