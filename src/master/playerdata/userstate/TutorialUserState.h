#pragma once

#include "core/TutorialType.h"
#include "master/playerdata/userstate/UserStateBase.h"

#include <boost/describe.hpp>
#include <vector>

namespace quillmoor {

/// The tutorials the player has finished, each once, in the order they were finished.
struct TutorialUserStateData {
    std::vector<TutorialType> FinishedTutorials;
};
BOOST_DESCRIBE_STRUCT(TutorialUserStateData, (), (FinishedTutorials))

/// The shared tutorial section.
class TutorialUserState final : public UserStateBase<TutorialUserStateData> {
public:
    static constexpr const char* STATE_ID = "TutorialUserState";

    explicit TutorialUserState(quill::Injector& in) : UserStateBase(in) {}
    std::string StateId() const override { return STATE_ID; }

    /// Records the tutorial unless it is recorded already; the tutorial framework syncs.
    void AddTutorialToFinishedList(TutorialType tutorial);
};

} // namespace quillmoor
