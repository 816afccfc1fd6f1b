#pragma once

#include "engine/animation/ClipAnimation.h"
#include "master/playerdata/economy/AmountedSkuElementView.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"
#include "master/playerdata/gifts/GiftData.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the gift popup with what the gift holds.
class GiftPopupData final : public IPopupData {
public:
    explicit GiftPopupData(GiftData gift) : Gift(std::move(gift)) {}
    quillmoor::PopupType PopupType() const override { return PopupType::GiftPopup; }

    GiftData Gift;
};

/// What the gift popup's buttons do; the scene that grants the gift supplies it.
class GiftPopupListenerBase : public QoPopupsService::PopupListener<quillmoor::PopupType, GiftPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::GiftPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitClick() = 0;
};

/// The gift popup: a gift box that opens with a sound and shows its items, each a picture and an amount.
class GiftPopupView final : public QuillmoorPopupPopupViewBase<GiftPopupData, GiftPopupListenerBase> {
public:
    /// The clip that opens the box.
    static constexpr const char* OPEN_GIFT_ANIMATION_KEY = "GiftOpenAnimation";
    /// The unit written after an amount of unlimited-life minutes.
    static constexpr const char* MINUTES_UNIT_TEXT = "min";

    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string animation = "Gift"; // the box's clip player
        std::string closeButton = "CloseButton";
        std::string templateElement = "Gift/Items/Item"; // left hidden as authored
        std::string itemTemplate =
            "GiftPopupItem"; // the template the element was made from, made once per item
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (animation, closeButton, templateElement, itemTemplate), (), ())

    GiftPopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _skusSprites(in), _audio(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::GiftPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    quill::Injected<SkusSpriteSettings> _skusSprites;
    quill::Injected<IAudioManager> _audio;
    Props _props;
    quill::ComponentRef<quill::ClipAnimation> _animation;
    quill::ComponentRef<quill::Button> _closeButton;
    quill::ComponentRef<AmountedSkuElementView> _templateElement;
};

} // namespace quillmoor
