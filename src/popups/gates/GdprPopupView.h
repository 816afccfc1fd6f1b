#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/ButtonsPopupView.h"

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

/// Where the consent popup's buttons lie below the view.
struct GdprPopupProps : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
    std::string agreeButton = "AgreeButton";
    std::string privacyPolicyButton = "Links/PrivacyButton";
    std::string termsButton = "Links/TermsButton";
};
BOOST_DESCRIBE_STRUCT(GdprPopupProps, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                      (agreeButton, privacyPolicyButton, termsButton))

/// The consent popup: the player agrees, or reads the terms or the privacy policy first. It has no
/// close button; the gate waits until its listener closes it after the agreement.
class GdprPopupView final : public ButtonsPopupView<GdprPopupData, GdprPopupListenerBase, GdprPopupProps> {
public:
    GdprPopupView(quill::Node& node, quill::Injector& in)
        : ButtonsPopupView(node, in,
                           {{&Props::agreeButton, &GdprPopupListenerBase::OnAgreeClick},
                            {&Props::privacyPolicyButton, &GdprPopupListenerBase::OnPrivacyPolicyClick},
                            {&Props::termsButton, &GdprPopupListenerBase::OnTermsAndConditionsClick}}) {}

    quillmoor::PopupType PopupType() const override { return PopupType::GdprPopup; }
};

} // namespace quillmoor
