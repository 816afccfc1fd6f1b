/*
 * Hands each part of a loaded UserState to the InitRemoteData of its injected section, inventory
 * first and tutorial last; a further section would need its own line here.
 */
#include "master/playerdata/userstate/UserStatesLoader.h"

namespace quillmoor {

void UserStatesLoader::LoadUserStates(const UserState& userState) {
    _inventory->InitRemoteData(userState.InventoryUserState);
    _personalInfo->InitRemoteData(userState.PersonalInfoUserState);
    _progression->InitRemoteData(userState.ProgressionUserState);
    _settings->InitRemoteData(userState.SettingsUserState);
    _life->InitRemoteData(userState.LifeUserState);
    _tutorial->InitRemoteData(userState.TutorialUserState);
}

} // namespace quillmoor
