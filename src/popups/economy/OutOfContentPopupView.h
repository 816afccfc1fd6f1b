#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/ButtonsPopupView.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the notice that every level has been played; it carries nothing.
class OutOfContentPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::OutOfContentPopup; }
};

/// What the out-of-content notice's buttons do; the main screen supplies it.
class OutOfContentPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, OutOfContentPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::OutOfContentPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnClosePopupClicked() = 0;
    virtual void OnCheckForUpdateClicked() = 0;
};

/// Where the out-of-content notice's buttons lie below the view.
struct OutOfContentPopupProps : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
    std::string checkForUpdateButton = "UpdateButton";
    std::string closeButton = "CloseButton";
};
BOOST_DESCRIBE_STRUCT(OutOfContentPopupProps, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                      (checkForUpdateButton, closeButton))

/// The notice that the player has played every level so far, with a way to look for an update.
class OutOfContentPopupView final
    : public ButtonsPopupView<OutOfContentPopupData, OutOfContentPopupListenerBase, OutOfContentPopupProps> {
public:
    OutOfContentPopupView(quill::Node& node, quill::Injector& in)
        : ButtonsPopupView(
              node, in,
              {{&Props::checkForUpdateButton, &OutOfContentPopupListenerBase::OnCheckForUpdateClicked},
               {&Props::closeButton, &OutOfContentPopupListenerBase::OnClosePopupClicked}}) {}

    quillmoor::PopupType PopupType() const override { return PopupType::OutOfContentPopup; }
};

} // namespace quillmoor
