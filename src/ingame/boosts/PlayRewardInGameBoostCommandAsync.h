#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "commands/CommandAsync.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/boosts/IInGameBoostsViews.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"

namespace quillmoor {

/// Flies one boost from the middle of the screen to its button, then shows the button's new stock; used
/// once a bought or granted boost is already in the inventory. Without a button it only refreshes.
class PlayRewardInGameBoostCommandAsync final
    : public Commands::CommandAsync<PlayRewardInGameBoostCommandAsync> {
public:
    static constexpr float A2_B_DURATION_SECONDS = 0.6f;
    /// The stock changes a little before the boost lands, as its button starts to catch it.
    static constexpr int DELAY_BETWEEN_A2_B_TO_BUTTON_ANIMATION_MILLISECONDS = 380;
    static constexpr glm::vec2 FLIGHT_START_WORLD_POSITION{0.0f, 0.0f};
    static constexpr glm::vec2 FLIGHT_SIZE{1.0f, 1.0f};
    static constexpr glm::vec2 FLIGHT_TARGET_SIZE{0.25f, 0.25f};

    explicit PlayRewardInGameBoostCommandAsync(quill::Injector& in)
        : CommandAsync(in), _a2B(in), _skusSprites(in), _bar(in), _boosts(in) {}

    PlayRewardInGameBoostCommandAsync& SetBoostType(InGameBoostType boost) {
        _boost = boost;
        return *this;
    }

    quill::Task<> ExecuteAsync() override;

private:
    InGameBoostType _boost = InGameBoostType::NONE;
    quill::Injected<QoA2BService::IA2BService> _a2B;
    quill::Injected<SkusSpriteSettings> _skusSprites;
    quill::Injected<IInGameBoostsBarViewManager> _bar;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
};

} // namespace quillmoor
