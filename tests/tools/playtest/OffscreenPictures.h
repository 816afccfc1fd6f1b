#pragma once

#include "engine/render/Image.h"
#include "platform/desktop/PinnedLibraries.h"
#include "session/PictureDisplay.h"

#include <cstdlib>
#include <memory>

namespace quillmoor::playtest {

/// Keeps the GL driver's libraries loaded for the rest of the process. The tool opens and closes a
/// display for each game it runs; in one game the driver stays loaded meanwhile, and so it must here,
/// so that leak checking sees only the tool's own leaks.
inline void PinGlDriver() {
    std::unique_ptr<PictureDisplay> pin;
    quill::testing::KeepingLoadedLibraries(
        [&] { pin = std::make_unique<PictureDisplay>(glm::ivec2{16, 16}); });
}

/// The share of pixels that differ, in any colour channel by more than a little, between two pictures
/// of one size.
inline double ChangedShare(const quill::Image& a, const quill::Image& b) {
    constexpr int MIN_CHANGE = 24;
    std::size_t changed = 0;
    const std::size_t pixels = a.pixels.size() / 4;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int difference = static_cast<int>(a.pixels[pixel * 4 + channel]) -
                                   static_cast<int>(b.pixels[pixel * 4 + channel]);
            if (std::abs(difference) > MIN_CHANGE) {
                ++changed;
                break;
            }
        }
    }
    return pixels == 0 ? 0.0 : static_cast<double>(changed) / static_cast<double>(pixels);
}

} // namespace quillmoor::playtest
