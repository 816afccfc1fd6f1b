/*
 * Builds one picture out of a sequence of frames: a grid of shrunken copies, each with its time
 * offset drawn in a black strip beneath it. ContactSheet sizes the grid from the first frame,
 * paints it grey, then handles each frame in turn, averaging blocks of pixels and calling
 * DrawNumber for the offset. Fill does the flat painting for both and clips to the image, whereas
 * the thumbnail loop reads and writes pixels without a bounds check.
 */
#include "pictures/ContactSheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace quillmoor::playtest {

namespace {

// Digits of three by five cells for the time strips, one row a string, from the top.
constexpr std::array<std::array<const char*, 5>, 10> DIGITS{{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};
constexpr int DIGIT_SCALE = 2;
// Five cells of digit plus two pixels above and two below: 5 * 2 + 4 = 14. DrawNumber is called
// two pixels down to match.
constexpr int STRIP_HEIGHT = 5 * DIGIT_SCALE + 4;
constexpr int SHEET_GAP = 2;

// Clipping both ranges to the image lets a caller pass a rectangle that hangs over an edge, as a
// long number near the right border does.
void Fill(quill::Image& image, int x0, int y0, int width, int height, std::array<std::uint8_t, 3> rgb) {
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + height); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + width); ++x) {
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = rgb[0];
            pixel[1] = rgb[1];
            pixel[2] = rgb[2];
            pixel[3] = 255;
        }
    }
}

// The number must not be negative, since each character is used as an index into DIGITS and a
// minus sign has no entry.
void DrawNumber(quill::Image& image, int x, int y, int number) {
    const std::string text = std::to_string(number);
    for (const char c : text) {
        const auto& digit = DIGITS[static_cast<std::size_t>(c - '0')];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (digit[static_cast<std::size_t>(row)][column] == '#') {
                    Fill(image, x + column * DIGIT_SCALE, y + row * DIGIT_SCALE, DIGIT_SCALE, DIGIT_SCALE,
                         {255, 255, 255});
                }
            }
        }
        // Three cells of digit and one of space, so digits start 8 pixels apart.
        x += 4 * DIGIT_SCALE;
    }
}

} // namespace

// Both shrink and columns must be at least 1, as they are divided by. No frames give an empty
// image.
quill::Image ContactSheet(const std::vector<FilmFrame>& frames, int shrink, int columns) {
    quill::Image sheet;
    if (frames.empty()) {
        return sheet;
    }
    // Division drops the remainder: a width of 541 with shrink 4 gives 135, and the last source
    // column is never read. Later pictures must be at least as large as the first, whose size sets
    // the blocks read from all of them.
    const int thumbWidth = frames.front().picture.width / shrink;
    const int thumbHeight = frames.front().picture.height / shrink;
    const int count = static_cast<int>(frames.size());
    const int usedColumns = std::min(columns, count);
    // Rounds up, so 7 frames in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    sheet.width = usedColumns * (thumbWidth + SHEET_GAP) + SHEET_GAP;
    sheet.height = rows * (thumbHeight + STRIP_HEIGHT + SHEET_GAP) + SHEET_GAP;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    Fill(sheet, 0, 0, sheet.width, sheet.height, {48, 48, 48});
    for (int index = 0; index < count; ++index) {
        const quill::Image& picture = frames[static_cast<std::size_t>(index)].picture;
        const int left = SHEET_GAP + (index % columns) * (thumbWidth + SHEET_GAP);
        const int top = SHEET_GAP + (index / columns) * (thumbHeight + STRIP_HEIGHT + SHEET_GAP);
        for (int y = 0; y < thumbHeight; ++y) {
            for (int x = 0; x < thumbWidth; ++x) {
                // The mean of the block the thumbnail's pixel stands for.
                std::array<int, 3> sum{};
                for (int dy = 0; dy < shrink; ++dy) {
                    for (int dx = 0; dx < shrink; ++dx) {
                        const std::uint8_t* source = picture.At(x * shrink + dx, y * shrink + dy);
                        for (std::size_t channel = 0; channel < 3; ++channel) {
                            sum[channel] += source[channel];
                        }
                    }
                }
                std::uint8_t* target = sheet.At(left + x, top + y);
                for (std::size_t channel = 0; channel < 3; ++channel) {
                    target[channel] = static_cast<std::uint8_t>(sum[channel] / (shrink * shrink));
                }
                target[3] = 255;
            }
        }
        Fill(sheet, left, top + thumbHeight, thumbWidth, STRIP_HEIGHT, {0, 0, 0});
        DrawNumber(sheet, left + 2, top + thumbHeight + 2, frames[static_cast<std::size_t>(index)].offsetMs);
    }
    return sheet;
}

} // namespace quillmoor::playtest
