/*
 * Connects bar clicks in Initialize and turns each into at most one store popup; Dispose drops the
 * connection, whose handler captures this.
 */
#include "mainscreen/buttons/MainScreenUpperBarInputListener.h"

#include <memory>

namespace quillmoor {

void MainScreenUpperBarInputListener::Initialize() {
    _barClicked = _upperBars->OnBarClickedEvent().connect([this](UpperBarType type) { OnBarClicked(type); });
}

void MainScreenUpperBarInputListener::OnBarClicked(UpperBarType type) {
    // The life count is read for the life bar only: one life left opens nothing, zero opens the
    // store.
    const bool opensStore = type == UpperBarType::COINS ||
                            (type == UpperBarType::LIFE && _life->GetCurrentUserLifeGamesCount() <= 0);
    if (opensStore) {
        (void)_popups->OpenPopup(
            std::make_shared<StoreComingSoonPopupData>(StorePlaceHolderPopupTrigger::UPPER_BAR_CLICKED),
            *_storeListener);
    }
}

} // namespace quillmoor
