/*
 * Reads and changes owned amounts through a linear search of `Skus`, and completes a loaded list
 * with the kinds it lacks. A missing kind is logged in `Find`, so the mutators simply do nothing
 * for it.
 */
#include "master/playerdata/userstate/InventoryUserState.h"

#include <algorithm>
#include <boost/mp11.hpp>

namespace quillmoor {

const AmountedSku* InventoryUserState::Find(SkuType type) const {
    const auto found = std::find_if(Skus.begin(), Skus.end(),
                                    [type](const AmountedSku& sku) { return sku.SkuType == type; });
    if (found == Skus.end()) {
        _log->Error("Sku: {} is not exist", quill::EnumName(type));
        return nullptr;
    }
    return &*found;
}

AmountedSku* InventoryUserState::Find(SkuType type) {
    // `std::as_const` selects the const overload; without it this function would call itself
    // forever. The cast is valid because this object is not const.
    return const_cast<AmountedSku*>(std::as_const(*this).Find(type));
}

float InventoryUserState::GetAmount(SkuType type) const {
    const AmountedSku* sku = Find(type);
    return sku != nullptr ? sku->Amount : 0.0f;
}

void InventoryUserState::AddSku(SkuType type, float amount) {
    if (AmountedSku* sku = Find(type)) {
        sku->Amount += amount;
    }
}

void InventoryUserState::SubtractSku(SkuType type, float amount) {
    if (AmountedSku* sku = Find(type)) {
        // No floor at 0: taking 3 from 2 leaves -1.
        sku->Amount -= amount;
    }
}

void InventoryUserState::ResetSku(SkuType type) {
    if (AmountedSku* sku = Find(type)) {
        sku->Amount = 0.0f;
    }
}

void InventoryUserState::InternalInit() {
    AddedSkusBackwardsCompatibility();
}

void InventoryUserState::AddedSkusBackwardsCompatibility() {
    // Every kind in ascending order, NONE included, so a loaded inventory always ends with a NONE entry.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SkuType>>([this](auto enumerator) {
        SkuType type = enumerator.value;
        if (std::none_of(Skus.begin(), Skus.end(),
                         [type](const AmountedSku& sku) { return sku.SkuType == type; })) {
            // Appending may move the vector's storage, so a pointer from `Find` must not be kept
            // across this call.
            Skus.emplace_back(type);
        }
    });
    // Runs after each load, even when nothing was appended.
    Sync();
}

} // namespace quillmoor
