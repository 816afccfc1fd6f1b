/*
 * Looks up exploded bubbles by kind, under the same colour names and key id that
 * ExplosionsActionsService counts them with.
 */
#include "ingame/board/explosions/ExplosionsDataService.h"

#include "engine/content/Record.h"

namespace quillmoor {

int ExplosionsDataService::GetExplodedBubblesAmount(BubbleColor color) const {
    return AmountOf(quill::EnumName(color));
}

int ExplosionsDataService::GetExplodedKeyBubblesAmount() const {
    return AmountOf(ExplosionsServiceConstants::KEY_BUBBLE_ID);
}

// Uses find so that asking adds no entry; an unseen kind gives 0.
int ExplosionsDataService::AmountOf(const std::string& key) const {
    const auto found = _totalExplodedBubbles.find(key);
    return found != _totalExplodedBubbles.end() ? found->second : 0;
}

} // namespace quillmoor
