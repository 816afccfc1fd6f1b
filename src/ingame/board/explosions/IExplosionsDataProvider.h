#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleColor.h"

#include <map>
#include <string>
#include <vector>

namespace quillmoor {

/// The statistics key of exploded key bubbles.
struct ExplosionsServiceConstants {
    static constexpr const char* KEY_BUBBLE_ID = "key_bubble";
};

/// The level's explosion statistics and the queue of cells to check.
class IExplosionsDataProvider {
public:
    virtual ~IExplosionsDataProvider() = default;

    virtual int ExplosionsCountInThisMove() const = 0;
    virtual int TotalExplodedElementsAmount() const = 0;
    virtual int GetExplodedBubblesAmount(BubbleColor color) const = 0;
    virtual int GetExplodedKeyBubblesAmount() const = 0;
    virtual std::map<std::string, int> GetTotalExplodedBubbles() const = 0;
    virtual std::vector<BoardIndex> GetIndexesToCheckForExplosions() const = 0;
};

/// Write access to the explosion statistics, for the explosion engine.
class IExplosionsDataSetter {
public:
    virtual ~IExplosionsDataSetter() = default;

    virtual int GetExplosionsCountInThisMove() const = 0;
    virtual void SetExplosionsCountInThisMove(int count) = 0;
    virtual int GetTotalExplodedElementsAmount() const = 0;
    virtual void SetTotalExplodedElementsAmount(int amount) = 0;
    /// The queue itself, without duplicates.
    virtual std::vector<BoardIndex>& IndexesToCheckForExplosions() = 0;
    /// Exploded normal bubbles by colour name, and key bubbles under "key_bubble".
    virtual std::map<std::string, int>& TotalExplodedBubbles() = 0;
};

} // namespace quillmoor
