#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace quill {

/// Reads an Ogg Vorbis file as 16-bit mono or stereo samples, so that every audio back end accepts the
/// same files and reports the same lengths.
class OggVorbisReader {
public:
    /// Opens the file and reads its headers; `Failure()` says why when it cannot be used.
    explicit OggVorbisReader(const std::filesystem::path& path);
    ~OggVorbisReader();
    OggVorbisReader(const OggVorbisReader&) = delete;
    OggVorbisReader& operator=(const OggVorbisReader&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    const std::string& Failure() const { return _failure; }

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::int64_t FrameCount() const { return _frames; }
    float Seconds() const;

    /// Decodes the whole stream as interleaved native-endian samples; nothing when the data is damaged.
    std::optional<std::vector<std::int16_t>> DecodeAll();

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> _file;
    std::string _failure;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frames = 0;
};

} // namespace quill
