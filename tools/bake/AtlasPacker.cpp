#include "AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

namespace quill::bake {

namespace {

// Small pages are tried first so that an atlas of a few icons does not take a whole 2048 page.
constexpr int SMALLEST_PAGE_SIDE = 16;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }

    bool Intersects(const Rect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    bool Contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
};

/// One page being filled: the maximal free rectangles left, each placement taking the best short-side fit.
class MaxRectsBin {
public:
    MaxRectsBin(int width, int height) : _free{{0, 0, width, height}} {}

    std::optional<Rect> Insert(int width, int height) {
        std::optional<Rect> best;
        auto bestScore = std::make_tuple(std::numeric_limits<int>::max(), 0, 0, 0);
        for (const Rect& space : _free) {
            if (space.width < width || space.height < height) {
                continue;
            }
            const int spareX = space.width - width;
            const int spareY = space.height - height;
            const auto score =
                std::make_tuple(std::min(spareX, spareY), std::max(spareX, spareY), space.y, space.x);
            if (!best || score < bestScore) {
                best = Rect{space.x, space.y, width, height};
                bestScore = score;
            }
        }
        if (best) {
            Split(*best);
        }
        return best;
    }

private:
    void Split(const Rect& used) {
        std::vector<Rect> untouched;
        std::vector<Rect> created;
        for (const Rect& space : _free) {
            if (!space.Intersects(used)) {
                untouched.push_back(space);
                continue;
            }
            if (used.x > space.x) {
                created.push_back({space.x, space.y, used.x - space.x, space.height});
            }
            if (used.Right() < space.Right()) {
                created.push_back({used.Right(), space.y, space.Right() - used.Right(), space.height});
            }
            if (used.y > space.y) {
                created.push_back({space.x, space.y, space.width, used.y - space.y});
            }
            if (used.Bottom() < space.Bottom()) {
                created.push_back({space.x, used.Bottom(), space.width, space.Bottom() - used.Bottom()});
            }
        }
        // Untouched rects never contain one another, and a created rect lies inside a split one, so it
        // cannot contain an untouched rect either: only the created ones need weeding out.
        _free = std::move(untouched);
        const std::size_t kept = _free.size();
        for (std::size_t i = 0; i < created.size(); ++i) {
            const auto covers = [&](std::size_t j) {
                // Of two equal rects the later one goes, so exactly one of them stays.
                return j != i && created[j].Contains(created[i]) &&
                       !(created[i].Contains(created[j]) && j > i);
            };
            bool redundant = std::any_of(_free.begin(), _free.begin() + static_cast<std::ptrdiff_t>(kept),
                                         [&](const Rect& space) { return space.Contains(created[i]); });
            for (std::size_t j = 0; j < created.size() && !redundant; ++j) {
                redundant = covers(j);
            }
            if (!redundant) {
                _free.push_back(created[i]);
            }
        }
    }

    std::vector<Rect> _free;
};

struct PageFill {
    std::vector<std::pair<std::size_t, Rect>> placed; // index into the sizes, cell placed
    std::vector<std::size_t> leftOver;
};

std::vector<RectSize> CandidatePages(int maxSide) {
    std::vector<RectSize> pages;
    RectSize page{std::min(SMALLEST_PAGE_SIDE, maxSide), std::min(SMALLEST_PAGE_SIDE, maxSide)};
    while (true) {
        pages.push_back(page);
        if (page.width == maxSide && page.height == maxSide) {
            return pages;
        }
        if (page.width == page.height) {
            page.width = std::min(page.width * 2, maxSide);
        } else {
            page.height = std::min(page.height * 2, maxSide);
        }
    }
}

} // namespace

bool AtlasPacker::Fits(RectSize size) const {
    const int room = _settings.maxPageSize - 2 * _settings.extrusion;
    return size.width >= 0 && size.height >= 0 && size.width <= room && size.height <= room;
}

PackResult AtlasPacker::Pack(std::span<const RectSize> sizes) const {
    for (const RectSize& size : sizes) {
        if (!Fits(size)) {
            throw std::invalid_argument(
                fmt::format("a {}x{} rect does not fit on a page", size.width, size.height));
        }
    }
    const int margin = 2 * _settings.extrusion + _settings.padding;

    // Each rect takes a cell of its extruded size plus the padding on its right and bottom; the bin is
    // as much larger than the page, so that cells on the far edges need no padding inside the page.
    const auto fill = [&](RectSize page, const std::vector<std::size_t>& order) {
        MaxRectsBin bin{page.width + _settings.padding, page.height + _settings.padding};
        PageFill result;
        for (const std::size_t index : order) {
            if (const auto cell = bin.Insert(sizes[index].width + margin, sizes[index].height + margin)) {
                result.placed.emplace_back(index, *cell);
            } else {
                result.leftOver.push_back(index);
            }
        }
        return result;
    };

    std::vector<std::size_t> remaining(sizes.size());
    std::iota(remaining.begin(), remaining.end(), std::size_t{0});
    // Tallest first; equal sizes keep their given order, so the layout depends only on the input.
    std::sort(remaining.begin(), remaining.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(sizes[b].height, sizes[b].width, a) < std::tie(sizes[a].height, sizes[a].width, b);
    });

    const std::vector<RectSize> candidates = CandidatePages(_settings.maxPageSize);
    PackResult result;
    result.placements.resize(sizes.size());
    while (!remaining.empty()) {
        PageFill chosen;
        RectSize chosenPage{};
        for (const RectSize& page : candidates) {
            chosen = fill(page, remaining);
            chosenPage = page;
            if (chosen.leftOver.empty()) {
                break;
            }
        }
        // When even the largest page cannot take everything, it keeps what it took and the rest moves on.
        const int pageIndex = static_cast<int>(result.pages.size());
        for (const auto& [index, cell] : chosen.placed) {
            result.placements[index] =
                Placement{pageIndex, cell.x + _settings.extrusion, cell.y + _settings.extrusion};
        }
        result.pages.push_back(chosenPage);
        remaining = std::move(chosen.leftOver);
    }
    return result;
}

} // namespace quill::bake
