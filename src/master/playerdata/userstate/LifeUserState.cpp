#include "master/playerdata/userstate/LifeUserState.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {
constexpr float LIFE_MAX_FLOAT = static_cast<float>(LifeUserState::LIFE_MAX);

LifeUserStateData StampedNow(const quill::IClock& clock) {
    LifeUserStateData data;
    data.LastSavingLifeTime = clock.UtcNow();
    data.EndTimeForInfinityLife = data.LastSavingLifeTime;
    return data;
}
} // namespace

LifeUserState::LifeUserState(quill::Injector& in)
    : UserStateBase(in, StampedNow(in.Resolve<quill::IClock>())), _clock(in.Resolve<quill::IClock>()) {}

float LifeUserState::ConvertTimeToLife(float seconds) {
    return seconds / SECONDS_PER_MINUTE / MINUTES_TO_FILL_1_LIFE;
}

int LifeUserState::ConvertLifeToSecs(float life) {
    return static_cast<int>(std::floor(life * static_cast<float>(SECONDS_TO_FILL_1_LIFE)));
}

float LifeUserState::Refill() const {
    // Apart in seconds as doubles: the stamps come from the save, and two moments centuries apart
    // would overflow a difference in the clock's own ticks.
    using Seconds = std::chrono::duration<double>;
    const double seconds = Seconds{_clock.UtcNow().time_since_epoch()}.count() -
                           Seconds{LastSavingLifeTime.time_since_epoch()}.count();
    return ConvertTimeToLife(static_cast<float>(seconds));
}

std::chrono::system_clock::duration LifeUserState::RemainingTimeForInfinityLife() const {
    return EndTimeForInfinityLife - _clock.UtcNow();
}

bool LifeUserState::HasInfinityLife() const {
    // The same as a remaining time above zero, without a difference that an end stamped centuries ago
    // would overflow.
    return EndTimeForInfinityLife > _clock.UtcNow();
}

void LifeUserState::UpdateUserLifeAmount() {
    Life = std::min(Life + Refill(), LIFE_MAX_FLOAT);
    if (Life <= 0.0f) {
        Life = 0.0f;
    }
    LastSavingLifeTime = _clock.UtcNow();
}

void LifeUserState::TryRemoveOneLifeUnit() {
    if (HasInfinityLife()) {
        return;
    }
    UpdateUserLifeAmount();
    if (Life > 0.0f) {
        Life = std::max(Life - 1.0f, 0.0f);
    }
}

void LifeUserState::TryAddOneLifeUnit() {
    UpdateUserLifeAmount();
    if (HasInfinityLife()) {
        return;
    }
    if (Life < LIFE_MAX_FLOAT) {
        Life += 1.0f;
    }
}

void LifeUserState::FillLives() {
    Life = LIFE_MAX_FLOAT;
    LastSavingLifeTime = _clock.UtcNow();
    UpdateUserLifeAmount();
}

void LifeUserState::ResetLives() {
    Life = 0.0f;
    LastSavingLifeTime = _clock.UtcNow();
    UpdateUserLifeAmount();
}

void LifeUserState::SetEndTimeForInfinityLife(std::chrono::system_clock::time_point endTime) {
    EndTimeForInfinityLife = endTime;
}

int LifeUserState::GetCurrentUserLifeGamesCount() const {
    if (HasInfinityLife()) {
        return LIFE_MAX;
    }
    return static_cast<int>(std::floor(std::clamp(Life + Refill(), 0.0f, LIFE_MAX_FLOAT)));
}

std::chrono::seconds LifeUserState::GetTimeUntilNextLife() const {
    const float life = Life + Refill();
    if (life >= LIFE_MAX_FLOAT) {
        return std::chrono::seconds::zero();
    }
    // Behind a clock set back the count reads 0, and the next life is a whole refill away.
    const float counted = std::max(life, 0.0f);
    const float fraction = counted - std::floor(counted);
    return std::chrono::seconds{SECONDS_TO_FILL_1_LIFE - ConvertLifeToSecs(fraction)};
}

} // namespace quillmoor
