#pragma once

#include "core/Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/injection/Container.h"
#include "engine/tasks/Task.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/audio/IAudioManager.h"

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor {

/// The master scene's audio manager. Its table comes from a settings file; `Init` adds one audio source
/// per entry to its object. Fades run frame by frame in its own scope and never lift a sound above what
/// the player's flags allow at that frame.
class AudioManager final : public quill::Component, public IAudioManager {
public:
    static constexpr const char* DEFAULT_SETTINGS = "settings/SoundsSettings.json";
    /// Where a fade-in's counter starts, in seconds, so that its first step is just above silence.
    static constexpr float FADE_IN_FIRST_STEP_SECS = 0.001f;

    struct Props {
        std::string settings = DEFAULT_SETTINGS; // a `SoundsSettings` file in the content
    };
    BOOST_DESCRIBE_CLASS(Props, (), (settings), (), ())

    AudioManager(quill::Node& node, quill::Injector& in)
        : Component(node), _settingsUserState(in), _time(in), _log(in) {}
    /// Reads the table, so that a broken one fails the scene's load naming its file and field.
    void Configure(const Props& props);

    void Init() override;
    void Play(SoundNameType soundName, bool softPlay, float softPlaySecs, bool unPause) override;
    void Stop(SoundNameType soundName, bool softStop, float softStopSecs, bool onlyPause) override;
    void UpdateVolumeBySettings() override;

    /// The source of the first entry of that name; null before `Init` or for a name the table lacks.
    quill::AudioSource* SourceOf(SoundNameType soundName) const;

private:
    struct Entry {
        Sound sound;
        quill::ComponentRef<quill::AudioSource> source;
    };

    static quill::Task<> FadeIn(AudioManager* self, std::size_t entry, float softPlaySecs, bool unPause);
    static quill::Task<> FadeOut(AudioManager* self, std::size_t entry, float softStopSecs, bool onlyPause);

    /// The first entry of that name with its source; logs and gives nothing when there is none.
    std::optional<std::size_t> Find(SoundNameType soundName, quill::LogLevel missingLevel) const;
    /// Starts the entry's source, or resumes it when asked to and it was paused.
    void StartSource(Entry& entry, bool unPause);
    /// The volume the player's flags give the entry now; nothing for an entry no flag governs.
    std::optional<float> VolumeBySettings(const Sound& sound) const;
    bool IsMutedBySettings(const Sound& sound) const;

    quill::Injected<SettingsUserState> _settingsUserState;
    quill::Injected<quill::Time> _time;
    quill::Injected<quill::Log> _log;
    std::vector<Entry> _entries;
    bool _initialized = false;
};

} // namespace quillmoor
