#pragma once

#include "engine/injection/Container.h"
#include "ingame/level/state/IInGameStateProvider.h"

namespace quillmoor {

/// Holds the level's state; `NONE` until the level is built.
class InGameStateDataService final : public IInGameStateProvider, public IInGameStateSetter {
public:
    explicit InGameStateDataService(quill::Injector&) {}

    InGameStateType CurrentStateType() const override { return _currentStateType; }
    InGameStateType GetCurrentStateType() const override { return _currentStateType; }
    void SetCurrentStateType(InGameStateType state) override { _currentStateType = state; }

private:
    InGameStateType _currentStateType = InGameStateType::NONE;
};

/// Writes the level's state; there is no transition table.
class InGameStateActionsService final : public IInGameStateActionsService {
public:
    explicit InGameStateActionsService(quill::Injector& in) : _setter(in) {}

    void SetCurrentState(InGameStateType state) override { _setter->SetCurrentStateType(state); }

private:
    quill::Injected<IInGameStateSetter> _setter;
};

} // namespace quillmoor
