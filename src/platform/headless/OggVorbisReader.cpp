/*
 * Opens an Ogg Vorbis file and decodes it whole into interleaved 16-bit samples. The constructor
 * checks the channels and length, and either keeps the open file or records a message in
 * `_failure`. `DecodeAll` depends on that outcome: without a file it returns empty at once, and it
 * sets `_failure` itself when the audio turns out damaged or changes format midway.
 */
#include "platform/headless/OggVorbisReader.h"

#include <bit>
#include <utility>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

namespace quill {
namespace {

constexpr int MAX_CHANNELS = 2;
constexpr int BYTES_PER_SAMPLE = 2;
constexpr int SIGNED_SAMPLES = 1;
// vorbisfile writes samples in whichever byte order it is told, so this asks for the machine's
// own, letting the bytes be used directly as `int16_t`.
constexpr int BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big ? 1 : 0;
constexpr std::size_t DECODE_CHUNK_SAMPLES = std::size_t{8} * 1024;

std::string OpenFailure(int code) {
    switch (code) {
    case OV_FALSE:
        return "cannot open the file";
    case OV_EREAD:
        return "cannot read the file";
    case OV_ENOTVORBIS:
        return "not Ogg Vorbis data";
    case OV_EVERSION:
        return "unsupported Vorbis version";
    case OV_EBADHEADER:
        return "damaged Vorbis header";
    default:
        return fmt::format("vorbisfile error {}", code);
    }
}

} // namespace

// `ov_clear` closes the file and frees the decoder's state but not the struct itself, which was
// allocated separately.
void OggVorbisReader::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    std::default_delete<OggVorbis_File>{}(file);
}

OggVorbisReader::OggVorbisReader(const std::filesystem::path& path) {
    auto file = std::make_unique<OggVorbis_File>();
    if (const int code = ov_fopen(path.c_str(), file.get()); code != 0) {
        // ov_fopen leaves nothing to clear when it fails.
        _failure = OpenFailure(code);
        return;
    }
    // Ownership moves to the clearing deleter only after a successful open; from here on, an early
    // return also closes the file.
    std::unique_ptr<OggVorbis_File, Closer> opened{file.release()};
    const vorbis_info* info = ov_info(opened.get(), -1);
    if (info == nullptr || info->channels < 1 || info->channels > MAX_CHANNELS) {
        _failure = fmt::format("{} channels; only mono and stereo are played", info ? info->channels : 0);
        return;
    }
    // A negative count is what vorbisfile returns for a stream it cannot seek in.
    const ogg_int64_t frames = ov_pcm_total(opened.get(), -1);
    if (frames < 0) {
        _failure = "the stream has no known length";
        return;
    }
    _channels = info->channels;
    _sampleRate = static_cast<int>(info->rate);
    _frames = frames;
    // Assigned last, so a non-null `_file` means that every check above passed.
    _file = std::move(opened);
}

OggVorbisReader::~OggVorbisReader() = default;

float OggVorbisReader::Seconds() const {
    return _sampleRate > 0 ? static_cast<float>(static_cast<double>(_frames) / _sampleRate) : 0.0f;
}

std::optional<std::vector<std::int16_t>> OggVorbisReader::DecodeAll() {
    if (!_file) {
        return std::nullopt;
    }
    // Writing through char is allowed for any object, so samples are decoded straight into place.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(_frames * _channels));
    std::size_t filled = 0;
    for (;;) {
        // Room is kept for another read even when the expected length is reached, because only a
        // read returning 0 marks the end. After all of 20,000 samples, the buffer grows to 28,192,
        // the next read finds the end, and the final resize cuts it back to 20,000.
        if (samples.size() - filled < DECODE_CHUNK_SAMPLES) {
            samples.resize(filled + DECODE_CHUNK_SAMPLES);
        }
        int section = 0;
        const long read = ov_read(_file.get(), reinterpret_cast<char*>(samples.data() + filled),
                                  static_cast<int>((samples.size() - filled) * BYTES_PER_SAMPLE),
                                  BIG_ENDIAN_SAMPLES, BYTES_PER_SAMPLE, SIGNED_SAMPLES, &section);
        if (read == 0) {
            break;
        }
        if (read == OV_HOLE) {
            // A gap in the pages costs a click, not the clip.
            continue;
        }
        if (read < 0) {
            _failure = fmt::format("damaged audio data (vorbisfile error {})", read);
            return std::nullopt;
        }
        // A file can chain several streams, each with its own format, so the section just read is
        // compared with the format found on opening.
        const vorbis_info* info = ov_info(_file.get(), section);
        if (info == nullptr || info->channels != _channels || info->rate != _sampleRate) {
            _failure = "the channel layout or sample rate changes within the file";
            return std::nullopt;
        }
        // `read` counts bytes over all channels: 4096 bytes are 2048 samples, or 1024 moments of
        // stereo sound.
        filled += static_cast<std::size_t>(read) / BYTES_PER_SAMPLE;
    }
    samples.resize(filled);
    return samples;
}

} // namespace quill
