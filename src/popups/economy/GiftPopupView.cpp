/*
 * Fills the gift popup from its data, starts the box animation and sound, then tells the listener
 * that the popup is open. Configure stores the part paths, Awake resolves them, and the later
 * steps use the resolved references, so they must run in that order. A missing part skips only the
 * work that needs it.
 */
#include "popups/economy/GiftPopupView.h"

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "engine/scene/World.h"

namespace quillmoor {

void GiftPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void GiftPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _animation = Part<quill::ClipAnimation>(_props.animation);
    _closeButton = Part<quill::Button>(_props.closeButton);
    _templateElement = Part<AmountedSkuElementView>(_props.templateElement);
}

void GiftPopupView::InitializeView() {
    if (AmountedSkuElementView* element = _templateElement.Get()) {
        // The authored element is used just to find the parent for the new ones; if it is missing,
        // no items are made.
        quill::Node* items = element->GetNode().Parent();
        for (const AmountedSku& item : PopupData()->Gift.GiftItems) {
            // The elements hold no services, so they are made without an injector.
            quill::Node& made = GetWorld().Instantiate(_props.itemTemplate, items, nullptr);
            if (auto* view = made.GetComponent<AmountedSkuElementView>()) {
                // An amount of 30 UNLIMITED_LIFE_MINUTES is set up as 30 with the unit "min".
                view->Setup(item.Amount, _skusSprites->GetSprite(item.SkuType),
                            item.SkuType == SkuType::UNLIMITED_LIFE_MINUTES ? MINUTES_UNIT_TEXT : "");
            } else {
                GetWorld().GetLog().Error("GiftPopup: template \"{}\" has no AmountedSkuElementView",
                                          _props.itemTemplate);
            }
            // Shown after Setup, so the picture and amount are already in place.
            made.SetActive(true);
        }
    }
    // The box opens on its own; the popup does not wait for it.
    Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_animation, OPEN_GIFT_ANIMATION_KEY));
    _audio->Play(SoundNameType::OPEN_GIFT_SOUND);
    if (GiftPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void GiftPopupView::RegisterListenerMethods() {
    AddClickHandler(_closeButton, [](GiftPopupListenerBase& listener) { listener.OnExitClick(); });
}

} // namespace quillmoor
