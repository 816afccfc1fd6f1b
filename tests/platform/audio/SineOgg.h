#pragma once

#include <filesystem>

namespace quill::testing {

/// A pure tone to encode; the defaults make a quiet quarter-second A.
struct Sine {
    float seconds = 0.25f;
    float frequency = 440.0f;
    float amplitude = 0.5f;
    int channels = 1;
    int sampleRate = 44100;
};

/// Encodes the tone as Ogg Vorbis into `path`.
void WriteSineOgg(const std::filesystem::path& path, const Sine& sine = {});

/// A folder of its own for one test's files, removed with it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace quill::testing
