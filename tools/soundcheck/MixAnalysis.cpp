/*
 * Turns WAV and Ogg Vorbis files into interleaved float samples and measures them: levels, clicks,
 * loop seams, and where and how well a clip sits in a mix. The two readers return nothing on
 * failure and put the reason in `failure`; what they return feeds the measuring functions, which
 * keep no state between calls. Sample `ch` of a frame lies at `frame * channels + ch` throughout,
 * and ranges of frames leave out their end. FindStart gives the frame at which MatchResidual can
 * then judge the same clip with the same gain.
 */
#include "MixAnalysis.h"

#include "platform/headless/OggVorbisReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace quill::soundcheck {
namespace {

constexpr std::uint16_t WAV_PCM = 1;
constexpr std::uint16_t WAV_FLOAT = 3;
constexpr std::uint16_t WAV_EXTENSIBLE = 0xFFFE;
// Counted from the start of the "fmt " chunk's body. The first two bytes of the extensible
// header's subformat hold the plain format code, such as 1 for PCM or 3 for float.
constexpr std::size_t WAV_EXTENSIBLE_SUBFORMAT_OFFSET = 24;
constexpr float INT16_SCALE = 32768.0f;
// The largest positive 16-bit sample once scaled. With 1.0 as the bound, a sample stuck at 32767
// would not count as clipped, while one at -32768 would.
constexpr float FULL_SCALE = 32767.0f / 32768.0f;
constexpr double WINDOW_SECONDS = 0.4;
// A quantile just short of the maximum, so that a few isolated clicks do not set what counts as
// typical.
constexpr double TYPICAL_JUMP_QUANTILE = 0.999;
/// How much of the clip's opening is matched, and how far from the onset the match may move.
constexpr std::size_t MATCH_FRAMES = 4096;
constexpr std::size_t MATCH_REACH_FRAMES = 256;
constexpr float ONSET_LEVEL = 1.0e-4f;

// Copies through memcpy because a chunk's fields need not be aligned for T. It does not check the
// range: callers make sure that `at + sizeof(T)` lies within the bytes.
template <class T>
T ReadLe(const std::vector<char>& bytes, std::size_t at) {
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

} // namespace

// `last` is clamped before `first`, so a range past the end is cut and a reversed one comes out
// empty. In a clip of 100 frames, 90 to 200 gives frames 90 to 99.
Samples Samples::Slice(std::size_t first, std::size_t last) const {
    last = std::min(last, Frames());
    first = std::min(first, last);
    Samples slice{channels, rate, {}, 0};
    const auto c = static_cast<std::size_t>(channels);
    slice.data.assign(data.begin() + static_cast<std::ptrdiff_t>(first * c),
                      data.begin() + static_cast<std::ptrdiff_t>(last * c));
    return slice;
}

// Walks the RIFF chunks and returns at the first "data" chunk. The "fmt " chunk has to come before
// it: until then format and bits are 0, which no decoding branch accepts. A file that cannot be
// opened yields no bytes and fails as not being a WAV file.
std::optional<Samples> ReadWav(const std::filesystem::path& path, std::string& failure) {
    std::ifstream file{path, std::ios::binary};
    const std::vector<char> bytes{std::istreambuf_iterator<char>{file}, {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        failure = fmt::format("{} is not a WAV file", path.string());
        return std::nullopt;
    }
    Samples samples;
    std::uint16_t format = 0;
    std::uint16_t bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id{bytes.data() + at, 4};
        std::size_t size = ReadLe<std::uint32_t>(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            format = ReadLe<std::uint16_t>(bytes, body);
            samples.channels = ReadLe<std::uint16_t>(bytes, body + 2);
            samples.rate = static_cast<int>(ReadLe<std::uint32_t>(bytes, body + 4));
            bits = ReadLe<std::uint16_t>(bytes, body + 14);
            // An extensible header only wraps the real format code, so it is unwrapped here and
            // the data branch needs to know just PCM and float.
            if (format == WAV_EXTENSIBLE && body + WAV_EXTENSIBLE_SUBFORMAT_OFFSET + 2 <= bytes.size()) {
                format = ReadLe<std::uint16_t>(bytes, body + WAV_EXTENSIBLE_SUBFORMAT_OFFSET);
            }
        } else if (id == "data") {
            // A writer stopped before it closed leaves the size unset: the data then runs to the end.
            size = std::min(size == 0 ? bytes.size() - body : size, bytes.size() - body);
            samples.fileOffset = body;
            if (format == WAV_FLOAT && bits == 32) {
                // The division drops an incomplete sample at the end: 10 bytes give two floats.
                samples.data.resize(size / 4);
                std::memcpy(samples.data.data(), bytes.data() + body, samples.data.size() * 4);
            } else if (format == WAV_PCM && bits == 16) {
                samples.data.resize(size / 2);
                for (std::size_t i = 0; i < samples.data.size(); ++i) {
                    samples.data[i] =
                        static_cast<float>(ReadLe<std::int16_t>(bytes, body + 2 * i)) / INT16_SCALE;
                }
            } else {
                failure = fmt::format("{}: sample format {} with {} bits is not read here", path.string(),
                                      format, bits);
                return std::nullopt;
            }
            return samples;
        }
        // RIFF chunks are padded to an even length, and the size does not count the pad byte. A
        // chunk of 5 bytes is followed by the next header 6 bytes after its body starts; without
        // this, every later chunk would be misread.
        at = body + size + (size & 1U);
    }
    failure = fmt::format("{} has no data", path.string());
    return std::nullopt;
}

std::optional<Samples> ReadOgg(const std::filesystem::path& path, std::string& failure) {
    OggVorbisReader reader{path};
    const auto decoded = reader.DecodeAll();
    if (!decoded) {
        failure = reader.Failure();
        return std::nullopt;
    }
    Samples samples{reader.Channels(), reader.SampleRate(), {}, 0};
    samples.data.reserve(decoded->size());
    for (const std::int16_t sample : *decoded) {
        // Same scale as 16-bit WAV data, so levels from both kinds of file compare directly.
        samples.data.push_back(static_cast<float>(sample) / INT16_SCALE);
    }
    return samples;
}

// Silence gets -200 dB in place of the minus infinity that the logarithm would give. An amplitude
// of 0.5 gives about -6 dB.
double ToDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

// Peak, clipped count and RMS are taken over single samples of all channels; the loudest window is
// taken over frames. Empty input gives an RMS of 0 and a window level of -200 dB.
Levels Measure(const Samples& samples) {
    Levels levels;
    double sum = 0.0;
    for (const float sample : samples.data) {
        const float magnitude = std::fabs(sample);
        levels.peak = std::max(levels.peak, magnitude);
        levels.clipped += magnitude >= FULL_SCALE ? 1 : 0;
        sum += static_cast<double>(sample) * sample;
    }
    levels.rms = samples.data.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.data.size()));
    // Per frame, summed over channels, then a running window.
    const std::size_t frames = samples.Frames();
    std::vector<double> energy(frames, 0.0);
    for (std::size_t i = 0; i < samples.data.size(); ++i) {
        energy[i / static_cast<std::size_t>(samples.channels)] +=
            static_cast<double>(samples.data[i]) * samples.data[i];
    }
    // A clip shorter than the window is measured as one window of its own length. At 48000 frames
    // a second the full window is 19200 frames.
    const auto window = std::min(frames, static_cast<std::size_t>(WINDOW_SECONDS * samples.rate));
    double running = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        running += energy[i];
        if (i >= window) {
            running -= energy[i - window];
        }
        // The sums taken while the window still fills need no special case: energy is never
        // negative, so they cannot exceed the first full window.
        loudest = std::max(loudest, running);
    }
    // Divides by frames, not samples, so the channels' energies add up: the same signal on two
    // channels reads about 3 dB higher than on one.
    levels.loudestWindowDb = window > 0 ? ToDb(std::sqrt(loudest / static_cast<double>(window))) : -200.0;
    return levels;
}

float LargestJump(const Samples& samples, std::size_t first, std::size_t last) {
    const auto c = static_cast<std::size_t>(samples.channels);
    last = std::min(last, samples.Frames());
    float largest = 0.0f;
    // Each frame is compared with the one before it, so frame 0 is skipped, and the step from
    // `first - 1` into `first` counts as part of the range.
    for (std::size_t frame = std::max<std::size_t>(first, 1); frame < last; ++frame) {
        for (std::size_t ch = 0; ch < c; ++ch) {
            largest = std::max(largest,
                               std::fabs(samples.data[frame * c + ch] - samples.data[(frame - 1) * c + ch]));
        }
    }
    return largest;
}

float TypicalJump(const Samples& samples) {
    const auto c = static_cast<std::size_t>(samples.channels);
    std::vector<float> jumps;
    // Going back `c` samples reaches the same channel one frame earlier; neighbouring samples
    // would compare different channels.
    for (std::size_t i = c; i < samples.data.size(); ++i) {
        jumps.push_back(std::fabs(samples.data[i] - samples.data[i - c]));
    }
    if (jumps.empty()) {
        return 0.0f;
    }
    const auto at = static_cast<std::size_t>(TYPICAL_JUMP_QUANTILE * static_cast<double>(jumps.size() - 1));
    // Only the element at `at` has to be in its sorted place, so a full sort is not needed. With
    // 1002 jumps `at` is 999, which leaves two jumps as large or larger.
    std::nth_element(jumps.begin(), jumps.begin() + static_cast<std::ptrdiff_t>(at), jumps.end());
    return jumps[at];
}

// The step from the last frame back to the first, as heard when the clip loops, largest over the
// channels. It is returned beside the clip's typical jump, which gives it a scale: a seam no
// larger than that does not stand out.
Seam ClipSeam(const Samples& clip) {
    const auto c = static_cast<std::size_t>(clip.channels);
    Seam seam{0.0f, TypicalJump(clip)};
    const std::size_t last = (clip.Frames() - 1) * c;
    for (std::size_t ch = 0; ch < c; ++ch) {
        seam.jump = std::max(seam.jump, std::fabs(clip.data[ch] - clip.data[last + ch]));
    }
    return seam;
}

// First finds a rough onset, the first frame from `from` on where the first or last channel
// reaches ONSET_LEVEL, then tries each start around it and keeps the one with the least squared
// difference from the scaled clip. `to` bounds only the onset search, so the result may lie up to
// MATCH_REACH_FRAMES outside the given range.
std::size_t FindStart(const Samples& mix, const Samples& clip, float gain, std::size_t from, std::size_t to) {
    const auto c = static_cast<std::size_t>(mix.channels);
    std::size_t onset = from;
    while (onset < std::min(to, mix.Frames()) && std::fabs(mix.data[onset * c]) < ONSET_LEVEL &&
           std::fabs(mix.data[onset * c + c - 1]) < ONSET_LEVEL) {
        ++onset;
    }
    const auto clipChannels = static_cast<std::size_t>(clip.channels);
    std::size_t best = onset;
    double bestError = -1.0;
    for (std::size_t start = onset > MATCH_REACH_FRAMES ? onset - MATCH_REACH_FRAMES : 0;
         start <= onset + MATCH_REACH_FRAMES && start + MATCH_FRAMES < mix.Frames(); ++start) {
        double error = 0.0;
        for (std::size_t f = 0; f < std::min(MATCH_FRAMES, clip.Frames()); ++f) {
            for (std::size_t ch = 0; ch < c; ++ch) {
                // A clip with fewer channels than the mix repeats its last one, so a mono clip is
                // expected alike on both sides of a stereo mix.
                const float expected = gain * clip.data[f * clipChannels + std::min(ch, clipChannels - 1)];
                const float difference = mix.data[(start + f) * c + ch] - expected;
                error += static_cast<double>(difference) * difference;
            }
        }
        // A negative error marks that nothing has been tried yet. On a tie the earlier start
        // stays.
        if (bestError < 0.0 || error < bestError) {
            bestError = error;
            best = start;
        }
    }
    return best;
}

// The difference from the scaled clip relative to the clip's own strength: 0 is an exact match,
// and a silent mix gives 1. If the clip is expected at 0.5 and the mix holds 0.55 throughout, the
// result is about 0.1. Where the mix ends early, only the frames that overlap are compared.
double MatchResidual(const Samples& mix, const Samples& clip, float gain, std::size_t start) {
    const auto c = static_cast<std::size_t>(mix.channels);
    const auto clipChannels = static_cast<std::size_t>(clip.channels);
    double error = 0.0;
    double energy = 0.0;
    for (std::size_t f = 0; f < std::min(MATCH_FRAMES, clip.Frames()) && start + f < mix.Frames(); ++f) {
        for (std::size_t ch = 0; ch < c; ++ch) {
            const float expected = gain * clip.data[f * clipChannels + std::min(ch, clipChannels - 1)];
            const float difference = mix.data[(start + f) * c + ch] - expected;
            error += static_cast<double>(difference) * difference;
            energy += static_cast<double>(expected) * expected;
        }
    }
    // With no expected energy, from a silent clip, a zero gain or no overlap, there is nothing to
    // compare with, and the result is 1, as for a clip that is absent.
    return energy > 0.0 ? std::sqrt(error / energy) : 1.0;
}

} // namespace quill::soundcheck
