/*
 * Takes one boost from the player's choice of a cell to the win-or-lost check. Nothing is sent or
 * spent until the choice is confirmed. After that come the stock, the boost's own action and the
 * chain reaction, each step awaited before the next. Two guards tie the dimmed screen and the
 * action flag to the coroutine's scope, so an early exit resets them too.
 */
#include "ingame/boosts/ActivateInGameBoostCommandAsyncBase.h"

#include "engine/content/Record.h"
#include "ingame/level/end/InGameAnalyticsEvents.h"

namespace quillmoor {

namespace {
/// Takes the dimmed screen away when the activation leaves it, on every road out, a cancelled task's
/// included.
class PreActivationViewGuard {
public:
    PreActivationViewGuard(IPreBoostActivationViewManager& view, InGameBoostType boost)
        : _view(&view), _boost(boost) {
        _view->ActivateView(_boost);
    }
    PreActivationViewGuard(const PreActivationViewGuard&) = delete;
    PreActivationViewGuard& operator=(const PreActivationViewGuard&) = delete;
    ~PreActivationViewGuard() { Release(); }

    void Release() {
        if (_view != nullptr) {
            // The pointer is emptied before the call, so an early Release followed by the
            // destructor deactivates the view once.
            std::exchange(_view, nullptr)->DeactivateView(_boost);
        }
    }

private:
    IPreBoostActivationViewManager* _view;
    InGameBoostType _boost;
};

/// Clears the boost action flag however the action ends.
class BoostActionGuard {
public:
    explicit BoostActionGuard(IInGameBoostsActionsService& actions) : _actions(&actions) {
        _actions->NotifyBoostDuringAction();
    }
    BoostActionGuard(const BoostActionGuard&) = delete;
    BoostActionGuard& operator=(const BoostActionGuard&) = delete;
    ~BoostActionGuard() { Release(); }

    void Release() {
        if (_actions != nullptr) {
            std::exchange(_actions, nullptr)->NotifyBoostFinishedAction();
        }
    }

private:
    IInGameBoostsActionsService* _actions;
};
} // namespace

quill::Task<> ActivateInGameBoostCommandAsyncBase::ExecuteAsync() {
    const InGameBoostType boost = BoostType();
    PreActivationViewGuard view{*_preActivation, boost};
    const BoostActivationResults picked = co_await _preActivation->WaitForActivation(boost);
    // Refusal is asked after the wait, so it reflects the state at the moment of the pick, and is
    // not asked at all after a cancel. Leaving here lets the guard remove the dimmed screen.
    if (picked.HasCanceled || RefusesActivation()) {
        _log->Info("canceled boost activation. boost: {}", quill::EnumName(boost));
        co_return;
    }
    // Released by hand, because the guard would otherwise keep the screen dimmed until the chain
    // reaction is over.
    view.Release();

    _analytics->SendEvent(InGameBoostActivationAnalyticsEvent{boost});
    TakeOneFromStock();

    BoostActionGuard action{*_boostsActions};
    co_await ActivateBoost(picked.BoardIndex);
    // The flag drops before the chain reaction starts, not at the end of the scope.
    action.Release();

    co_await _chainReaction->Create()->Execute();
    _winOrLost->Create()->Execute();
}

void ActivateInGameBoostCommandAsyncBase::TakeOneFromStock() {
    const InGameBoostType boost = BoostType();
    const SkuType sku = _boosts->GetSkuType(boost);
    if (_inventory->GetAmount(sku) <= 0.0f) {
        _log->Error("boost: {} is empty but boost is activated, shouldn't happen", quill::EnumName(boost));
        // Ends only this step: ExecuteAsync goes on and the boost still acts, with nothing
        // subtracted or synced.
        return;
    }
    _inventory->SubtractSku(sku, 1.0f);
    _inventory->Sync();
    _bar->UpdateBoostButton(boost);
}

} // namespace quillmoor
