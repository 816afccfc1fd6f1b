#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

#include <boost/describe.hpp>
#include <set>
#include <string>

namespace quill {

class Graphic;

/// A pressable control. It raises `OnClick` when a press is released on it, shrinks with an ease and
/// takes a pressed tint while a pointer holds it and is over it, and shows a disabled tint while it is
/// not interactable, when it ignores presses. It animates its node's scale only during a transition, so
/// other animations of that scale keep working in between.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    struct Props {
        bool interactable = true;
        float pressedScale = 0.92f;
        float transitionSeconds = 0.08f; // real time, so that a paused game's buttons still answer
        Color pressedTint{0.88f, 0.88f, 0.88f, 1.0f};
        Color disabledTint{0.6f, 0.6f, 0.6f, 0.8f};
        std::string
            targetGraphic; // path below the button of the graphic that takes the tints; empty: its own
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (interactable, pressedScale, transitionSeconds, pressedTint, disabledTint,
                          targetGraphic),
                         (), ())

    explicit Button(Node& node) : Component(node) {}
    void Configure(const Props& props);

    /// Its own flag, and every canvas group above it allowing interaction.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it shows its pressed look.
    bool IsPressed() const { return _pressedLook; }

    Event<void()> OnClick;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Graphic* TargetGraphic() const;
    void RefreshLook();
    void ApplyTint();

    bool _interactable = true;
    float _pressedScale = 0.92f;
    float _transitionSeconds = 0.08f;
    Color _pressedTint{0.88f, 0.88f, 0.88f, 1.0f};
    Color _disabledTint{0.6f, 0.6f, 0.6f, 0.8f};
    std::string _targetPath;

    std::set<int> _holding; // pointers that pressed it and are still down
    std::set<int> _over;    // pointers over it
    bool _pressedLook = false;
    glm::vec3 _restScale{1.0f};
    float _scale = 1.0f; // the factor on the rest scale now
    float _scaleFrom = 1.0f;
    float _elapsed = 0.0f;
    bool _animating = false;
};

} // namespace quill
