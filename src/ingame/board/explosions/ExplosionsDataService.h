/*
 * Holds plain data behind two interfaces: readers get values and copies, while the setter side
 * gets references to the live queue and map. It applies no rules of its own, so resetting counts
 * and keeping repeats out of the queue are left to ExplosionsActionsService.
 */
#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"

namespace quillmoor {

/// Keeps the level attempt's explosion counters, its exploded bubbles by kind and the queue of cells to
/// check.
class ExplosionsDataService final : public IExplosionsDataProvider, public IExplosionsDataSetter {
public:
    explicit ExplosionsDataService(quill::Injector&) {}

    int ExplosionsCountInThisMove() const override { return _explosionsCountInThisMove; }
    int TotalExplodedElementsAmount() const override { return _totalExplodedElementsAmount; }
    int GetExplodedBubblesAmount(BubbleColor color) const override;
    int GetExplodedKeyBubblesAmount() const override;
    // A copy, so a reader's result does not change with later explosions.
    std::map<std::string, int> GetTotalExplodedBubbles() const override { return _totalExplodedBubbles; }
    std::vector<BoardIndex> GetIndexesToCheckForExplosions() const override { return _indexesToCheck; }

    int GetExplosionsCountInThisMove() const override { return _explosionsCountInThisMove; }
    void SetExplosionsCountInThisMove(int count) override { _explosionsCountInThisMove = count; }
    int GetTotalExplodedElementsAmount() const override { return _totalExplodedElementsAmount; }
    void SetTotalExplodedElementsAmount(int amount) override { _totalExplodedElementsAmount = amount; }
    // The live queue: changes made through the reference are seen by the next check.
    std::vector<BoardIndex>& IndexesToCheckForExplosions() override { return _indexesToCheck; }
    std::map<std::string, int>& TotalExplodedBubbles() override { return _totalExplodedBubbles; }

private:
    int AmountOf(const std::string& key) const;

    int _explosionsCountInThisMove = 0;
    int _totalExplodedElementsAmount = 0;
    std::vector<BoardIndex> _indexesToCheck;
    // Keyed by colour name, or by the shared id for key bubbles. A kind has no entry until its
    // first explosion.
    std::map<std::string, int> _totalExplodedBubbles;
};

} // namespace quillmoor
