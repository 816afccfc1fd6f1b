/*
 * Drives one audio voice for a node. Configure just stores the properties; Awake resolves the
 * services, creates the voice and hands it volume and pitch, and the playback calls then act on
 * that voice. Until Awake has run the audio pointer is null, so the setters only remember their
 * values and the playback calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClips.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace quill {

void AudioSource::Configure(const Props& props) {
    _clip = props.clip;
    _volume = props.volume;
    _pitch = props.pitch;
    _loop = props.loop;
    _playOnAwake = props.playOnAwake;
}

void AudioSource::Awake() {
    _audio = &GetWorld().EngineContainer().Resolve<IAudio>();
    _clips = &GetWorld().EngineContainer().Resolve<AudioClips>();
    _voice = _audio->CreateVoice();
    _audio->SetVolume(_voice, _volume);
    _audio->SetPitch(_voice, _pitch);
    if (_playOnAwake) {
        // Comes last, as Play needs the services and the voice set up above.
        Play();
    }
}

void AudioSource::OnDestroy() {
    if (_audio != nullptr && _voice != 0) {
        _audio->DestroyVoice(_voice);
        // Zeroed so that a second call does not destroy the voice twice.
        _voice = 0;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_audio != nullptr) {
        _audio->SetVolume(_voice, _volume);
    }
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.0f);
    if (_audio != nullptr) {
        _audio->SetPitch(_voice, _pitch);
    }
}

void AudioSource::Play() {
    if (_audio == nullptr || _clip.empty()) {
        return;
    }
    // The name is resolved at each Play, which is why SetClip and SetLoop take effect here and not
    // on a sound already playing.
    const AudioClipId clip = _clips->Find(_clip);
    if (clip != NO_AUDIO_CLIP) {
        _audio->SetVolume(_voice, _volume);
        _audio->SetPitch(_voice, _pitch);
        _audio->Play(_voice, clip, _loop);
    }
}

void AudioSource::Pause() {
    if (_audio != nullptr) {
        _audio->Pause(_voice);
    }
}

void AudioSource::Resume() {
    if (_audio != nullptr) {
        _audio->Resume(_voice);
    }
}

void AudioSource::Stop() {
    if (_audio != nullptr) {
        _audio->Stop(_voice);
    }
}

bool AudioSource::IsPlaying() const {
    return _audio != nullptr && _audio->IsPlaying(_voice);
}

} // namespace quill
