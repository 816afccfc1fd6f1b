/*
 * Checks the audio manager and the background music against the authored sound table, which is
 * read afresh from the source content. The tests act through the audio and music interfaces, run
 * frames, and read volume and playing state from the sources that the manager holds. Settings
 * flags take effect here when `UpdateVolumeBySettings` is called, so each change of a flag is
 * followed by that call. Fades are sampled once per frame of 10 ms, which turns an index in a list
 * of volumes into a time.
 */
#include "BarsAudioFixture.h"
#include "engine/audio/AudioClips.h"
#include "master/shell/audio/AudioManager.h"
#include "master/shell/audio/MasterSceneMusicManager.h"
#include "master/shell/audio/SoundsSettings.h"

#include <boost/mp11.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::bars_audio_testing {
namespace {

using ::testing::ElementsAre;

// The expected slope of the fade follows this constant, but the run lengths and frame indices
// below are written for 3 seconds and must change with it.
constexpr float MUSIC_FADE_SECS = MasterSceneMusicManager::BACKGROUND_MUSIC_FADE_IN_SECS;

class AudioManagerTest : public BarsAudioFixture {
protected:
    // The references declared at the end of the class are bound before this body runs, so `audio`
    // can be used here. The sources are set up first, then given their volumes.
    AudioManagerTest() {
        audio.Init();
        audio.UpdateVolumeBySettings();
    }

    /// Each entry of the authored table, with its source.
    std::vector<std::pair<Sound, quill::AudioSource*>> Entries() {
        std::vector<std::pair<Sound, quill::AudioSource*>> entries;
        // The loop keeps the temporary table alive while it runs. Each entry is copied, so the
        // list stays valid afterwards; the source pointers belong to the manager.
        for (const Sound& sound : Table().sounds) {
            entries.emplace_back(sound, manager.SourceOf(sound.soundName));
        }
        return entries;
    }
    static SoundsSettings Table() {
        quill::ContentStore sources{QUILL_SOURCE_CONTENT_DIR};
        return quill::ReadRecord<SoundsSettings>(sources.Read(AudioManager::DEFAULT_SETTINGS),
                                                 AudioManager::DEFAULT_SETTINGS);
    }
    // Gives -1 for a name that is not in the table, which no authored volume can equal, as they
    // lie above 0 and up to 1.
    static float Authored(SoundNameType name) {
        for (const Sound& sound : Table().sounds) {
            if (sound.soundName == name) {
                return sound.volume;
            }
        }
        return -1.0f;
    }
    float ClipSeconds(SoundNameType name) {
        auto& clips = engine->EngineContainer().Resolve<quill::AudioClips>();
        return engine->Ports().audio.ClipLengthSeconds(clips.Find(manager.SourceOf(name)->Clip()));
    }
    /// Runs the fade frame by frame and gives the volume after each frame.
    std::vector<float> VolumesOver(SoundNameType name, float seconds) {
        // Entry i holds the volume after i + 1 frames: 4 seconds give 400 entries, and entry 149
        // is the volume at 1.5 seconds.
        std::vector<float> volumes;
        for (quill::Microseconds done{0}; done < quill::Seconds(seconds); done += quill::Milliseconds{10}) {
            Frame();
            volumes.push_back(manager.SourceOf(name)->Volume());
        }
        return volumes;
    }

    // Tests play through `audio` and look through `manager`, so both must lead to the same
    // sources.
    IAudioManager& audio = Resolve<IAudioManager>();
    AudioManager& manager = *master->Find("Audio")->GetComponent<AudioManager>();
    SettingsUserState& settings = Resolve<SettingsUserState>();
    IMasterSceneMusicManager& music = Resolve<IMasterSceneMusicManager>();
};

TEST_F(AudioManagerTest, EveryNamedSoundHasItsOwnSourceWithItsAuthoredClipVolumePitchAndLoop) {
    std::vector<SoundNameType> listed;
    std::vector<quill::AudioSource*> sources;
    for (const auto& [sound, source] : Entries()) {
        listed.push_back(sound.soundName);
        // An ASSERT, since the source is dereferenced right below.
        ASSERT_NE(source, nullptr) << quill::EnumName(sound.soundName);
        sources.push_back(source);
        EXPECT_EQ(source->Clip(), sound.clip);
        EXPECT_FLOAT_EQ(source->Volume(), sound.volume);
        EXPECT_FLOAT_EQ(source->Pitch(), sound.pitch);
        EXPECT_EQ(source->Loop(), sound.loop);
        EXPECT_TRUE(std::filesystem::exists(contentRoot / "sounds" / (sound.clip + ".ogg"))) << sound.clip;
        // Music loops across the scenes; effects play once.
        EXPECT_EQ(sound.type == SoundType::MUSIC, sound.loop) << sound.clip;
        EXPECT_GT(sound.volume, 0.0f);
        EXPECT_LE(sound.volume, 1.0f);
    }
    std::vector<SoundNameType> named;
    // The names come in the order in which the enum declares them, while `listed` is sorted by
    // value, so the two match only while the enum is declared in rising order. A new sound name
    // without a table entry fails here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundNameType>>([&named](auto enumerator) {
        if (enumerator.value != SoundNameType::NONE) {
            named.push_back(enumerator.value);
        }
    });
    std::ranges::sort(listed);
    EXPECT_EQ(listed, named) << "each sound name once, and no more";
    std::ranges::sort(sources);
    // After sorting, equal pointers lie side by side, so finding no equal neighbours proves that
    // all are different.
    EXPECT_EQ(std::ranges::adjacent_find(sources), sources.end()) << "no two entries share a source";
}

TEST_F(AudioManagerTest, EachFlagSilencesItsOwnKindAndGivesTheAuthoredVolumesBack) {
    struct Case {
        bool soundsOn;
        bool musicOn;
    };
    audio.Play(SoundNameType::SHOT_SOUND);
    // Both flags are on in the last case, after each has been off, so it shows that the authored
    // volumes return.
    for (const Case flags : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        settings.SoundsOn = flags.soundsOn;
        settings.MusicOn = flags.musicOn;
        audio.UpdateVolumeBySettings();
        for (const auto& [sound, source] : Entries()) {
            const bool on = sound.type == SoundType::MUSIC ? flags.musicOn : flags.soundsOn;
            EXPECT_FLOAT_EQ(source->Volume(), on ? sound.volume : 0.0f)
                << quill::EnumName(sound.soundName) << " sounds " << flags.soundsOn << " music "
                << flags.musicOn;
        }
        // No frame runs inside the loop, so the clip cannot have ended by itself.
        EXPECT_TRUE(manager.SourceOf(SoundNameType::SHOT_SOUND)->IsPlaying())
            << "a silenced sound still plays";
    }
}

TEST_F(AudioManagerTest, TheBackgroundMusicFadesInFrameByFrameOverThreeSeconds) {
    const float authored = Authored(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC);
    music.StartBackgroundMusic();
    quill::AudioSource& source = *manager.SourceOf(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC);
    EXPECT_TRUE(source.IsPlaying());
    // Checked before the first frame: the music must start near silence, without a moment at full
    // volume.
    EXPECT_LT(source.Volume(), 0.01f * authored);

    const std::vector<float> volumes = VolumesOver(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC, 4.0f);
    EXPECT_TRUE(std::ranges::is_sorted(volumes));
    // 150 frames of 10 ms are 1.5 seconds, and 1.5 / 3 is half the authored volume.
    EXPECT_NEAR(volumes[149], 1.5f / MUSIC_FADE_SECS * authored, 0.01f) << "halfway through";
    EXPECT_LT(volumes.back(), authored) << "the fade ends just under the volume it started from";
    EXPECT_GT(volumes.back(), 0.99f * authored);
    // Entry 310 is at 3.11 seconds, just past the fade. The values must be identical, so nothing
    // touches the volume afterwards.
    EXPECT_EQ(volumes[310], volumes.back()) << "and stays there";
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioManagerTest, SwitchingMusicOffDuringItsFadeInSilencesItAtOnceAndForTheRestOfTheFade) {
    music.StartBackgroundMusic();
    (void)VolumesOver(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC, 1.0f);
    settings.MusicOn = false;
    audio.UpdateVolumeBySettings();
    // One second of the fade is over, so 3 more run past its end. The first entry must be 0
    // already, and no later step of the fade may raise it again.
    const std::vector<float> volumes = VolumesOver(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC, 3.0f);
    EXPECT_THAT(volumes, ::testing::Each(0.0f));
    EXPECT_FLOAT_EQ(manager.SourceOf(SoundNameType::SHOT_SOUND)->Volume(),
                    Authored(SoundNameType::SHOT_SOUND))
        << "the sounds keep their flag";

    settings.MusicOn = true;
    audio.UpdateVolumeBySettings();
    // Switching back on gives the full authored volume, not the slightly lower one at which a fade
    // ends.
    EXPECT_FLOAT_EQ(manager.SourceOf(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC)->Volume(),
                    Authored(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC));
}

TEST_F(AudioManagerTest, MusicStartedWithItsFlagOffFadesInSilently) {
    settings.MusicOn = false;
    audio.UpdateVolumeBySettings();
    music.StartBackgroundMusic();
    // 3.5 seconds cover the whole fade and a little more.
    EXPECT_THAT(VolumesOver(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC, 3.5f), ::testing::Each(0.0f));
    EXPECT_TRUE(manager.SourceOf(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC)->IsPlaying());
}

TEST_F(AudioManagerTest, PlayingAgainRestartsAndUnpausingResumesWhereItWasPaused) {
    constexpr auto SHOT = SoundNameType::SHOT_SOUND;
    const float length = ClipSeconds(SHOT);
    // The checks leave a margin of a tenth of the clip, and this keeps that margin longer than one
    // 10 ms frame.
    ASSERT_GT(length, 0.1f);
    const quill::AudioSource& source = *manager.SourceOf(SHOT);
    const auto runFor = [this](float seconds) { RunFor(quill::Seconds(seconds)); };

    audio.Play(SHOT);
    runFor(0.7f * length);
    // Had the first play gone on, 1.4 lengths would have passed at the next check and the clip
    // would be over. Started again it is at 0.7, and ends within the 0.4 that follow.
    audio.Play(SHOT);
    runFor(0.7f * length);
    EXPECT_TRUE(source.IsPlaying()) << "the second play started the clip over";
    runFor(0.4f * length);
    EXPECT_FALSE(source.IsPlaying());

    audio.Play(SHOT);
    runFor(0.7f * length);
    // The last argument makes `Stop` pause and `Play` resume. After the pause at 0.7 of the clip,
    // another 0.4 reaches its end; from the start it would still be playing.
    audio.Stop(SHOT, false, 0.0f, true);
    runFor(length);
    EXPECT_FALSE(source.IsPlaying()) << "paused";
    audio.Play(SHOT, false, 0.0f, true);
    EXPECT_TRUE(source.IsPlaying());
    runFor(0.4f * length);
    EXPECT_FALSE(source.IsPlaying()) << "it went on from where it was paused";

    audio.Play(SHOT);
    audio.Stop(SHOT);
    audio.Play(SHOT, false, 0.0f, true);
    runFor(0.7f * length);
    EXPECT_TRUE(source.IsPlaying()) << "a stopped sound is not paused, so unpausing plays it from the start";
}

TEST_F(AudioManagerTest, AFadeOutLowersTheVolumeThenStopsAndPutsTheVolumeBack) {
    constexpr auto MUSIC = SoundNameType::IN_GAME_MUSIC;
    const float authored = Authored(MUSIC);
    audio.Play(MUSIC);
    // A fade over one second: 50 frames bring it to half, and the further 0.6 seconds take it past
    // the end.
    audio.Stop(MUSIC, true, 1.0f, false);
    const std::vector<float> volumes = VolumesOver(MUSIC, 0.5f);
    EXPECT_TRUE(std::ranges::is_sorted(volumes, std::greater<>{}));
    EXPECT_NEAR(volumes.back(), 0.5f * authored, 0.02f);
    EXPECT_TRUE(manager.SourceOf(MUSIC)->IsPlaying());
    RunFor(quill::Seconds(0.6));
    EXPECT_FALSE(manager.SourceOf(MUSIC)->IsPlaying());
    // The volume is put back once the source has stopped, so the next play is not silent.
    EXPECT_FLOAT_EQ(manager.SourceOf(MUSIC)->Volume(), authored);
}

TEST_F(AudioManagerTest, ANameOutsideTheTableIsAWarningToPlayAndAnErrorToStop) {
    audio.Play(SoundNameType::NONE);
    // Asking for a fade and a resume changes nothing for an unknown name: it gives the same single
    // warning.
    audio.Play(SoundNameType::NONE, true, 1.0f, true);
    audio.Stop(SoundNameType::NONE);
    EXPECT_THAT(Lines(quill::LogLevel::Warning),
                ElementsAre("soundName not exist: NONE", "soundName not exist: NONE"));
    EXPECT_THAT(Lines(quill::LogLevel::Error), ElementsAre("soundName not exist: NONE"));
    for (const auto& [sound, source] : Entries()) {
        EXPECT_FALSE(source->IsPlaying()) << quill::EnumName(sound.soundName);
    }
}

} // namespace
} // namespace quillmoor::bars_audio_testing
