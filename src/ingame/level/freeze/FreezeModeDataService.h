/*
 * Stores two freeze flags and puts a service in front of them that compares before it writes. The
 * data service keeps whatever it is given, so the filtering of repeated values lies wholly in the
 * actions service.
 */
#pragma once

#include "engine/injection/Container.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"

namespace quillmoor {

/// The freeze-mode flags, false from the scene's start.
class FreezeModeDataService final : public IFreezeModeDataSetter {
public:
    explicit FreezeModeDataService(quill::Injector&) {}

    bool IsOnFreezeMode() const override { return _isOnFreezeMode; }
    bool IsDuringUnFreezeChainReaction() const override { return _isDuringUnFreezeChainReaction; }
    void SetIsOnFreezeModeValue(bool value) override { _isOnFreezeMode = value; }
    // The two flags are independent: setting one never touches the other, so the caller keeps them
    // consistent.
    void SetIsDuringUnFreezeChainReactionValue(bool value) override {
        _isDuringUnFreezeChainReaction = value;
    }

private:
    bool _isOnFreezeMode = false;
    bool _isDuringUnFreezeChainReaction = false;
};

/// Writes a freeze-mode flag only when its value changes.
class FreezeModeActionsService final : public IFreezeModeActionsService {
public:
    explicit FreezeModeActionsService(quill::Injector& in) : _data(in) {}

    void SetIsOnFreezeMode(bool value) override {
        // Setting true twice in a row reaches the data setter once.
        if (_data->IsOnFreezeMode() != value) {
            _data->SetIsOnFreezeModeValue(value);
        }
    }
    void SetIsDuringUnFreezeChainReaction(bool value) override {
        if (_data->IsDuringUnFreezeChainReaction() != value) {
            _data->SetIsDuringUnFreezeChainReactionValue(value);
        }
    }

private:
    // The setter interface extends the provider, so the comparison and the write go to the same
    // object.
    quill::Injected<IFreezeModeDataSetter> _data;
};

} // namespace quillmoor
