#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "commands/CommandAsync.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/analytics/RewardedUserGiftAnalyticsEvent.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"
#include "master/playerdata/gifts/A2BViewSettings.h"
#include "master/playerdata/gifts/GiftData.h"
#include "master/shell/audio/IAudioManager.h"

#include <glm/glm.hpp>
#include <vector>

namespace quillmoor {

/// Grants a gift and shows it: the items are credited first, the gift event is reported, then one flight
/// of sprites per item leaves the middle of the world for that item's place on screen, all at once, and
/// the screen is refreshed once every flight has landed. `TSelf` is the concrete command, which names the
/// targets and the refresh.
template <class TSelf>
class PlayAndRewardGiftCommandAsyncBase : public Commands::CommandAsync<TSelf> {
public:
    TSelf& SetTrigger(GiftTriggerType trigger) {
        _trigger = trigger;
        return static_cast<TSelf&>(*this);
    }
    TSelf& SetGiftData(GiftData giftData) {
        _giftData = std::move(giftData);
        return static_cast<TSelf&>(*this);
    }

    quill::Task<> ExecuteAsync() override {
        _rewardSkus->Create()->SetSkus(_giftData.GiftItems).Execute();
        _analytics->SendEvent(RewardedUserGiftAnalyticsEvent{_trigger, _giftData.GiftItems});
        std::vector<quill::TaskHandle<>> flights;
        for (const AmountedSku& item : _giftData.GiftItems) {
            flights.push_back(Fly(item));
        }
        co_await quill::WhenAll(std::move(flights));
        UpdateViewPostRewardVisualSequence();
    }

protected:
    /// Refreshes the screen once the flights have landed.
    virtual void UpdateViewPostRewardVisualSequence() = 0;
    /// Where the flight of that kind of item lands.
    virtual QoA2BService::A2BTargetRef GetA2BTargetPosition(SkuType type) = 0;

private:
    // Only the concrete command makes its base.
    friend TSelf;
    explicit PlayAndRewardGiftCommandAsyncBase(quill::Injector& in)
        : Commands::CommandAsync<TSelf>(in), _rewardSkus(in), _a2bService(in), _a2bViewSettings(in),
          _skusSprites(in), _analytics(in), _audio(in), _log(in) {}

    quill::TaskHandle<> Fly(const AmountedSku& item) {
        QoA2BService::A2BTargetRef target = GetA2BTargetPosition(item.SkuType);
        const int sprites = _a2bViewSettings->RewardParticlesCount(item, *_log);
        const quill::Sprite* sprite = _skusSprites->GetSprite(item.SkuType);
        const glm::vec2 size = _a2bViewSettings->RewardSize(item.SkuType, *_log);
        const QoA2BService::IA2BTarget* landing = target.Get();
        const float distance = landing != nullptr ? glm::length(glm::vec2{landing->TargetPosition()}) : 0.0f;
        QoA2BService::A2BData flight{std::move(target), glm::vec2{0.0f}, sprites, size};
        flight.SetSprite(sprite)
            .SetShouldJump(true)
            .SetTargetSize(glm::vec2{0.0f})
            .SetDurationSec(distance / _a2bViewSettings->RewardSkuToInventorySpeed);
        if (item.SkuType == SkuType::COIN) {
            _audio->Play(SoundNameType::A_2_B_COINS_SOUND);
        }
        return _a2bService->PlayAsync(std::move(flight));
    }

    quill::Injected<RewardSkusCommand::Factory> _rewardSkus;
    quill::Injected<QoA2BService::IA2BService> _a2bService;
    quill::Injected<A2BViewSettings> _a2bViewSettings;
    quill::Injected<SkusSpriteSettings> _skusSprites;
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<quill::Log> _log;
    GiftData _giftData;
    GiftTriggerType _trigger = GiftTriggerType::NONE;
};

} // namespace quillmoor
