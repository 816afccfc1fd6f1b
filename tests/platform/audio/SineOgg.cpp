/*
 * Makes the sound files that the audio tests load, and the folders they lie in. WriteSineOgg
 * encodes a sine with libvorbis and wraps the packets into Ogg pages, so the tests need no binary
 * files. Samples go into the encoder, blocks come out, blocks become packets, and packets fill
 * pages that are written as soon as they are complete. ScratchFolder gives each running test its
 * own directory.
 */
#include "SineOgg.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

namespace quill::testing {
namespace {

constexpr float ENCODER_QUALITY = 0.4f;
// A serial number tells apart the streams within one file; there is only one here, so a constant
// will do.
constexpr int SERIAL_NUMBER = 1;

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

} // namespace

void WriteSineOgg(const std::filesystem::path& path, const Sine& sine) {
    std::ofstream out{path, std::ios::binary};
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sine.channels, sine.sampleRate, ENCODER_QUALITY) != 0) {
        // The info structure has to be cleared even when the encoder refuses the channels or the
        // rate.
        vorbis_info_clear(&info);
        throw std::runtime_error("the encoder refuses this layout");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, SERIAL_NUMBER);

    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // Flushing forces the three headers out now, because Vorbis audio must begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        WritePage(out, page);
    }

    // Rounded as the clip length test expects: 0.0371 s at 48000 Hz gives 1781 frames.
    const int frames = static_cast<int>(std::lround(sine.seconds * static_cast<float>(sine.sampleRate)));
    float** channels = vorbis_analysis_buffer(&dsp, frames);
    for (int frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * sine.frequency * frame / sine.sampleRate;
        for (int channel = 0; channel < sine.channels; ++channel) {
            channels[channel][frame] = sine.amplitude * static_cast<float>(std::sin(phase));
        }
    }
    vorbis_analysis_wrote(&dsp, frames);
    // Writing zero frames marks the end of the input; without it the last page would not carry the
    // end flag that sets ended.
    vorbis_analysis_wrote(&dsp, 0);

    bool ended = false;
    while (!ended && vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (!ended && vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
                WritePage(out, page);
                ended = ogg_page_eos(&page) != 0;
            }
        }
    }

    // Released in the reverse order of setup, since the block depends on the encoder state and
    // that state on the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

ScratchFolder::ScratchFolder() {
    // Tests may run side by side, each in its own process.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string{"quill-audio-"} + test->test_suite_name() + "-" + test->name() + "-" +
                       std::to_string(getpid());
    for (char& c : name) {
        // Names of parameterized tests contain slashes, which would otherwise create nested
        // folders. The cast is needed because isalnum is undefined for negative values.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-') {
            c = '_';
        }
    }
    _path = std::filesystem::temp_directory_path() / name;
    // Process ids are reused, so an earlier run that was killed may have left files under the same
    // name.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // This overload reports a failure through the error code, since an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace quill::testing
