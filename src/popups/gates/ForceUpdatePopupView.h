#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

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

/// The force-update popup: it sends the player to the store for a newer version. It has no close
/// button and stays open for good.
class ForceUpdatePopupView final
    : public QuillmoorPopupPopupViewBase<ForceUpdatePopupData, ForceUpdatePopupListenerBase> {
public:
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string updateButton = "UpdateButton"; // path below the view
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props), (updateButton),
                         (), ())

    using QuillmoorPopupPopupViewBase::QuillmoorPopupPopupViewBase;
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::ForceUpdatePopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    Props _props;
    quill::ComponentRef<quill::Button> _updateButton;
};

} // namespace quillmoor
