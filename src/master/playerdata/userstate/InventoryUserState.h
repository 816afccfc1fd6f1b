#pragma once

#include "engine/core/Log.h"
#include "master/playerdata/economy/AmountedSku.h"
#include "master/playerdata/userstate/UserStateBase.h"

#include <boost/describe.hpp>
#include <vector>

namespace quillmoor {

/// Everything the player owns; each kind of item is listed once and a new player owns nothing.
struct InventoryUserStateData {
    std::vector<AmountedSku> Skus{AmountedSku{SkuType::COIN},
                                  AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES},
                                  AmountedSku{SkuType::FILL_POWER_UP_BOOST},
                                  AmountedSku{SkuType::LINE_BOOST},
                                  AmountedSku{SkuType::COLUMN_BOOST},
                                  AmountedSku{SkuType::REMOVE_ONE_CELL_BOOST}};
};
BOOST_DESCRIBE_STRUCT(InventoryUserStateData, (), (Skus))

/// The shared inventory section. Lookups use the first entry of a kind; none of them syncs.
class InventoryUserState final : public UserStateBase<InventoryUserStateData> {
public:
    static constexpr const char* STATE_ID = "InventoryUserState";

    explicit InventoryUserState(quill::Injector& in) : UserStateBase(in), _log(in) {}
    std::string StateId() const override { return STATE_ID; }

    /// The amount owned; 0, with an error, for a kind the inventory does not list.
    float GetAmount(SkuType type) const;
    /// Adds without any limit; callers check before they take.
    void AddSku(SkuType type, float amount);
    void SubtractSku(SkuType type, float amount);
    void ResetSku(SkuType type);

protected:
    /// A save from an older build may lack kinds added since: they are appended at 0 and stored at once.
    void InternalInit() override;

private:
    /// Appends every kind the inventory lacks at amount 0, for saves written before it existed, and syncs.
    void AddedSkusBackwardsCompatibility();
    AmountedSku* Find(SkuType type);
    const AmountedSku* Find(SkuType type) const;

    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
