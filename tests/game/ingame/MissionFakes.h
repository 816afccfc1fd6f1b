/*
 * Lets a mission test act as the board: the test calls Explode or NotifyLeafHasCollected, the
 * counters go up first, and then the event is raised, so a handler that reads the counts back sees
 * the new ones. The two counting fakes each carry both the action and the data interface, so
 * events and counts come from one object. The level is plain data that the test fills in.
 */
#pragma once

#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"
#include "ingame/level/ILevelDataProvider.h"

#include <array>

namespace quillmoor::testing {

/// The explosion statistics and events that missions count from, set by the test.
class FakeExplosions final : public IExplosionsActionsService, public IExplosionsDataProvider {
public:
    // Explode does not raise this one; a test that needs a group raises onGroup itself.
    quill::Event<void(const std::vector<BoardIndex>&)>& OnMatchOrBombExploded() override { return onGroup; }
    quill::Event<void(BubbleStateData&)>& OnExplosion() override { return onExplosion; }
    void ResetDataOnMoveFinished() override {}
    void CheckForExplosions() override {}
    void AddIndexToCheck(BoardIndex) override {}
    bool TryExplodeBubbleInIndex(IndexExplosionData) override { return false; }
    void AddToExplosionsCounter(int) override {}
    void ExplodeCenterStuckBubbles() override {}

    int ExplosionsCountInThisMove() const override { return 0; }
    int TotalExplodedElementsAmount() const override { return total; }
    int GetExplodedBubblesAmount(BubbleColor color) const override {
        // The color's number is the index, with no range check, so it must lie in 0 to 6.
        return byColor[static_cast<std::size_t>(color)];
    }
    int GetExplodedKeyBubblesAmount() const override { return keys; }
    std::map<std::string, int> GetTotalExplodedBubbles() const override { return {}; }
    std::vector<BoardIndex> GetIndexesToCheckForExplosions() const override { return {}; }

    /// Counts one exploded bubble as the explosion engine does, then raises its explosion.
    void Explode(BubbleType type, BubbleColor color = BubbleColor::NA) {
        // Every type adds to the total, but only KEY and NORMAL have a count of their own. One KEY
        // and one NORMAL pink give total 2, keys 1 and 1 in pink's slot.
        ++total;
        if (type == BubbleType::KEY) {
            ++keys;
        } else if (type == BubbleType::NORMAL) {
            ++byColor[static_cast<std::size_t>(color)];
        }
        BubbleStateData bubble;
        bubble.Type = type;
        bubble.Color = color;
        // The bubble is a local passed by reference, so a handler must not keep its address after
        // the call.
        onExplosion(bubble);
    }

    quill::Event<void(const std::vector<BoardIndex>&)> onGroup;
    quill::Event<void(BubbleStateData&)> onExplosion;
    int total = 0;
    int keys = 0;
    std::array<int, 7> byColor{};
};

/// The leaf counter and its event.
class FakeLeafs final : public ICollectableLeafsActionsService, public ICollectableLeafsDataProvider {
public:
    quill::Event<void()>& OnLeafCollected() override { return onLeaf; }
    void NotifyLeafHasCollected() override {
        ++collected;
        onLeaf();
    }
    int CollectedLeafsAmount() const override { return collected; }

    quill::Event<void()> onLeaf;
    int collected = 0;
};

/// The level of the scene, set by the test.
class FakeLevel final : public ILevelDataProvider {
public:
    // Points at the member, so it is never null and later edits to level show through it.
    const LevelData* CurrentLevelData() const override { return &level; }
    LevelData level;
};

inline MissionElementData Color(BubbleColor color, int amount) {
    MissionElementData element;
    element.type = MissionElementType::EXPLODE_COLOR;
    element.color = color;
    element.amount = amount;
    return element;
}

} // namespace quillmoor::testing
