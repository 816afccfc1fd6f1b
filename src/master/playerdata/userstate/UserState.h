#pragma once

#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/PersonalInfoUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"

#include <boost/describe.hpp>
#include <chrono>

namespace quillmoor {

/// The player's whole document: one field per section, named like the section. A section or a key
/// the document lacks keeps its default, so saves of older builds load.
struct UserState {
    /// Every section at its default; the life time stamps at `now`.
    explicit UserState(std::chrono::system_clock::time_point now) {
        LifeUserState.LastSavingLifeTime = now;
        LifeUserState.EndTimeForInfinityLife = now;
    }

    PersonalInfoUserStateData PersonalInfoUserState;
    ProgressionUserStateData ProgressionUserState;
    InventoryUserStateData InventoryUserState;
    SettingsUserStateData SettingsUserState;
    LifeUserStateData LifeUserState;
    TutorialUserStateData TutorialUserState;
};
BOOST_DESCRIBE_STRUCT(UserState, (),
                      (PersonalInfoUserState, ProgressionUserState, InventoryUserState, SettingsUserState,
                       LifeUserState, TutorialUserState))

} // namespace quillmoor
