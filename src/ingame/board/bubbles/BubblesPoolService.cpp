/*
 * Lends out bubble views by exact class and takes them back for reuse. A request first takes the
 * front of that class's queue; only an empty queue leads to the template settings and a new node.
 * Returned views are parked under the container and join the queue that their runtime type
 * selects.
 */
#include "ingame/board/bubbles/BubblesPoolService.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "ingame/board/bubbles/BubbleViewBase.h"

namespace quillmoor {

quill::Node& BubblesPoolService::PoolContainer() const {
    if (_containerPath.empty()) {
        return GetNode();
    }
    quill::Node* found = GetNode().Find(_containerPath);
    if (found == nullptr) {
        // The path is looked up again on each return, so a wrong one logs this every time.
        _log->Error("{}: no pool container at \"{}\"; idle bubbles wait under the pool itself",
                    GetNode().Name(), _containerPath);
        return GetNode();
    }
    return *found;
}

BubbleViewBase* BubblesPoolService::GetBubbleView(std::type_index viewClass, const std::string& className) {
    std::deque<BubbleViewBase*>& queue = _idleViews[viewClass];
    if (!queue.empty()) {
        BubbleViewBase* view = queue.front();
        queue.pop_front();
        return view;
    }
    const std::optional<std::string> templateName = _templates->GetTemplate(viewClass, className);
    if (!templateName) {
        return nullptr;
    }
    quill::Node& node = GetWorld().Instantiate(*templateName, nullptr, &_injector, GetNode().GetScene());
    node.SetName(VIEW_NAME_PREFIX + std::to_string(_creationCounter));
    ++_creationCounter;
    BubbleViewBase* view = node.GetComponent<BubbleViewBase>();
    // The null test must come first, since typeid of a dereferenced null pointer throws. The types
    // must match exactly: a subclass of the requested view is refused too, and its node destroyed.
    if (view == nullptr || std::type_index{typeid(*view)} != viewClass) {
        _log->Error("Bubble template \"{}\" holds no {}", *templateName, className);
        GetWorld().Destroy(node);
        return nullptr;
    }
    return view;
}

void BubblesPoolService::AddBackToPool(BubbleViewBase& bubble) {
    bubble.GetNode().SetParent(&PoolContainer());
    // Nothing checks whether the view is already queued, so return it once per use; two entries
    // would give one view to two requests.
    _idleViews[typeid(bubble)].push_back(&bubble);
}

} // namespace quillmoor
