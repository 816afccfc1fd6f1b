/*
 * Shows the coins of a won level as a number counting up from zero, and forwards the close button
 * to the listener. InitializeView finds the coin reward and starts the count without waiting for
 * it, so the listener hears of the opening while the label is still to be animated.
 */
#include "popups/level/WinLevelPopupView.h"

#include "QoServices/QoCore/TextAnimationUtils.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <chrono>

namespace quillmoor {

void WinLevelPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void WinLevelPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _coinsLabel = Part<quill::Label>(_props.coinsLabel);
    _xButton = Part<quill::Button>(_props.xButton);
}

void WinLevelPopupView::InitializeView() {
    const std::vector<AmountedSku>& reward = PopupData()->Reward;
    // Takes the first COIN entry only; amounts are not summed, so entries of 50 and 20 coins would
    // count to 50.
    const auto coins = std::find_if(reward.begin(), reward.end(),
                                    [](const AmountedSku& sku) { return sku.SkuType == SkuType::COIN; });
    if (coins != reward.end()) {
        // The count runs in the view's scope, so it stops with the view.
        Scope().Run(CountCoins(_coinsLabel, static_cast<std::int32_t>(coins->Amount)));
    } else {
        GetWorld().GetLog().Error("Level rewards coins is not configured");
    }
    if (WinLevelPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

// The label reference is taken by value, so the coroutine keeps its own copy across both waits.
quill::Task<> WinLevelPopupView::CountCoins(quill::ComponentRef<quill::Label> label, std::int32_t amount) {
    co_await quill::Delay(std::chrono::milliseconds{COINS_TEXT_ANIMATION_DELAY_MS});
    co_await TextAnimationUtils::SetTextNumberAsync(label, 0, amount, COINS_TEXT_ANIMATION_DURATION_SECONDS);
}

void WinLevelPopupView::RegisterListenerMethods() {
    AddClickHandler(_xButton, [](WinLevelPopupListenerBase& listener) { listener.OnExitClick(); });
}

} // namespace quillmoor
