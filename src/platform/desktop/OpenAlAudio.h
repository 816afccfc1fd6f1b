#pragma once

#include "engine/ports/IAudio.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace quill {

class Log;

/// Plays clips through an OpenAL device: each clip is one buffer, decoded whole, and each voice a source.
class OpenAlAudio final : public IAudio {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;
    static constexpr int LOOPBACK_CHANNELS = 2;

    /// Opens the default output device; null, with the reason in `failure`, when there is none.
    static std::unique_ptr<OpenAlAudio> OpenDefaultDevice(Log& log, std::string& failure);
    /// Opens a device that plays nowhere and mixes only when asked to `Render`, at 44100 Hz stereo, so
    /// that what is playing can be read without a sound card.
    static std::unique_ptr<OpenAlAudio> OpenLoopbackDevice(Log& log, std::string& failure);

    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    /// Mixes the next `frames` frames of a loopback device as interleaved left and right samples in
    /// [-1, 1]; empty for a device that plays through a sound card.
    std::vector<float> Render(int frames);

    bool HasDevice() const override { return true; }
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
    /// A voice held by `SetSuspended` still counts as playing: it goes on when the application returns.
    bool IsPlaying(AudioVoiceId voice) const override;

    void SetSuspended(bool suspended) override;

private:
    struct DeviceCloser {
        void operator()(ALCdevice* device) const;
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };
    using DevicePtr = std::unique_ptr<ALCdevice, DeviceCloser>;
    using ContextPtr = std::unique_ptr<ALCcontext, ContextDestroyer>;

    struct Clip {
        ALuint buffer = 0;
        float seconds = 0.0f;
    };
    struct Voice {
        ALuint source = 0;
        /// Paused by suspension rather than by the game, so resumed when the application returns.
        bool heldBySuspend = false;
    };

    OpenAlAudio(Log& log, DevicePtr device, ContextPtr context, LPALCRENDERSAMPLESSOFT render);

    /// OpenAL's current context is process-wide, and more than one audio may be open at a time.
    void MakeCurrent() const;
    /// Also makes the context current, since every caller goes on to use the voice's source.
    Voice* Find(AudioVoiceId voice);
    ALint SourceState(ALuint source) const;

    Log& _log;
    DevicePtr _device;
    ContextPtr _context;
    LPALCRENDERSAMPLESSOFT _render;
    std::unordered_map<AudioClipId, Clip> _clips;
    std::unordered_map<AudioVoiceId, Voice> _voices;
    AudioClipId _lastClip = NO_AUDIO_CLIP;
    AudioVoiceId _lastVoice = 0;
    bool _suspended = false;
};

/// The desktop's audio: OpenAL on the default device, or silence, with one warning, when none opens.
std::unique_ptr<IAudio> CreateDesktopAudio(Log& log);

} // namespace quill
