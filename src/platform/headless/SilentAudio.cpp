/*
 * Tracks the timing of clips and voices without producing any sound. Loading a clip keeps nothing
 * but its length; Play copies that length into the voice, and Advance then moves the voice's
 * position towards it until the voice wraps or stops. An unknown voice id changes nothing and
 * reads as not playing.
 */
#include "platform/headless/SilentAudio.h"

#include "engine/core/Log.h"
#include "platform/headless/OggVorbisReader.h"

#include <cmath>

namespace quill {
void SilentAudio::Advance(float seconds) {
    // While suspended, positions stay where they are, so voices carry on from the same point
    // afterwards.
    if (_suspended || seconds <= 0.0f) {
        return;
    }
    for (auto& [id, voice] : _voices) {
        if (voice.state != VoiceState::Playing) {
            continue;
        }
        voice.position += seconds * voice.pitch;
        if (voice.position < voice.length) {
            continue;
        }
        // Keeps the overshoot when a loop wraps: with length 2.0, a position of 2.3 becomes 0.3,
        // and 4.3 does too. A looping voice of length zero skips this, as fmod by zero gives NaN,
        // and stays Playing.
        if (voice.loop && voice.length > 0.0f) {
            voice.position = std::fmod(voice.position, voice.length);
        } else if (!voice.loop) {
            voice.state = VoiceState::Stopped;
            voice.position = 0.0f;
        }
    }
}

AudioClipId SilentAudio::LoadClip(const std::filesystem::path& path) {
    const OggVorbisReader reader{path};
    if (!reader.IsOpen()) {
        _log.Warning("Cannot load audio clip {}: {}", path.string(), reader.Failure());
        return NO_AUDIO_CLIP;
    }
    // Counts up from NO_AUDIO_CLIP before use, so the first id already differs from it; a failed
    // load uses up no id.
    const AudioClipId id = ++_lastClip;
    _clipLengths.emplace(id, reader.Seconds());
    return id;
}

float SilentAudio::ClipLengthSeconds(AudioClipId clip) const {
    const auto found = _clipLengths.find(clip);
    return found != _clipLengths.end() ? found->second : 0.0f;
}

AudioVoiceId SilentAudio::CreateVoice() {
    const AudioVoiceId id = ++_lastVoice;
    _voices.emplace(id, Voice{});
    return id;
}

void SilentAudio::DestroyVoice(AudioVoiceId voice) {
    _voices.erase(voice);
}

void SilentAudio::Play(AudioVoiceId voice, AudioClipId clip, bool loop) {
    Voice* found = Find(voice);
    if (found == nullptr) {
        return;
    }
    const auto length = _clipLengths.find(clip);
    found->position = 0.0f;
    found->loop = loop;
    // An unknown clip, such as NO_AUDIO_CLIP after a failed load, still ends whatever the voice
    // was playing.
    if (length == _clipLengths.end()) {
        found->state = VoiceState::Stopped;
        found->length = 0.0f;
        return;
    }
    found->state = VoiceState::Playing;
    found->length = length->second;
}

void SilentAudio::Pause(AudioVoiceId voice) {
    if (Voice* found = Find(voice); found != nullptr && found->state == VoiceState::Playing) {
        found->state = VoiceState::Paused;
    }
}

void SilentAudio::Resume(AudioVoiceId voice) {
    // Acts on paused voices alone, so a stopped voice cannot be started without Play.
    if (Voice* found = Find(voice); found != nullptr && found->state == VoiceState::Paused) {
        found->state = VoiceState::Playing;
    }
}

void SilentAudio::Stop(AudioVoiceId voice) {
    if (Voice* found = Find(voice); found != nullptr) {
        found->state = VoiceState::Stopped;
        found->position = 0.0f;
    }
}

void SilentAudio::SetVolume(AudioVoiceId voice, float volume) {
    // Loudness has no effect on timing, and there is nothing to hear.
}

void SilentAudio::SetPitch(AudioVoiceId voice, float pitch) {
    if (Voice* found = Find(voice); found != nullptr) {
        // The mixer plays no pitch below zero, so time does not run backwards here either.
        found->pitch = std::fmax(pitch, 0.0f);
    }
}

bool SilentAudio::IsPlaying(AudioVoiceId voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() && found->second.state == VoiceState::Playing;
}

// The pointer stays valid while other voices come and go, until this voice is destroyed.
SilentAudio::Voice* SilentAudio::Find(AudioVoiceId voice) {
    const auto found = _voices.find(voice);
    return found != _voices.end() ? &found->second : nullptr;
}

} // namespace quill
