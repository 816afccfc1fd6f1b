#pragma once

#include "core/SkuType.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "master/playerdata/economy/ICoinsStoreService.h"

namespace quillmoor {

/// What the inventory's items mean for the store.
class IUserInventoryDataProvider {
public:
    virtual ~IUserInventoryDataProvider() = default;
    /// The coin purchase that buys more of a boost; `NONE`, with an error, for anything else.
    virtual GameCoinsPurchaseType GetInternalPurchaseType(SkuType type) = 0;
};

/// Maps each boost in the inventory to its coin purchase.
class UserInventoryDataService final : public IUserInventoryDataProvider {
public:
    explicit UserInventoryDataService(quill::Injector& in) : _log(in) {}

    GameCoinsPurchaseType GetInternalPurchaseType(SkuType type) override;

private:
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
