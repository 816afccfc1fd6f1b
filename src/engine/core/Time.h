#pragma once

#include <chrono>
#include <cstdint>

namespace quill {

using Microseconds = std::chrono::microseconds;
using Milliseconds = std::chrono::milliseconds;

/// Converts seconds given as a float, as designers write them, to exact engine time.
constexpr Microseconds Seconds(double seconds) {
    return Microseconds{static_cast<std::int64_t>(seconds * 1'000'000.0 + (seconds >= 0 ? 0.5 : -0.5))};
}

constexpr float ToSeconds(Microseconds duration) {
    return static_cast<float>(static_cast<double>(duration.count()) / 1'000'000.0);
}

/// The frame clock: frame counter, scaled game time and real time, advanced once per frame.
class Time {
public:
    /// A frame never advances game time by more than this, however long it took.
    static constexpr Microseconds MAX_DELTA{50'000};

    void Advance(Microseconds realDelta);

    std::int64_t FrameCount() const { return _frameCount; }
    Microseconds GameTime() const { return _gameTime; }
    Microseconds RealTime() const { return _realTime; }
    Microseconds Delta() const { return _delta; }
    Microseconds UnscaledDelta() const { return _unscaledDelta; }
    /// The scaled delta in seconds, for per-frame motion.
    float DeltaSeconds() const { return ToSeconds(_delta); }
    float UnscaledDeltaSeconds() const { return ToSeconds(_unscaledDelta); }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

private:
    std::int64_t _frameCount = 0;
    Microseconds _gameTime{0};
    Microseconds _realTime{0};
    Microseconds _delta{0};
    Microseconds _unscaledDelta{0};
    float _timeScale = 1.0f;
};

} // namespace quill
