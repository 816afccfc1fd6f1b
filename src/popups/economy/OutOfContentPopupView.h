#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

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

/// The notice that the player has played every level so far, with a way to look for an update.
class OutOfContentPopupView final
    : public QuillmoorPopupPopupViewBase<OutOfContentPopupData, OutOfContentPopupListenerBase> {
public:
    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string checkForUpdateButton = "UpdateButton";
        std::string closeButton = "CloseButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (checkForUpdateButton, closeButton), (), ())

    using QuillmoorPopupPopupViewBase::QuillmoorPopupPopupViewBase;
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::OutOfContentPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    Props _props;
    quill::ComponentRef<quill::Button> _checkForUpdateButton;
    quill::ComponentRef<quill::Button> _closeButton;
};

} // namespace quillmoor
