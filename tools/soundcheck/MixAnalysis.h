#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill::soundcheck {

/// Interleaved samples in [-1, 1] and their layout, as read from a clip or from the mix's WAV file.
struct Samples {
    int channels = 0;
    int rate = 0;
    std::vector<float> data;
    /// Where the samples begin in their WAV file, in bytes.
    std::size_t fileOffset = 0;

    std::size_t Frames() const { return channels > 0 ? data.size() / static_cast<std::size_t>(channels) : 0; }
    /// The frames [first, last), clamped to what there is.
    Samples Slice(std::size_t first, std::size_t last) const;
};

/// Level figures of a stretch of sound.
struct Levels {
    float peak = 0.0f;
    /// Samples whose magnitude reaches full scale: on a 16-bit or clamped path they are lost.
    std::size_t clipped = 0;
    double rms = 0.0;
    /// The loudest 400 ms window's RMS, summed over channels, in dBFS.
    double loudestWindowDb = 0.0;
};

/// How a loop's seam compares with the jumps inside the music.
struct Seam {
    float jump = 0.0f;
    /// The jump that only one sample pair in a thousand exceeds elsewhere in the music.
    float typicalJump = 0.0f;
};

std::optional<Samples> ReadWav(const std::filesystem::path& path, std::string& failure);
std::optional<Samples> ReadOgg(const std::filesystem::path& path, std::string& failure);

Levels Measure(const Samples& samples);
double ToDb(double amplitude);
/// The largest sample-to-sample step in frames [first, last) over every channel.
float LargestJump(const Samples& samples, std::size_t first, std::size_t last);
/// The jump that one step in a thousand exceeds over the whole of `samples`.
float TypicalJump(const Samples& samples);
/// The step from a clip's last frame into its first, as a looping source plays it.
Seam ClipSeam(const Samples& clip);
/// Where `clip`, scaled by `gain`, begins in `mix` near `guess`: the onset refined by the best match of
/// the clip's opening.
std::size_t FindStart(const Samples& mix, const Samples& clip, float gain, std::size_t from, std::size_t to);

/// How far the mix from `start` on strays from the clip's opening scaled by `gain`, relative to the clip:
/// near 0 when `start` is where the clip begins.
double MatchResidual(const Samples& mix, const Samples& clip, float gain, std::size_t start);

} // namespace quill::soundcheck
