/*
 * Plays decoded clips through OpenAL and keeps the game's own pausing apart from suspension of the
 * whole application. Two factories open either the default device or a loopback one, and both pass
 * the finished device and context to the private constructor. `LoadClip` and `CreateVoice` hand
 * out ids for buffers and sources, and the playback calls look those ids up and ignore unknown
 * voices. OpenAL calls act on the current context, so the methods make their own current before
 * touching a buffer or source. `heldBySuspend` links the playback calls to `SetSuspended`: it
 * marks the voices to start again on return.
 */
#include "platform/desktop/OpenAlAudio.h"

#include "engine/core/Log.h"
#include "platform/headless/OggVorbisReader.h"
#include "platform/headless/SilentAudio.h"

#include <cmath>

#include <fmt/format.h>

namespace quill {
namespace {

constexpr const char* LOOPBACK_EXTENSION = "ALC_SOFT_loopback";

// Reading the error also clears it, so this is called once, straight after the failure. A null
// device gives the error of a failed open.
std::string AlcErrorText(ALCdevice* device) {
    const ALCenum error = alcGetError(device);
    const ALCchar* text = alcGetString(device, error);
    return text != nullptr ? text : fmt::format("ALC error {:#x}", error);
}

/// Creates a context and makes it current; null, with the reason in `failure`, when the device refuses.
ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributes, std::string& failure) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        failure = fmt::format("cannot create an audio context: {}", AlcErrorText(device));
        return nullptr;
    }
    if (alcMakeContextCurrent(context) == ALC_FALSE) {
        // The reason is read before the context is destroyed, since that call could record an
        // error of its own.
        failure = fmt::format("cannot use the audio context: {}", AlcErrorText(device));
        alcDestroyContext(context);
        return nullptr;
    }
    return context;
}

// Null when the library lacks the function, which the caller must check. The cast is unchecked, so
// `Function` has to match the real signature.
template <class Function>
Function LoopbackFunction(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

} // namespace

void OpenAlAudio::DeviceCloser::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

// A context should not be destroyed while current, so it is released first. Another instance's
// current context is left alone.
void OpenAlAudio::ContextDestroyer::operator()(ALCcontext* context) const {
    if (alcGetCurrentContext() == context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenDefaultDevice(Log& log, std::string& failure) {
    // Declared before the context so that on an early return the context goes first and the device
    // closes after it.
    DevicePtr device{alcOpenDevice(nullptr)};
    if (!device) {
        const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
        failure = name != nullptr && *name != '\0'
                      ? fmt::format("cannot open the default output device \"{}\"", name)
                      : std::string{"no output device was found"};
        return nullptr;
    }
    ContextPtr context{CreateContext(device.get(), nullptr, failure)};
    if (!context) {
        return nullptr;
    }
    // The constructor is private, out of reach of `std::make_unique`. The null render function is
    // what later tells `Render` that this device plays by itself.
    return std::unique_ptr<OpenAlAudio>{new OpenAlAudio(log, std::move(device), std::move(context), nullptr)};
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopbackDevice(Log& log, std::string& failure) {
    // These checks run before any device exists, hence the null device here and in the function
    // lookups.
    if (alcIsExtensionPresent(nullptr, LOOPBACK_EXTENSION) == ALC_FALSE) {
        failure = fmt::format("this OpenAL has no {}", LOOPBACK_EXTENSION);
        return nullptr;
    }
    const auto openLoopback = LoopbackFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const auto isFormatSupported =
        LoopbackFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    const auto render = LoopbackFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    if (openLoopback == nullptr || isFormatSupported == nullptr || render == nullptr) {
        failure = fmt::format("{} is announced but its functions are missing", LOOPBACK_EXTENSION);
        return nullptr;
    }
    DevicePtr device{openLoopback(nullptr)};
    if (!device) {
        failure = fmt::format("cannot open a loopback device: {}", AlcErrorText(nullptr));
        return nullptr;
    }
    if (isFormatSupported(device.get(), LOOPBACK_SAMPLE_RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) == ALC_FALSE) {
        failure = fmt::format("the loopback device cannot mix {} Hz stereo floats", LOOPBACK_SAMPLE_RATE);
        return nullptr;
    }
    // Pairs of key and value, ended by a single 0. They repeat the format just checked, and
    // `Render` relies on it when sizing its buffer.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_SAMPLE_RATE,
                                 0};
    ContextPtr context{CreateContext(device.get(), attributes, failure)};
    if (!context) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudio>{new OpenAlAudio(log, std::move(device), std::move(context), render)};
}

OpenAlAudio::OpenAlAudio(Log& log, DevicePtr device, ContextPtr context, LPALCRENDERSAMPLESSOFT render)
    : _log(log), _device(std::move(device)), _context(std::move(context)), _render(render) {}

// Another instance may be current, and its objects could carry the same names. Once the body is
// done, the members go in reverse order of declaration: the context, then the device.
OpenAlAudio::~OpenAlAudio() {
    MakeCurrent();
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (const auto& [id, voice] : _voices) {
        alDeleteSources(1, &voice.source);
    }
    for (const auto& [id, clip] : _clips) {
        alDeleteBuffers(1, &clip.buffer);
    }
}

std::vector<float> OpenAlAudio::Render(int frames) {
    // A negative count would turn into a huge size in the cast below.
    if (_render == nullptr || frames <= 0) {
        return {};
    }
    // Two floats per frame: 441 frames, or 10 ms at 44100 Hz, take 882 floats.
    std::vector<float> samples(static_cast<std::size_t>(frames) * LOOPBACK_CHANNELS);
    _render(_device.get(), samples.data(), frames);
    return samples;
}

// Decoding comes first, so an unreadable file never touches OpenAL. Either failure logs a warning
// and registers nothing.
AudioClipId OpenAlAudio::LoadClip(const std::filesystem::path& path) {
    OggVorbisReader reader{path};
    const auto samples = reader.DecodeAll();
    if (!samples) {
        _log.Warning("Cannot load audio clip {}: {}", path.string(), reader.Failure());
        return NO_AUDIO_CLIP;
    }
    MakeCurrent();
    // Drops any error left by an earlier call, so the check below reports only on this buffer.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // The size is in bytes, while `samples` counts 16-bit values over all channels.
    alBufferData(buffer, format, samples->data(),
                 static_cast<ALsizei>(samples->size() * sizeof(std::int16_t)), reader.SampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        // If no buffer was generated the name is still 0, which OpenAL accepts and ignores here.
        alDeleteBuffers(1, &buffer);
        _log.Warning("Cannot load audio clip {}: {}", path.string(), alGetString(error));
        return NO_AUDIO_CLIP;
    }
    // 88200 stereo samples are 44100 frames, which at 44100 Hz last one second.
    const double frames = static_cast<double>(samples->size()) / reader.Channels();
    // Counting starts from `NO_AUDIO_CLIP` and increments first, so that value is not the first id
    // given out.
    const AudioClipId id = ++_lastClip;
    _clips.emplace(id, Clip{buffer, static_cast<float>(frames / reader.SampleRate())});
    return id;
}

float OpenAlAudio::ClipLengthSeconds(AudioClipId clip) const {
    const auto found = _clips.find(clip);
    return found != _clips.end() ? found->second.seconds : 0.0f;
}

AudioVoiceId OpenAlAudio::CreateVoice() {
    MakeCurrent();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        // The id is never handed out by a success, so every later call on it is ignored.
        _log.Warning("Cannot create an audio voice: {}", alGetString(error));
        return 0;
    }
    // The game's sounds have no place in space: every voice is heard as it was recorded.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Relative to the listener at distance zero, the source stays put wherever the listener is,
    // and a rolloff of 0 removes any fading with distance.
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    const AudioVoiceId id = ++_lastVoice;
    _voices.emplace(id, Voice{source});
    return id;
}

// Looks the voice up itself because erasing needs the iterator, and so has to make the context
// current too. Deleting a playing source stops it.
void OpenAlAudio::DestroyVoice(AudioVoiceId voice) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) {
        return;
    }
    MakeCurrent();
    alDeleteSources(1, &found->second.source);
    _voices.erase(found);
}

void OpenAlAudio::Play(AudioVoiceId voice, AudioClipId clip, bool loop) {
    Voice* found = Find(voice);
    if (found == nullptr) {
        return;
    }
    found->heldBySuspend = false;
    // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first. With an
    // unknown clip the voice therefore ends up silent.
    alSourceStop(found->source);
    const auto playing = _clips.find(clip);
    if (playing == _clips.end()) {
        return;
    }
    alSourcei(found->source, AL_BUFFER, static_cast<ALint>(playing->second.buffer));
    alSourcei(found->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(found->source);
    if (_suspended) {
        // A source cannot be paused before it has started; started while suspended, it waits to be heard.
        alSourcePause(found->source);
        found->heldBySuspend = true;
    }
}

void OpenAlAudio::Pause(AudioVoiceId voice) {
    if (Voice* found = Find(voice); found != nullptr) {
        // Clearing the mark keeps a voice that the game pauses during suspension from starting
        // again on return.
        found->heldBySuspend = false;
        alSourcePause(found->source);
    }
}

void OpenAlAudio::Resume(AudioVoiceId voice) {
    Voice* found = Find(voice);
    // Only a paused source goes on: `alSourcePlay` would start a stopped one from the beginning.
    // While suspended the voice is only marked, and `SetSuspended(false)` starts it.
    if (found == nullptr || SourceState(found->source) != AL_PAUSED) {
        return;
    }
    if (_suspended) {
        found->heldBySuspend = true;
    } else {
        alSourcePlay(found->source);
    }
}

void OpenAlAudio::Stop(AudioVoiceId voice) {
    if (Voice* found = Find(voice); found != nullptr) {
        found->heldBySuspend = false;
        alSourceStop(found->source);
    }
}

void OpenAlAudio::SetVolume(AudioVoiceId voice, float volume) {
    if (Voice* found = Find(voice); found != nullptr) {
        // A negative gain is refused by OpenAL, so -0.5 becomes 0, and `fmax` turns NaN into 0 as
        // well.
        alSourcef(found->source, AL_GAIN, std::fmax(volume, 0.0f));
    }
}

void OpenAlAudio::SetPitch(AudioVoiceId voice, float pitch) {
    if (Voice* found = Find(voice); found != nullptr) {
        // OpenAL refuses a negative pitch and would leave the old one in place.
        alSourcef(found->source, AL_PITCH, std::fmax(pitch, 0.0f));
    }
}

bool OpenAlAudio::IsPlaying(AudioVoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) {
        return false;
    }
    // A held voice is paused as far as OpenAL knows, so the mark has to be tested besides the
    // state.
    return found->second.heldBySuspend || SourceState(found->second.source) == AL_PLAYING;
}

// Only voices playing at the moment of suspension are marked. With A playing and B paused by the
// game, suspending marks A alone, and returning restarts A while B stays paused.
void OpenAlAudio::SetSuspended(bool suspended) {
    if (suspended == _suspended) {
        return;
    }
    _suspended = suspended;
    MakeCurrent();
    for (auto& [id, voice] : _voices) {
        if (suspended && SourceState(voice.source) == AL_PLAYING) {
            alSourcePause(voice.source);
            voice.heldBySuspend = true;
        } else if (!suspended && voice.heldBySuspend) {
            voice.heldBySuspend = false;
            alSourcePlay(voice.source);
        }
    }
}

void OpenAlAudio::MakeCurrent() const {
    if (alcGetCurrentContext() != _context.get()) {
        alcMakeContextCurrent(_context.get());
    }
}

// The pointer stays valid until that voice is erased, even when adding other voices rehashes the
// map.
OpenAlAudio::Voice* OpenAlAudio::Find(AudioVoiceId voice) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) {
        return nullptr;
    }
    MakeCurrent();
    return &found->second;
}

ALint OpenAlAudio::SourceState(ALuint source) const {
    MakeCurrent();
    // The value that stands if the query fails, so such a source counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Never returns null: when no device opens, the reason goes into the warning and a `SilentAudio`
// takes its place.
std::unique_ptr<IAudio> CreateDesktopAudio(Log& log) {
    std::string failure;
    if (auto audio = OpenAlAudio::OpenDefaultDevice(log, failure)) {
        return audio;
    }
    log.Warning("No audio device; the game runs silent: {}", failure);
    return std::make_unique<SilentAudio>(log);
}

} // namespace quill
