#pragma once

#include "engine/injection/Container.h"
#include "ingame/level/moves/IMovesCounter.h"

namespace quillmoor {

/// Counts the moves of one level attempt against the level's budget and the bought moves.
class MovesCounter final : public IMovesCounter {
public:
    explicit MovesCounter(quill::Injector&) {}

    int RemainingMovesCount() const override { return _levelMoves + _addedMoves - _movesCount; }
    bool HasInfinityMoves() const override { return _hasInfinityMoves; }
    int MovesCount() const override { return _movesCount; }
    void InitLimitedMoves(int count, bool isInfinityMoves) override {
        _levelMoves = count;
        _hasInfinityMoves = isInfinityMoves;
    }
    void MoveStarted() override { ++_movesCount; }
    void AddMoves(int count) override { _addedMoves += count; }

private:
    int _movesCount = 0;
    bool _hasInfinityMoves = false;
    int _levelMoves = 0;
    int _addedMoves = 0;
};

} // namespace quillmoor
