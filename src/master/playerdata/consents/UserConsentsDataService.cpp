/*
 * Keeps the consent answers in a map that mirrors the device's preferences. `Initialize` fills the
 * map once, reads are then served from it alone, and `SetConsentState` writes the preference first
 * and the map after it. A consent asked for before `Initialize` reads as `NONE`.
 */
#include "master/playerdata/consents/UserConsentsDataService.h"

#include "engine/content/Record.h"

#include <boost/mp11.hpp>

namespace quillmoor {

void UserConsentsDataService::Initialize() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<UserConsentType>>([this](auto enumerator) {
        const UserConsentType type = enumerator.value;
        // `NONE` has no preference key; passing it on would make `PreferenceKey` log an error.
        if (type == UserConsentType::NONE) {
            return;
        }
        const std::string key = PreferenceKey(type);
        if (!_preferences->HasKey(key)) {
            _states[type] = UserConsentStateType::NONE;
        } else {
            // Any stored number other than 1 reads as declined, so an unexpected value never
            // counts as agreement.
            _states[type] = _preferences->GetInt(key) == AGREED_VALUE ? UserConsentStateType::AGREED
                                                                      : UserConsentStateType::DECLINED;
        }
    });
}

UserConsentStateType UserConsentsDataService::GetConsentState(UserConsentType type) const {
    const auto found = _states.find(type);
    return found != _states.end() ? found->second : UserConsentStateType::NONE;
}

void UserConsentsDataService::SetConsentState(UserConsentType type, UserConsentStateType state) {
    const std::string key = PreferenceKey(type);
    switch (state) {
    case UserConsentStateType::DECLINED:
        _preferences->SetInt(key, DECLINED_VALUE);
        break;
    case UserConsentStateType::AGREED:
        _preferences->SetInt(key, AGREED_VALUE);
        break;
    case UserConsentStateType::NONE:
        // An absent key is how "not answered" is stored, so the next launch reads `NONE` again.
        _preferences->DeleteKey(key);
        break;
    default:
        _log->Error("Not familiar with consent state type {}", quill::EnumName(state));
        // Leaves before the save, so an unknown state changes neither the preferences nor the map.
        return;
    }
    _preferences->Save();
    _states[type] = state;
}

std::string UserConsentsDataService::PreferenceKey(UserConsentType type) const {
    if (type == UserConsentType::GDPR) {
        return GDPR_CONSENT_KEY;
    }
    _log->Error("Not familiar with userConsentType: {}", quill::EnumName(type));
    return {};
}

} // namespace quillmoor
