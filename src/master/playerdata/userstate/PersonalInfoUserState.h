#pragma once

#include "engine/content/TimeRecord.h"
#include "master/playerdata/userstate/UserStateBase.h"

#include <boost/describe.hpp>
#include <chrono>
#include <optional>
#include <string>

namespace quillmoor {

/// Who the player is, as written once when the player's document is created.
struct PersonalInfoUserStateData {
    std::optional<std::string> Name;
    std::optional<std::string> UserId;
    bool IsAnonymous = true;
    std::optional<std::chrono::system_clock::time_point> RegistrationTime;
};
BOOST_DESCRIBE_STRUCT(PersonalInfoUserStateData, (), (Name, UserId, IsAnonymous, RegistrationTime))

/// The shared personal-info section; the game never changes it after the document is created.
class PersonalInfoUserState final : public UserStateBase<PersonalInfoUserStateData> {
public:
    static constexpr const char* STATE_ID = "PersonalInfoUserState";

    explicit PersonalInfoUserState(quill::Injector& in) : UserStateBase(in) {}
    std::string StateId() const override { return STATE_ID; }
};

} // namespace quillmoor
