#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/board/bubbles/BubblesViewTemplatesSettings.h"

#include <boost/describe.hpp>
#include <deque>
#include <map>
#include <string>
#include <typeindex>

namespace quillmoor {

class BubbleViewBase;

/// Keeps the idle bubble views of a level, one first-in-first-out queue per view class, and makes a new
/// view from its class's template only when that queue is empty.
class BubblesPoolService final : public quill::Component {
public:
    struct Props {
        std::string container; // path below this object under which idle views wait; "" for this object
    };
    BOOST_DESCRIBE_CLASS(Props, (), (container), (), ())

    static constexpr const char* VIEW_NAME_PREFIX = "bubble-";

    BubblesPoolService(quill::Node& node, quill::Injector& in)
        : Component(node), _injector(in), _templates(in), _log(in) {}
    void Configure(const Props& props) { _containerPath = props.container; }

    /// The oldest idle view of exactly this class, or a new one; null when its class has no template.
    template <class TView>
    TView* GetBubbleView() {
        return static_cast<TView*>(GetBubbleView(typeid(TView), quill::TypeName<TView>()));
    }
    BubbleViewBase* GetBubbleView(std::type_index viewClass, const std::string& className);
    /// Puts the view under the pool's container, at the end of its own class's queue.
    void AddBackToPool(BubbleViewBase& bubble);

    /// How many views this pool has made so far.
    int CreatedCount() const { return _creationCounter; }

private:
    quill::Node& PoolContainer() const;

    quill::Injector& _injector;
    quill::Injected<BubblesViewTemplatesSettings> _templates;
    quill::Injected<quill::Log> _log;
    std::string _containerPath;
    std::map<std::type_index, std::deque<BubbleViewBase*>> _idleViews;
    int _creationCounter = 0;
};

} // namespace quillmoor
