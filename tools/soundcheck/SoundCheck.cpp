// Plays the game's sound table through the desktop audio port on OpenAL Soft's wave writer, which
// writes the very mix a sound card would get, then reads that file back and measures it.

#include "MixAnalysis.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/core/Log.h"
#include "master/shell/audio/AudioManager.h"
#include "master/shell/audio/SoundsSettings.h"
#include "platform/desktop/OpenAlAudio.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <thread>

#include <fmt/format.h>

namespace quill::soundcheck {
namespace {

using quillmoor::Sound;
using quillmoor::SoundNameType;
using quillmoor::SoundType;

constexpr int POP_BURST = 20;
constexpr double GAP_SECONDS = 0.5;
constexpr double BURST_SECONDS = 0.8;
constexpr double CHAIN_POP_INTERVAL_SECONDS = 0.05;
constexpr int CHAIN_POPS = 12;
constexpr double CHAIN_SECONDS = 1.6;
/// How long each music is heard past its loop point.
constexpr double PAST_LOOP_SECONDS = 1.5;
/// The scenarios are cut from the file at the writer's own position when they begin and end; what was
/// played last may still be mixing, so each cut reaches this far past its end.
constexpr double CUT_SLACK_SECONDS = 0.3;
/// Frames either side of the loop point in which the seam's step is looked for.
constexpr std::size_t SEAM_REACH_FRAMES = 8;
/// A seam is heard as a click when its step stands out this far above the music's own steps.
constexpr float CLICK_RATIO = 1.0f;
constexpr float SILENCE_PEAK = 1.0e-4f;
constexpr double MIN_MUSIC_SECONDS = 45.0;
/// The largest relative difference between the mix and the clip at which the clip counts as found.
constexpr double MATCH_LIMIT = 0.05;

struct Voice {
    Sound sound;
    AudioClipId clip = NO_AUDIO_CLIP;
    AudioVoiceId voice = 0;
    Samples samples;
};

struct Cut {
    std::string name;
    /// The writer's file size, in bytes, when the scenario began and ended.
    std::size_t from = 0;
    std::size_t to = 0;
};

/// The game's table on the port as the audio manager lays it out: one voice per entry, so a sound played
/// again restarts its own voice and never stacks.
class SoundCheck {
public:
    SoundCheck(Log& log, OpenAlAudio& audio, const std::filesystem::path& content, std::filesystem::path wav)
        : _audio(audio), _wav(std::move(wav)) {
        ContentStore store{content};
        const auto table = ReadRecord<quillmoor::SoundsSettings>(
            store.Read(quillmoor::AudioManager::DEFAULT_SETTINGS), quillmoor::AudioManager::DEFAULT_SETTINGS);
        for (const Sound& sound : table.sounds) {
            const auto path = content / "sounds" / (sound.clip + ".ogg");
            std::string failure;
            auto samples = ReadOgg(path, failure);
            if (!samples) {
                log.Error("{}: {}", path.string(), failure);
                continue;
            }
            Voice voice{sound, audio.LoadClip(path), audio.CreateVoice(), std::move(*samples)};
            audio.SetVolume(voice.voice, sound.volume);
            audio.SetPitch(voice.voice, sound.pitch);
            _voices.emplace(sound.soundName, std::move(voice));
        }
    }

    const std::map<SoundNameType, Voice>& Voices() const { return _voices; }
    const std::vector<Cut>& Cuts() const { return _cuts; }
    std::size_t MusicStart(SoundNameType name) const { return _musicStarts.at(name); }

    void Run() {
        Wait(GAP_SECONDS);
        Record("twenty pops, one frame", [&] {
            for (int i = 0; i < POP_BURST; ++i) {
                Play(SoundNameType::NORMAL_BUBBLE_EXPLODING_SOUND);
            }
            Wait(BURST_SECONDS);
        });
        Record("twenty pops stacked", [&] { StackedPops(); });
        Record("bomb and chain over music", [&] {
            Play(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC);
            Wait(GAP_SECONDS);
            Play(SoundNameType::BOMB_EXPLODING_SOUND);
            for (int i = 0; i < CHAIN_POPS; ++i) {
                Play(SoundNameType::NORMAL_BUBBLE_EXPLODING_SOUND);
                Play(i % 4 == 0 ? SoundNameType::KEY_BUBBLE_EXPLODING_SOUND : SoundNameType::NONE);
                Wait(CHAIN_POP_INTERVAL_SECONDS);
            }
            Wait(CHAIN_SECONDS - CHAIN_POPS * CHAIN_POP_INTERVAL_SECONDS);
            StopAll();
        });
        for (const auto& [name, voice] : _voices) {
            if (voice.sound.type != SoundType::MUSIC) {
                continue;
            }
            Record(fmt::format("{} across its loop", EnumName(name)), [&] {
                _musicStarts[name] = Now();
                Play(name);
                Wait(static_cast<double>(voice.samples.Frames()) / voice.samples.rate + PAST_LOOP_SECONDS);
                StopAll();
            });
        }
        Record("sounds and music off", [&] {
            for (const auto& [name, voice] : _voices) {
                _audio.SetVolume(voice.voice, 0.0f);
            }
            for (const auto& [name, voice] : _voices) {
                Play(name);
            }
            for (int i = 0; i < POP_BURST; ++i) {
                Play(SoundNameType::NORMAL_BUBBLE_EXPLODING_SOUND);
            }
            Wait(CHAIN_SECONDS);
            StopAll();
        });
    }

private:
    /// How far the writer has got, in bytes of its file: a clock that runs with the mix itself.
    std::size_t Now() const { return static_cast<std::size_t>(std::filesystem::file_size(_wav)); }
    static void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    template <class Scenario>
    void Record(std::string name, Scenario scenario) {
        const std::size_t from = Now();
        scenario();
        _cuts.push_back(Cut{std::move(name), from, Now()});
        Wait(GAP_SECONDS);
    }

    void Play(SoundNameType name) {
        if (const auto found = _voices.find(name); found != _voices.end()) {
            _audio.Play(found->second.voice, found->second.clip, found->second.sound.loop);
        }
    }

    void StopAll() {
        for (const auto& [name, voice] : _voices) {
            _audio.Stop(voice.voice);
        }
    }

    /// What the mix would meet if every pop had a voice of its own: the case the one-voice table avoids.
    void StackedPops() {
        const Voice& pop = _voices.at(SoundNameType::NORMAL_BUBBLE_EXPLODING_SOUND);
        std::vector<AudioVoiceId> stacked;
        for (int i = 0; i < POP_BURST; ++i) {
            stacked.push_back(_audio.CreateVoice());
            _audio.SetVolume(stacked.back(), pop.sound.volume);
        }
        for (const AudioVoiceId voice : stacked) {
            _audio.Play(voice, pop.clip, false);
        }
        Wait(BURST_SECONDS);
        for (const AudioVoiceId voice : stacked) {
            _audio.DestroyVoice(voice);
        }
    }

    OpenAlAudio& _audio;
    std::filesystem::path _wav;
    std::map<SoundNameType, Voice> _voices;
    std::vector<Cut> _cuts;
    std::map<SoundNameType, std::size_t> _musicStarts;
};

/// What a music's recipe gives it: a tune, a bass line and drums, by its voices' names and channels.
struct Parts {
    bool melody = false;
    bool bass = false;
    bool percussion = false;
};

Parts RecipeParts(const std::filesystem::path& recipe) {
    std::ifstream file{recipe};
    const std::string text{std::istreambuf_iterator<char>{file}, {}};
    Parts parts;
    const std::regex voiceName{R"re(\nV:(\d+) name="([^"]*)")re"};
    for (auto it = std::sregex_iterator{text.begin(), text.end(), voiceName}; it != std::sregex_iterator{};
         ++it) {
        const std::string id = (*it)[1];
        const std::string name = (*it)[2];
        const auto body = text.find("[V:" + id + "]");
        const auto end = text.find("\n[V:", body + 1);
        // General MIDI's tenth channel is its drum kit.
        const bool drums = body != std::string::npos &&
                           text.substr(body, end - body).find("%%MIDI channel 10") != std::string::npos;
        if (drums) {
            parts.percussion = true;
        } else if (name.find("bass") != std::string::npos) {
            parts.bass = true;
        } else {
            parts.melody = true;
        }
    }
    return parts;
}

std::string Describe(const Parts& parts) {
    return fmt::format("{}{}{}", parts.melody ? "M" : "-", parts.bass ? "B" : "-",
                       parts.percussion ? "P" : "-");
}

/// Zero crossings a second, per channel: a rough measure of how bright a clip is, to tell them apart.
double Crossings(const Samples& samples) {
    const auto c = static_cast<std::size_t>(samples.channels);
    std::size_t crossings = 0;
    for (std::size_t i = c; i < samples.data.size(); ++i) {
        crossings += (samples.data[i] < 0.0f) != (samples.data[i - c] < 0.0f) ? 1 : 0;
    }
    const double seconds = static_cast<double>(samples.Frames()) / samples.rate;
    return seconds > 0.0 ? static_cast<double>(crossings) / static_cast<double>(c) / seconds : 0.0;
}

std::size_t FrameAt(std::size_t fileBytes, const Samples& mix, double laterSeconds = 0.0) {
    const std::size_t bytesPerFrame = sizeof(float) * static_cast<std::size_t>(mix.channels);
    const std::size_t frame = fileBytes > mix.fileOffset ? (fileBytes - mix.fileOffset) / bytesPerFrame : 0;
    return frame + static_cast<std::size_t>(laterSeconds * mix.rate);
}

int Report(const SoundCheck& check, const Samples& mix, const std::filesystem::path& content) {
    int failures = 0;
    fmt::print("\nClips (decoded)\n{:<32} {:>7} {:>9} {:>12} {:>9} {:>9} {:>6}  {}\n", "sound", "secs",
               "peak dB", "loud400 dB", "zc/s", "seam/typ", "parts", "verdict");
    for (const auto& [name, voice] : check.Voices()) {
        const Levels levels = Measure(voice.samples);
        const double seconds = static_cast<double>(voice.samples.Frames()) / voice.samples.rate;
        std::string seam = "-";
        std::string parts = "";
        std::string verdict = "ok";
        if (voice.sound.type == SoundType::MUSIC) {
            const Seam s = ClipSeam(voice.samples);
            const Parts found = RecipeParts(content / "sounds" / "recipes" / (voice.sound.clip + ".abc"));
            seam = fmt::format("{:.2f}", s.jump / s.typicalJump);
            parts = Describe(found);
            const bool whole = found.melody && found.bass && found.percussion;
            verdict = seconds < MIN_MUSIC_SECONDS ? "SHORT"
                      : !whole                    ? "THIN"
                      : !voice.sound.loop         ? "NO LOOP"
                                                  : "ok";
        }
        failures += verdict == "ok" ? 0 : 1;
        fmt::print("{:<32} {:>7.2f} {:>9.1f} {:>12.1f} {:>9.0f} {:>9} {:>6}  {}\n", EnumName(name), seconds,
                   ToDb(levels.peak), levels.loudestWindowDb, Crossings(voice.samples), seam, parts, verdict);
    }
    fmt::print("\nMix ({} Hz, {} channels, {:.1f} s)\n{:<52} {:>8} {:>8} {:>8}  {}\n", mix.rate, mix.channels,
               static_cast<double>(mix.Frames()) / mix.rate, "scenario", "peak", "clipped", "rms dB",
               "verdict");
    for (const Cut& cut : check.Cuts()) {
        const Samples part = mix.Slice(FrameAt(cut.from, mix), FrameAt(cut.to, mix, CUT_SLACK_SECONDS));
        const Levels levels = Measure(part);
        std::string verdict = levels.clipped == 0 ? "ok" : "CLIPS";
        if (cut.name == "sounds and music off") {
            verdict = levels.peak <= SILENCE_PEAK ? "silent" : "HEARD";
        } else if (cut.name == "twenty pops stacked") {
            verdict += " (never in the game)";
        }
        failures +=
            verdict.starts_with("ok") || verdict == "silent" || cut.name == "twenty pops stacked" ? 0 : 1;
        fmt::print("{:<52} {:>8.3f} {:>8} {:>8.1f}  {}\n", cut.name, levels.peak, levels.clipped,
                   ToDb(levels.rms), verdict);
    }
    fmt::print("\nLoop points in the mix\n{:<32} {:>8} {:>10} {:>10} {:>7}  {}\n", "music", "match",
               "seam step", "typical", "ratio", "verdict");
    for (const auto& [name, voice] : check.Voices()) {
        if (voice.sound.type != SoundType::MUSIC) {
            continue;
        }
        const std::size_t started = check.MusicStart(name);
        const std::size_t start = FindStart(mix, voice.samples, voice.sound.volume, FrameAt(started, mix),
                                            FrameAt(started, mix, 1.0));
        const std::size_t loop = start + voice.samples.Frames();
        const float jump = LargestJump(mix, loop - SEAM_REACH_FRAMES, loop + SEAM_REACH_FRAMES);
        const float typical = TypicalJump(mix.Slice(start, loop));
        // Unless the clip's opening is found in the mix, the loop point's place is a guess.
        const double match = MatchResidual(mix, voice.samples, voice.sound.volume, start);
        const bool found =
            match < MATCH_LIMIT && MatchResidual(mix, voice.samples, voice.sound.volume, loop) < MATCH_LIMIT;
        const bool clicks = jump > CLICK_RATIO * typical;
        failures += clicks || !found ? 1 : 0;
        fmt::print("{:<32} {:>8.3f} {:>10.4f} {:>10.4f} {:>7.2f}  {}\n", EnumName(name), match, jump, typical,
                   jump / typical,
                   !found   ? "NOT FOUND"
                   : clicks ? "CLICK"
                            : "seamless");
    }
    return failures;
}

} // namespace
} // namespace quill::soundcheck

int main(int argc, char** argv) {
    using namespace quill::soundcheck;
    std::filesystem::path content = QUILL_SOURCE_CONTENT_DIR;
    std::filesystem::path wav = std::filesystem::temp_directory_path() / "quill-soundcheck-mix.wav";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--content") {
            content = argv[i + 1];
        } else if (option == "--wav") {
            wav = argv[i + 1];
        } else {
            fmt::print(stderr, "usage: soundcheck [--content DIR] [--wav FILE]\n");
            return 2;
        }
    }
    // The writer takes its settings from a file; float samples keep anything past full scale visible.
    const auto conf = std::filesystem::temp_directory_path() / "quill-soundcheck-alsoft.conf";
    std::ofstream{conf}
        << "[general]\nchannels = stereo\nsample-type = float32\nfrequency = 44100\n[wave]\nfile = "
        << wav.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    std::filesystem::remove(wav);

    quill::Log log;
    std::string failure;
    std::optional<SoundCheck> check;
    {
        auto audio = quill::OpenAlAudio::OpenDefaultDevice(log, failure);
        if (!audio) {
            fmt::print(stderr, "soundcheck: OpenAL's wave writer did not open: {}\n", failure);
            return 2;
        }
        check.emplace(log, *audio, content, wav);
        check->Run();
        // The writer completes the file's header when its device closes.
    }
    const auto mix = ReadWav(wav, failure);
    if (!mix) {
        fmt::print(stderr, "soundcheck: {}\n", failure);
        return 2;
    }
    const int failures = Report(*check, *mix, content);
    fmt::print("\n{} failed (mix written to {})\n", failures, wav.string());
    return failures == 0 ? 0 : 1;
}
