#pragma once

namespace quillmoor {

/// Counts the level's moves against its budget.
class IMovesCounter {
public:
    virtual ~IMovesCounter() = default;
    /// The level's moves plus the bought ones, minus those started; not clamped.
    virtual int RemainingMovesCount() const = 0;
    virtual bool HasInfinityMoves() const = 0;
    virtual int MovesCount() const = 0;
    virtual void InitLimitedMoves(int count, bool isInfinityMoves) = 0;
    virtual void MoveStarted() = 0;
    virtual void AddMoves(int count) = 0;
};

} // namespace quillmoor
