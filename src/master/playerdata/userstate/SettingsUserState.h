#pragma once

#include "master/playerdata/userstate/UserStateBase.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// The player's switches for sound effects, music and the daily reminder.
struct SettingsUserStateData {
    bool SoundsOn = true;
    bool MusicOn = true;
    bool NotificationsOn = true;
};
BOOST_DESCRIBE_STRUCT(SettingsUserStateData, (), (SoundsOn, MusicOn, NotificationsOn))

/// The shared settings section; the toggles flip a flag and sync.
class SettingsUserState final : public UserStateBase<SettingsUserStateData> {
public:
    static constexpr const char* STATE_ID = "SettingsUserState";

    explicit SettingsUserState(quill::Injector& in) : UserStateBase(in) {}
    std::string StateId() const override { return STATE_ID; }
};

} // namespace quillmoor
