#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/ButtonsPopupView.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the force-update popup; it carries nothing.
class ForceUpdatePopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::ForceUpdatePopup; }
};

/// What the force-update popup's button does; the start-up's force-update gate supplies it.
class ForceUpdatePopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, ForceUpdatePopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::ForceUpdatePopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnUpdateClicked() = 0;
};

/// Where the force-update popup's button lies below the view.
struct ForceUpdatePopupProps : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
    std::string updateButton = "UpdateButton";
};
BOOST_DESCRIBE_STRUCT(ForceUpdatePopupProps, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                      (updateButton))

/// The force-update popup: it sends the player to the store for a newer version. It has no close
/// button and stays open for good.
class ForceUpdatePopupView final
    : public ButtonsPopupView<ForceUpdatePopupData, ForceUpdatePopupListenerBase, ForceUpdatePopupProps> {
public:
    ForceUpdatePopupView(quill::Node& node, quill::Injector& in)
        : ButtonsPopupView(node, in,
                           {{&Props::updateButton, &ForceUpdatePopupListenerBase::OnUpdateClicked}}) {}

    quillmoor::PopupType PopupType() const override { return PopupType::ForceUpdatePopup; }
};

} // namespace quillmoor
