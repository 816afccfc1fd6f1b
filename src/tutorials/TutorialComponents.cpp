#include "tutorials/TutorialComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "tutorials/overlay/TutorialHighlightView.h"
#include "tutorials/overlay/TutorialTooltipFitter.h"
#include "tutorials/overlay/TutorialViewManager.h"

namespace quillmoor {

void RegisterTutorialComponents(quill::ComponentRegistry& registry) {
    // The overlay is bound by the tutorial framework's installer, not by content.
    registry.Register<TutorialViewManager>("TutorialViewManager");
    registry.Register<TutorialHighlightView>("TutorialHighlightView");
    registry.Register<TutorialTooltipFitter>("TutorialTooltipFitter");
}

} // namespace quillmoor
