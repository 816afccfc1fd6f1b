/*
 * Combines the canvas groups on a path through the node tree into one state, multiplying alphas
 * and requiring both flags from each group. A walk down the tree can apply With node by node,
 * while StateAt climbs from a node to the top; the order of the groups does not change the
 * outcome, apart from rounding.
 */
#include "engine/ui/CanvasGroup.h"

namespace quill {

GroupState GroupState::With(const Node& node) const {
    GroupState state = *this;
    for (const auto& component : node.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group != nullptr && group->IsEnabled() && !group->IsDestroyed()) {
            // Nested groups with alphas 0.5 and 0.4 give 0.2.
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->IsInteractable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    return state;
}

void CanvasGroup::Configure(const Props& props) {
    _alpha = props.alpha;
    _interactable = props.interactable;
    _blocksRaycasts = props.blocksRaycasts;
}

bool CanvasGroup::AnimateProperty(std::string_view property, float value) {
    if (property != "alpha") {
        return false;
    }
    _alpha = value;
    return true;
}

GroupState CanvasGroup::StateAt(const Node& node) {
    GroupState state;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        state = state.With(*at);
    }
    return state;
}

} // namespace quill
