#pragma once

#include <cstdint>
#include <filesystem>

namespace quill {

using AudioClipId = std::uint32_t;
using AudioVoiceId = std::uint32_t;
constexpr AudioClipId NO_AUDIO_CLIP = 0;

/// Plays decoded clips through voices with volume, pitch, loop and pause.
/// Without a device every call succeeds and nothing is heard.
class IAudio {
public:
    virtual ~IAudio() = default;

    virtual bool HasDevice() const = 0;
    /// Decodes an Ogg Vorbis file; `NO_AUDIO_CLIP` when it cannot be read.
    virtual AudioClipId LoadClip(const std::filesystem::path& path) = 0;
    virtual float ClipLengthSeconds(AudioClipId clip) const = 0;

    virtual AudioVoiceId CreateVoice() = 0;
    virtual void DestroyVoice(AudioVoiceId voice) = 0;
    virtual void Play(AudioVoiceId voice, AudioClipId clip, bool loop) = 0;
    virtual void Pause(AudioVoiceId voice) = 0;
    virtual void Resume(AudioVoiceId voice) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
    virtual void SetPitch(AudioVoiceId voice, float pitch) = 0;
    virtual bool IsPlaying(AudioVoiceId voice) const = 0;

    /// Pauses or resumes everything, when the application goes to the background and back.
    virtual void SetSuspended(bool suspended) = 0;

    /// Called once per frame with the real time that passed; a device that keeps its own time ignores it.
    virtual void Update(float realSeconds) {}
};

} // namespace quill
