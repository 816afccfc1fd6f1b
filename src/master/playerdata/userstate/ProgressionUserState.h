#pragma once

#include "master/playerdata/userstate/UserStateBase.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// How far the player has come.
struct ProgressionUserStateData {
    /// The next level to play.
    int LevelNumber = 1;
};
BOOST_DESCRIBE_STRUCT(ProgressionUserStateData, (), (LevelNumber))

/// The shared progression section.
class ProgressionUserState final : public UserStateBase<ProgressionUserStateData> {
public:
    static constexpr const char* STATE_ID = "ProgressionUserState";

    explicit ProgressionUserState(quill::Injector& in) : UserStateBase(in) {}
    std::string StateId() const override { return STATE_ID; }

    /// The player may only start the next level, so a win always moves on by one; does not sync.
    void UserWinedLevel(int levelNumber) { LevelNumber = levelNumber + 1; }
};

} // namespace quillmoor
