/*
 * Checks whether a won level closed its episode and, if so, runs the gift's pop, its popup and its
 * reward under one input lock. The pop is started but not awaited, so the popup is requested right
 * after it, while the reward waits until the popup is no longer open.
 */
#include "mainscreen/gifts/PlayAndRewardEpisodeGiftCommandAsync.h"

#include "engine/tasks/Waits.h"
#include "popups/economy/GiftPopupView.h"

#include <algorithm>
#include <memory>

namespace quillmoor {

quill::Task<> PlayAndRewardEpisodeGiftCommandAsync::ExecuteAsync() {
    const std::int32_t endedEpisode = _map->GetEpisodeByLevelNumber(_winedLevel);
    // Two neighbouring levels differ in episode just at an episode's end: 8 and 9 are both in
    // episode 1, so winning 8 stops here, while 9 and 10 give 1 and 2 and go on.
    if (endedEpisode == _map->GetEpisodeByLevelNumber(_winedLevel + 1)) {
        co_return;
    }
    const std::vector<EpisodeGiftData>& gifts = _gifts->EpisodeGifts;
    const auto gift = std::find_if(gifts.begin(), gifts.end(), [endedEpisode](const EpisodeGiftData& data) {
        return data.Episode == endedEpisode;
    });
    if (gift == gifts.end()) {
        _log->Error("Cannot reward episode {} gift. Data is null.", endedEpisode);
        co_return;
    }
    // Refers into the settings' own vector and is used again after the awaits, so that vector must
    // not change while the command runs.
    const GiftData& content = *gift;
    // Held until the items have landed, and given back on every way out.
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllExcept({InputLockTag::POPUPS})};
    (void)_map->AnimatePopGift();
    IPopupsService* popups = _popups.Get();
    co_await popups->OpenPopup(std::make_shared<GiftPopupData>(content), *_giftListener);
    co_await quill::WaitWhile([popups] { return popups->IsPopupOpened(PopupType::GiftPopup); });
    co_await _reward->Create()->SetTrigger(GiftTriggerType::FINISHED_EPISODE).SetGiftData(content).Execute();
}

} // namespace quillmoor
