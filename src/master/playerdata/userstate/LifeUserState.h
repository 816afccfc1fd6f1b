#pragma once

#include "engine/content/TimeRecord.h"
#include "engine/ports/IClock.h"
#include "master/playerdata/userstate/UserStateBase.h"

#include <boost/describe.hpp>
#include <chrono>

namespace quillmoor {

/// Lives as stored: the count, fractions included, at the moment of its time stamp, and the end of any
/// period of unlimited lives.
struct LifeUserStateData {
    /// Most lives a player can hold.
    static constexpr int LIFE_MAX = 5;

    float Life = static_cast<float>(LIFE_MAX);
    std::chrono::system_clock::time_point LastSavingLifeTime{};
    std::chrono::system_clock::time_point EndTimeForInfinityLife{};
};
BOOST_DESCRIBE_STRUCT(LifeUserStateData, (), (Life, LastSavingLifeTime, EndTimeForInfinityLife))

/// The shared life section. Lives refill continuously, one per half hour, up to `LIFE_MAX`: nothing
/// ticks, every reading adds what was earned since the time stamp, and every change first folds that
/// refill into the stored count. No operation writes the document; callers sync.
class LifeUserState final : public UserStateBase<LifeUserStateData> {
public:
    static constexpr const char* STATE_ID = "LifeUserState";
    static constexpr float MINUTES_TO_FILL_1_LIFE = 30.0f;
    static constexpr float SECONDS_PER_MINUTE = 60.0f;
    static constexpr int SECONDS_TO_FILL_1_LIFE = 1800;

    explicit LifeUserState(quill::Injector& in);
    std::string StateId() const override { return STATE_ID; }

    /// Until the end of unlimited lives; negative once it has passed.
    std::chrono::system_clock::duration RemainingTimeForInfinityLife() const;
    bool HasInfinityLife() const;

    /// Folds the refill into `Life`, within 0..5, and stamps it now.
    void UpdateUserLifeAmount();
    /// A level start: nothing while lives are unlimited, else one life less, never below 0.
    void TryRemoveOneLifeUnit();
    /// A won level gives its life back; a count past 5 is read as 5 and stored as 5 at the next update.
    void TryAddOneLifeUnit();
    void FillLives();
    void ResetLives();
    void SetEndTimeForInfinityLife(std::chrono::system_clock::time_point endTime);

    /// Whole lives available now: 5 while lives are unlimited, and never below 0 even when the device's
    /// clock was set back behind the time stamp.
    int GetCurrentUserLifeGamesCount() const;
    /// Until the next whole life; zero when full. It does not look at unlimited lives.
    std::chrono::seconds GetTimeUntilNextLife() const;

    static float ConvertTimeToLife(float seconds);
    static int ConvertLifeToSecs(float life);

private:
    /// Lives earned since the time stamp; negative when the clock now reads earlier than the stamp.
    float Refill() const;

    // The clock is read while the section is made, for the default time stamps, so it is taken at once.
    const quill::IClock& _clock;
};

} // namespace quillmoor
