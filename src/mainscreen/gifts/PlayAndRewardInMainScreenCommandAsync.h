#pragma once

#include "mainscreen/buttons/MainScreenButtons.h"
#include "master/playerdata/gifts/PlayAndRewardGiftCommandAsyncBase.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// Grants a gift on the main screen: coins fly to the coins bar, unlimited life to the life bar and
/// boosts to the start-level button, and the bars are refreshed once all have landed.
class PlayAndRewardInMainScreenCommandAsync final
    : public PlayAndRewardGiftCommandAsyncBase<PlayAndRewardInMainScreenCommandAsync> {
public:
    explicit PlayAndRewardInMainScreenCommandAsync(quill::Injector& in)
        : PlayAndRewardGiftCommandAsyncBase(in), _buttons(in), _upperBars(in), _log(in) {}

    void UpdateViewPostRewardVisualSequence() override { _upperBars->UpdateBars(); }
    QoA2BService::A2BTargetRef GetA2BTargetPosition(SkuType type) override;

private:
    quill::Injected<IMainScreenButtons> _buttons;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
