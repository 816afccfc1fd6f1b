#pragma once

#include "engine/ports/IAudio.h"

#include <unordered_map>

namespace quill {

class Log;

/// Audio without a device: nothing is heard, but clips, voices and their timing behave as if it were,
/// so that a run without sound takes the same paths as one with it.
class SilentAudio final : public IAudio {
public:
    explicit SilentAudio(Log& log) : _log(log) {}

    /// Moves every playing voice on by `seconds` of the clock, scaled by its pitch; the owner calls it
    /// once a frame because nothing else here knows the time.
    void Advance(float seconds);
    void Update(float realSeconds) override { Advance(realSeconds); }

    bool HasDevice() const override { return false; }
    AudioClipId LoadClip(const std::filesystem::path& path) override;
    float ClipLengthSeconds(AudioClipId clip) const override;

    AudioVoiceId CreateVoice() override;
    void DestroyVoice(AudioVoiceId voice) override;
    void Play(AudioVoiceId voice, AudioClipId clip, bool loop) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Stop(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void SetPitch(AudioVoiceId voice, float pitch) override;
    bool IsPlaying(AudioVoiceId voice) const override;

    void SetSuspended(bool suspended) override { _suspended = suspended; }

private:
    enum class VoiceState { Stopped, Playing, Paused };

    struct Voice {
        VoiceState state = VoiceState::Stopped;
        float length = 0.0f;
        float position = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    Voice* Find(AudioVoiceId voice);

    Log& _log;
    std::unordered_map<AudioClipId, float> _clipLengths;
    std::unordered_map<AudioVoiceId, Voice> _voices;
    AudioClipId _lastClip = NO_AUDIO_CLIP;
    AudioVoiceId _lastVoice = 0;
    bool _suspended = false;
};

} // namespace quill
