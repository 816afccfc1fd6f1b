#pragma once

#include "engine/injection/Container.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"

namespace quillmoor {

/// The flags of the running move and chain reaction, for the whole level attempt.
class UserMovesDataService final : public IUserMovesDataSetter {
public:
    explicit UserMovesDataService(quill::Injector&) {}

    bool IsDuringMove() const override { return _isDuringMove; }
    bool IsDuringChainReaction() const override { return _isDuringChainReaction; }
    BubbleStateData* MoveBubble() const override { return _moveBubble; }
    quill::Microseconds ChainReactionDuration() const override { return _chainReactionDuration; }

    void SetIsDuringMove(bool value) override { _isDuringMove = value; }
    void SetIsDuringChainReaction(bool value) override { _isDuringChainReaction = value; }
    void SetMoveBubble(BubbleStateData* bubble) override { _moveBubble = bubble; }
    void SetChainReactionDuration(quill::Microseconds duration) override {
        _chainReactionDuration = duration;
    }

private:
    bool _isDuringMove = false;
    bool _isDuringChainReaction = false;
    BubbleStateData* _moveBubble = nullptr; // a pooled view's state, which lives as long as the scene
    quill::Microseconds _chainReactionDuration{0};
};

} // namespace quillmoor
