/*
 * Turns the calls the event system makes on a component into separate events that outside code can
 * subscribe to. Each handler override picks its event through On and raises it with the data it
 * received. Subscribers see that same data through a const reference, so they can read it but
 * cannot mark it used.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <boost/describe.hpp>

namespace quill {

// The values double as indexes into the trigger's event array, so they run from zero without gaps:
// PointerDown is 0 and PointerExit is 7. A new kind also needs a larger ENTRY_COUNT.
enum class EventTriggerType {
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    PointerEnter,
    PointerExit
};
BOOST_DESCRIBE_ENUM(EventTriggerType, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag,
                    PointerEnter, PointerExit)

/// Raises one event per kind of pointer event on its node, for code that listens from elsewhere.
/// It handles drags, so a drag that starts on it ends its click.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    using Entry = Event<void(const PointerEventData&)>;
    static constexpr std::size_t ENTRY_COUNT = 8;

    explicit EventTrigger(Node& node) : Component(node) {}

    // The index is not range-checked. The reference points into this component, so it must not
    // outlive it.
    Entry& On(EventTriggerType type) { return _entries[static_cast<std::size_t>(type)]; }

    void OnPointerDown(PointerEventData& data) override { On(EventTriggerType::PointerDown)(data); }
    void OnPointerUp(PointerEventData& data) override { On(EventTriggerType::PointerUp)(data); }
    void OnPointerClick(PointerEventData& data) override { On(EventTriggerType::PointerClick)(data); }
    void OnBeginDrag(PointerEventData& data) override { On(EventTriggerType::BeginDrag)(data); }
    void OnDrag(PointerEventData& data) override { On(EventTriggerType::Drag)(data); }
    void OnEndDrag(PointerEventData& data) override { On(EventTriggerType::EndDrag)(data); }
    void OnPointerEnter(PointerEventData& data) override { On(EventTriggerType::PointerEnter)(data); }
    void OnPointerExit(PointerEventData& data) override { On(EventTriggerType::PointerExit)(data); }

private:
    std::array<Entry, ENTRY_COUNT> _entries;
};

} // namespace quill
