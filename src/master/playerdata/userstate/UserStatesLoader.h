#pragma once

#include "master/playerdata/userstate/UserState.h"

namespace quillmoor {

/// Copies a loaded document into the shared sections.
class IUserStatesLoader {
public:
    virtual ~IUserStatesLoader() = default;
    /// Run once, at start-up, right after the document is loaded or created.
    virtual void LoadUserStates(const UserState& userState) = 0;
};

/// Fills the six shared sections from the document; the inventory completes itself and syncs.
class UserStatesLoader final : public IUserStatesLoader {
public:
    explicit UserStatesLoader(quill::Injector& in)
        : _inventory(in), _personalInfo(in), _progression(in), _settings(in), _life(in), _tutorial(in) {}

    void LoadUserStates(const UserState& userState) override;

private:
    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<PersonalInfoUserState> _personalInfo;
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<SettingsUserState> _settings;
    quill::Injected<LifeUserState> _life;
    quill::Injected<TutorialUserState> _tutorial;
};

} // namespace quillmoor
