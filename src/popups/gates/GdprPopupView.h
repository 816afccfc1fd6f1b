#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the consent popup; it carries nothing.
class GdprPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::GdprPopup; }
};

/// What the consent popup's buttons do; the start-up's consent gate supplies it.
class GdprPopupListenerBase : public QoPopupsService::PopupListener<quillmoor::PopupType, GdprPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::GdprPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnAgreeClick() = 0;
    virtual void OnTermsAndConditionsClick() = 0;
    virtual void OnPrivacyPolicyClick() = 0;
};

/// The consent popup: the player agrees, or reads the terms or the privacy policy first. It has no
/// close button; the gate waits until its listener closes it after the agreement.
class GdprPopupView final : public QuillmoorPopupPopupViewBase<GdprPopupData, GdprPopupListenerBase> {
public:
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string agreeButton = "AgreeButton"; // paths below the view
        std::string privacyPolicyButton = "Links/PrivacyButton";
        std::string termsButton = "Links/TermsButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (agreeButton, privacyPolicyButton, termsButton), (), ())

    using QuillmoorPopupPopupViewBase::QuillmoorPopupPopupViewBase;
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::GdprPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    Props _props;
    quill::ComponentRef<quill::Button> _agreeButton;
    quill::ComponentRef<quill::Button> _privacyPolicyButton;
    quill::ComponentRef<quill::Button> _termsButton;
};

} // namespace quillmoor
