/*
 * Listener actions for the two notices. Leaving the coins notice keeps the bars only if
 * MAIN_SCREEN is among the active scenes.
 */
#include "popups/economy/NoticePopupViews.h"

#include <algorithm>

namespace quillmoor {

void NoCoinsPopupListener::OnExitClick() {
    const std::vector<SceneType> active = _scenes->GetActiveScenes();
    _upperBars->ToggleBars(std::find(active.begin(), active.end(), SceneType::MAIN_SCREEN) != active.end());
    (void)_popups->ClosePopup(PopupType::NoCoinsPopup);
}

void StoreComingSoonPopupListener::OnPopupOpen() {
    StorePlaceHolderOpenedAnalyticsEvent event;
    // Without popup data the event keeps its default trigger, NONE.
    if (PopupData) {
        event.Trigger = PopupData->OpenTrigger;
    }
    _analytics->SendEvent(event);
}

} // namespace quillmoor
