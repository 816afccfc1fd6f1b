#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace quillmoor {

/// Relays the pointer events of its object to code elsewhere, such as the shooter's touch area. It
/// takes drags, so a press that turns into a drag goes on to it rather than to a parent.
class ClickListener : public quill::Component,
                      public quill::IPointerClickHandler,
                      public quill::IPointerDownHandler,
                      public quill::IPointerUpHandler,
                      public quill::IDragHandler,
                      public quill::IBeginDragHandler {
public:
    using PointerEvent = quill::Event<void(const quill::PointerEventData&)>;

    explicit ClickListener(quill::Node& node) : Component(node) {}

    PointerEvent OnPointerDownEvent;
    PointerEvent OnPointerUpEvent;
    PointerEvent OnPointerClickEvent;
    PointerEvent OnPointerDragEvent;
    PointerEvent OnPointerDragBeginEvent;

    void OnPointerClick(quill::PointerEventData& data) override { Raise(OnPointerClickEvent, data); }
    void OnPointerDown(quill::PointerEventData& data) override { Raise(OnPointerDownEvent, data); }
    void OnPointerUp(quill::PointerEventData& data) override { Raise(OnPointerUpEvent, data); }
    void OnDrag(quill::PointerEventData& data) override { Raise(OnPointerDragEvent, data); }
    void OnBeginDrag(quill::PointerEventData& data) override { Raise(OnPointerDragBeginEvent, data); }

private:
    static void Raise(PointerEvent& event, const quill::PointerEventData& data) {
        if (!event.empty()) {
            event(data);
        }
    }
};

} // namespace quillmoor
