#pragma once

#include "commands/CommandImmediate.h"
#include "engine/ports/IClock.h"
#include "master/playerdata/economy/AmountedSku.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"

#include <vector>

namespace quillmoor {

/// Grants a list of items: amounts go into the inventory, and minutes of unlimited lives extend the
/// unlimited-life period. The sections it changes are synced.
class RewardSkusCommand final : public Marrowfield::Commands::CommandImmediate<RewardSkusCommand> {
public:
    explicit RewardSkusCommand(quill::Injector& in) : _inventory(in), _life(in), _clock(in) {}

    RewardSkusCommand& SetSkus(std::vector<AmountedSku> skus) {
        _skus = std::move(skus);
        return *this;
    }

    void Execute() override;

private:
    void ExtendUnlimitedLives(float minutes);

    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<LifeUserState> _life;
    quill::Injected<quill::IClock> _clock;
    std::vector<AmountedSku> _skus;
};

} // namespace quillmoor
