/*
 * Plays the sounds of a settings table, with one audio source per entry. Configure reads the table
 * into _entries, and Init then gives each entry its source; until both have run, Play and Stop
 * find nothing to work on. Both look a sound up with Find and act at once or start a fade that
 * runs over frames in the component's scope. The player's sound and music flags act on volume
 * only: a muted sound still plays, at volume 0.
 */
#include "master/shell/audio/AudioManager.h"

#include "engine/content/Record.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "master/shell/audio/SoundsSettings.h"

namespace quillmoor {

void AudioManager::Configure(const Props& props) {
    const auto table =
        quill::ReadRecord<SoundsSettings>(GetWorld().Content().Read(props.settings), props.settings);
    // Entries start without a source, so Configure has to come before Init.
    _entries.clear();
    for (const Sound& sound : table.sounds) {
        _entries.push_back(Entry{sound, {}});
    }
}

void AudioManager::Init() {
    if (_initialized) {
        _log->Warning("AudioManager on {}: Init runs once; the sources are made already", GetNode().Name());
        return;
    }
    _initialized = true;
    for (Entry& entry : _entries) {
        // A source for each sound lets sounds overlap, each with its own volume, pitch and loop.
        auto& source = GetNode().AddComponent<quill::AudioSource>();
        source.SetClip(entry.sound.clip);
        // This is the table's volume; the player's flags take effect once UpdateVolumeBySettings
        // runs.
        source.SetVolume(entry.sound.volume);
        source.SetPitch(entry.sound.pitch);
        source.SetLoop(entry.sound.loop);
        entry.source = source;
    }
}

// Returns the index of the first entry with that name, so a later duplicate is not reached. The
// caller picks the log level for an unknown name, but a missing source is logged as an error
// either way.
std::optional<std::size_t> AudioManager::Find(SoundNameType soundName, quill::LogLevel missingLevel) const {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].sound.soundName != soundName) {
            continue;
        }
        if (!_entries[i].source) {
            _log->Error("AudioManager on {}: {} has no source: Init has not run, or its source is gone",
                        GetNode().Name(), quill::EnumName(soundName));
            return std::nullopt;
        }
        return i;
    }
    _log->Write(missingLevel, fmt::format("soundName not exist: {}", quill::EnumName(soundName)));
    return std::nullopt;
}

// Unlike Find this logs nothing: an unknown name and a missing source both give null.
quill::AudioSource* AudioManager::SourceOf(SoundNameType soundName) const {
    for (const Entry& entry : _entries) {
        if (entry.sound.soundName == soundName) {
            return entry.source.Get();
        }
    }
    return nullptr;
}

void AudioManager::Play(SoundNameType soundName, bool softPlay, float softPlaySecs, bool unPause) {
    const auto found = Find(soundName, quill::LogLevel::Warning);
    if (!found) {
        return;
    }
    if (softPlay) {
        Scope().Run(FadeIn(this, *found, softPlaySecs, unPause));
        return;
    }
    StartSource(_entries[*found], unPause);
}

// The source is used unchecked, so callers must have got the entry from Find. Resume is chosen
// only if the caller asks for it and the sound was paused by Stop; otherwise Play is called.
void AudioManager::StartSource(Entry& entry, bool unPause) {
    quill::AudioSource& source = *entry.source.Get();
    if (unPause && entry.sound.isPoused) {
        source.Resume();
        entry.sound.isPoused = false;
    } else {
        source.Play();
    }
}

void AudioManager::Stop(SoundNameType soundName, bool softStop, float softStopSecs, bool onlyPause) {
    const auto found = Find(soundName, quill::LogLevel::Error);
    if (!found) {
        return;
    }
    if (softStop) {
        Scope().Run(FadeOut(this, *found, softStopSecs, onlyPause));
        return;
    }
    Entry& entry = _entries[*found];
    if (onlyPause) {
        entry.source->Pause();
    } else {
        entry.source->Stop();
    }
    entry.sound.isPoused = onlyPause;
}

quill::Task<> AudioManager::FadeIn(AudioManager* self, std::size_t entry, float softPlaySecs, bool unPause) {
    // The reference is kept across frames, so _entries must not be rebuilt while a fade runs.
    Entry& fading = self->_entries[entry];
    quill::AudioSource* source = fading.source.Get();
    const float startVolume = source->Volume();
    float counter = FADE_IN_FIRST_STEP_SECS;
    // The volume is lowered before the source starts, so the first moment is not heard at full
    // volume. A fade of zero seconds skips the division and the loop and keeps startVolume.
    source->SetVolume(softPlaySecs > 0.0f ? startVolume * counter / softPlaySecs : startVolume);
    self->StartSource(fading, unPause);
    while (counter < softPlaySecs) {
        if (self->IsMutedBySettings(fading.sound)) {
            // The player switched this sound's flag off while it faded in: the flag wins, at once.
            source->SetVolume(0.0f);
            co_return;
        }
        // With a startVolume of 0.8 and a fade of 2 s, the volume at 0.5 s is 0.5 * 0.8 / 2 = 0.2.
        source->SetVolume(counter * startVolume / softPlaySecs);
        co_await quill::NextFrame();
        // Fetched again after each frame, because the source may have gone while the task was
        // suspended.
        source = fading.source.Get();
        if (source == nullptr) {
            co_return;
        }
        counter += self->_time->DeltaSeconds();
    }
}

quill::Task<> AudioManager::FadeOut(AudioManager* self, std::size_t entry, float softStopSecs,
                                    bool onlyPause) {
    Entry& fading = self->_entries[entry];
    quill::AudioSource* source = fading.source.Get();
    const float startVolume = source->Volume();
    float counter = 0.0f;
    while (counter < softStopSecs) {
        // With a startVolume of 0.8 and a fade of 2 s, the volume at 0.5 s is (1 - 0.25) * 0.8 =
        // 0.6. A fade of zero seconds never gets here, so it cannot divide by zero.
        source->SetVolume((1.0f - counter / softStopSecs) * startVolume);
        co_await quill::NextFrame();
        source = fading.source.Get();
        if (source == nullptr) {
            co_return;
        }
        counter += self->_time->DeltaSeconds();
    }
    // The source is halted before its volume is restored below; the other way round it would sound
    // at full volume again.
    if (onlyPause) {
        source->Pause();
    } else {
        source->Stop();
    }
    fading.sound.isPoused = onlyPause;
    // A flag switched off during the fade keeps the sound silent for its next play.
    source->SetVolume(self->IsMutedBySettings(fading.sound) ? 0.0f : startVolume);
}

void AudioManager::UpdateVolumeBySettings() {
    for (Entry& entry : _entries) {
        quill::AudioSource* source = entry.source.Get();
        const std::optional<float> volume = VolumeBySettings(entry.sound);
        if (source != nullptr && volume) {
            source->SetVolume(*volume);
        }
    }
}

std::optional<float> AudioManager::VolumeBySettings(const Sound& sound) const {
    // Empty means that the settings do not govern this type, and UpdateVolumeBySettings then
    // leaves its source alone.
    if (sound.type != SoundType::SOUND && sound.type != SoundType::MUSIC) {
        return std::nullopt;
    }
    // Switching back on returns to the table's volume: music authored at 0.6 goes to 0 with
    // MusicOn off and to 0.6 with it on.
    return IsMutedBySettings(sound) ? 0.0f : sound.volume;
}

bool AudioManager::IsMutedBySettings(const Sound& sound) const {
    switch (sound.type) {
    case SoundType::SOUND:
        return !_settingsUserState->SoundsOn;
    case SoundType::MUSIC:
        return !_settingsUserState->MusicOn;
    }
    // Reached by types other than SOUND and MUSIC, which no flag can mute.
    return false;
}

} // namespace quillmoor
