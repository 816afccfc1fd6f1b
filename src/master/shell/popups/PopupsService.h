#pragma once

#include "engine/core/Event.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/popups/MasterDarkBgViewService.h"

namespace quillmoor {

/// The game's popups service: the kit's service over `PopupType`, with the master scene's dark layer
/// shown while any popup is open. The layer fades in as a popup starts to open, and fades out as the
/// last popup that stays starts to close; whenever a popup's end leaves none open (a refused open, a
/// view destroyed from outside, closes that overlap) it is hidden too.
class PopupsService final : public QoPopupsService::PopupsService<PopupType> {
public:
    explicit PopupsService(quill::Injector& in);

    quill::TaskHandle<> OpenPopup(std::shared_ptr<IPopupData> data, IPopupListener& listener) override;
    quill::TaskHandle<> ClosePopup(PopupType type) override;

private:
    /// Whether a popup other than `type` is open and not on its way out.
    bool IsAnyOtherPopupStaying(PopupType type) const;
    void ShowDarkBg();
    void HideDarkBg();

    quill::Injected<IMasterDarkBgViewService> _masterDarkBgViewService;
    bool _isDarkBgShown = false; // what the layer's last clip leaves
    quill::Subscription _onPopupClosed;
};

} // namespace quillmoor
