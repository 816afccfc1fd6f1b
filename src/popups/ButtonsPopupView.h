#pragma once

#include "popups/QuillmoorPopupPopupViewBase.h"

#include <string>
#include <utility>
#include <vector>

namespace quillmoor {

/// A popup view that is nothing but its buttons: each button's click calls one method of the listener,
/// and the listener hears the opening. `TProps` holds each button's path below the view.
template <class TData, class TListener, class TProps>
class ButtonsPopupView : public QuillmoorPopupPopupViewBase<TData, TListener> {
    using Base = QuillmoorPopupPopupViewBase<TData, TListener>;

public:
    using Props = TProps;

    /// A button, by the property that holds its path, and what its click asks of the listener.
    struct ButtonAction {
        std::string Props::* path;
        void (TListener::*onClick)();
    };

    ButtonsPopupView(quill::Node& node, quill::Injector& in, std::vector<ButtonAction> actions)
        : Base(node, in), _actions(std::move(actions)) {}

    void Configure(const Props& props) {
        Base::Base::Configure(props);
        _props = props;
    }

protected:
    void Awake() override {
        Base::Awake();
        for (const ButtonAction& action : _actions) {
            _buttons.push_back(this->template Part<quill::Button>(_props.*action.path));
        }
    }
    void InitializeView() override {
        if (TListener* listener = this->PopupListener()) {
            listener->OnPopupOpen();
        }
    }
    void RegisterListenerMethods() override {
        for (std::size_t index = 0; index < _actions.size(); ++index) {
            this->AddClickHandler(_buttons[index], [onClick = _actions[index].onClick](TListener& listener) {
                (listener.*onClick)();
            });
        }
    }
    void UnregisterListenerMethods() override { this->RemoveClickHandlers(); }

private:
    std::vector<ButtonAction> _actions;
    Props _props;
    std::vector<quill::ComponentRef<quill::Button>> _buttons;
};

} // namespace quillmoor
