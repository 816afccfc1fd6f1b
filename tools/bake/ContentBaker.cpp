/*
 * Turns the source folder into the baked one: art becomes atlases, levels and icons are converted,
 * and the font and other files are copied. ContentBaker checks the two folders, then runs the
 * steps of one BakeRun in turn. The steps record the files they made or found current in one
 * shared set, and Prune removes files that are not in it. Prune therefore has to come last and
 * runs only when no error was reported, since a failed step leaves its files out of the set.
 */
#include "ContentBaker.h"

#include "AtlasSettings.h"
#include "AtlasWriter.h"
#include "LevelBaker.h"
#include "SvgRasterizer.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace quill::bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ART_FOLDER = "art";
constexpr std::string_view FONTS_FOLDER = "fonts";
constexpr std::string_view LEVELS_FOLDER = "levels";
/// Pictures that the game uses outside its atlases (the window's icon), each drawn from its SVG at the
/// SVG's own size into a PNG of the same name.
constexpr std::string_view ICONS_FOLDER = "icons";
constexpr std::string_view SVG_EXTENSION = ".svg";
// A 32x32 sprite takes a cell of 36x36 with these numbers: one pixel of extrusion on each side and
// two of padding.
constexpr PackSettings PACKING{.maxPageSize = 2048, .padding = 2, .extrusion = 1};

struct AtlasSource {
    std::string name;
    fs::path folder;
    std::vector<std::string> spriteNames; // sorted; svgs[i] is the file of spriteNames[i]
    std::vector<fs::path> svgs;
    // Covers the folder, its subfolders and the files in them, for comparison with the oldest
    // output.
    fs::file_time_type newestInput = fs::file_time_type::min();
    bool sound = true; // no file in the folder is out of place
};

bool IsHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

bool IsInside(const fs::path& inner, const fs::path& outer) {
    // weakly_canonical accepts a path whose last parts do not exist yet, as the baked folder may
    // not. Seen from /a/content, /a/content/out is "out" and lies inside, while /a/out is "../out"
    // and does not. Equal folders give "." and count as inside.
    const fs::path relative = fs::weakly_canonical(inner).lexically_relative(fs::weakly_canonical(outer));
    return !relative.empty() && *relative.begin() != "..";
}

/// The files under `folder`, hidden ones left out, in a fixed order; folders seen are passed to `onFolder`.
template <typename OnFolder>
std::vector<fs::path> ListFiles(const fs::path& folder, OnFolder onFolder) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        if (IsHidden(it->path())) {
            // Keeps the walk out of a hidden folder, whose files would otherwise be listed under
            // their own, unhidden names.
            it.disable_recursion_pending();
        } else if (it->is_directory()) {
            onFolder(it->path());
        } else {
            files.push_back(it->path());
        }
    }
    // Directory iteration has no specified order. The packer breaks ties by position, so without
    // sorting the same sprites could be laid out differently from one run to the next.
    std::sort(files.begin(), files.end());
    return files;
}

// Rebuilding the tool can change how atlases come out, so it counts as one of their inputs.
fs::file_time_type ToolTime() {
    std::error_code error;
    // This link leads to the running program on Linux. If its time cannot be read, the lowest time
    // is used, which makes no output stale.
    const fs::file_time_type time = fs::last_write_time("/proc/self/exe", error);
    return error ? fs::file_time_type::min() : time;
}

AtlasSource CollectAtlas(const fs::path& folder, Diagnostics& diagnostics) {
    AtlasSource atlas;
    atlas.name = folder.filename().string();
    atlas.folder = folder;
    // A folder's time changes when a file in it is added or removed, which no remaining file shows.
    atlas.newestInput = fs::last_write_time(folder);
    // Subfolders count for the same reason: removing a sprite from one changes the time of that
    // subfolder, not of the atlas folder.
    const auto noteFolder = [&](const fs::path& path) {
        atlas.newestInput = std::max(atlas.newestInput, fs::last_write_time(path));
    };
    for (const fs::path& file : ListFiles(folder, noteFolder)) {
        atlas.newestInput = std::max(atlas.newestInput, fs::last_write_time(file));
        const fs::path relative = file.lexically_relative(folder);
        // The whole relative path is compared, so only the file at the top of the atlas holds its
        // settings; one in a subfolder is reported below.
        if (relative == AtlasSettings::FILE_NAME) {
            continue;
        }
        if (file.extension() != SVG_EXTENSION) {
            diagnostics.Error(file,
                              fmt::format("is neither an SVG nor the atlas's {}", AtlasSettings::FILE_NAME));
            // Collecting goes on so that further mistakes show up in the same run, but BakeAtlases
            // will not write this atlas.
            atlas.sound = false;
            continue;
        }
        // The file "buttons/ok.svg" gives the name "buttons/ok", with forward slashes on every
        // platform.
        atlas.spriteNames.push_back(fs::path{relative}.replace_extension().generic_string());
        atlas.svgs.push_back(file);
    }
    return atlas;
}

/// The files an earlier bake wrote for `atlas` and the oldest of their times, if they are all there.
std::optional<std::pair<std::vector<std::string>, fs::file_time_type>>
EarlierOutputs(const fs::path& folder, const std::string& atlas) {
    const std::string descriptionName = fmt::format("{}.json", atlas);
    std::ifstream in{folder / descriptionName, std::ios::binary};
    // With exceptions turned off, a missing or damaged description gives a discarded value. The
    // empty result that follows makes the caller bake the atlas again.
    const auto description = nlohmann::json::parse(in, nullptr, false);
    if (description.is_discarded() || !description.contains("pages") || !description["pages"].is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> files{descriptionName};
    for (const auto& page : description["pages"]) {
        if (!page.is_string()) {
            return std::nullopt;
        }
        files.push_back(page.get<std::string>());
    }
    // The oldest file decides, so a single page left from before a change makes the whole atlas
    // stale. The list holds at least the description, so this starting value is always replaced.
    auto oldest = fs::file_time_type::max();
    for (const std::string& file : files) {
        std::error_code error;
        const fs::file_time_type time = fs::last_write_time(folder / file, error);
        if (error) {
            return std::nullopt;
        }
        oldest = std::min(oldest, time);
    }
    return std::pair{files, oldest};
}

bool CopyIfChanged(const fs::path& from, const fs::path& to) {
    const auto time = fs::last_write_time(from);
    std::error_code missing;
    // If the target is missing, `missing` is set and the && stops before last_write_time(to),
    // which would throw. The times must be equal, not merely in order, so a source replaced by an
    // older file is copied as well.
    if (fs::file_size(to, missing) == fs::file_size(from) && !missing && fs::last_write_time(to) == time) {
        return false;
    }
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // The copy takes the source's time, so that the next bake can tell it is the same file.
    fs::last_write_time(to, time);
    return true;
}

// Holds the state of one bake: the counts and the set of produced files build up from step to
// step, so each run needs a new object. The options and diagnostics are held by reference and must
// outlive it.
class BakeRun {
public:
    BakeRun(const BakeOptions& options, Diagnostics& diagnostics)
        : _options(options), _diagnostics(diagnostics) {}

    void Art() {
        const fs::path art = _options.content / ART_FOLDER;
        if (!fs::is_directory(art)) {
            return;
        }
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(art)) {
            if (!IsHidden(entry.path())) {
                entries.push_back(entry.path());
            }
        }
        std::sort(entries.begin(), entries.end());

        const fs::file_time_type toolTime = ToolTime();
        std::vector<AtlasSource> stale;
        for (const fs::path& entry : entries) {
            if (!fs::is_directory(entry)) {
                _diagnostics.Error(entry, "lies outside an atlas folder; art goes in content/art/<atlas>/");
                continue;
            }
            AtlasSource atlas = CollectAtlas(entry, _diagnostics);
            const auto earlier = EarlierOutputs(ArtOut(), atlas.name);
            // Outputs must be strictly newer than the inputs and the tool. With the newest input
            // at 10:00 and the oldest output at 10:05 the atlas is skipped; with equal times it is
            // baked again, since a change within the same clock tick would not show.
            if (earlier && std::max(atlas.newestInput, toolTime) < earlier->second) {
                // A skipped atlas still has to record its files, or Prune would delete them.
                Produced(fs::path{ART_FOLDER}, earlier->first);
                ++_summary.atlasesUpToDate;
            } else {
                stale.push_back(std::move(atlas));
            }
        }
        BakeAtlases(stale);
    }

    void Font() {
        if (!fs::is_regular_file(_options.font)) {
            _diagnostics.Error(_options.font, "the font is missing (Debian package fonts-quicksand)");
            return;
        }
        // Only the file name is kept, so the font may come from outside the content folder:
        // /some/folder/a.ttf goes to fonts/a.ttf.
        const fs::path relative = fs::path{FONTS_FOLDER} / _options.font.filename();
        Copy(_options.font, relative);
    }

    void Levels() {
        const LevelBaker::Result levels =
            LevelBaker::Bake(_options.content / LEVELS_FOLDER, _options.out, LEVELS_FOLDER, _diagnostics);
        // These paths have to be relative to the baked folder, the form in which Prune looks them
        // up.
        for (const fs::path& file : levels.produced) {
            _produced.insert(file);
        }
        _summary.levelsBaked += levels.written;
    }

    void Icons() {
        const fs::path folder = _options.content / ICONS_FOLDER;
        if (!fs::is_directory(folder)) {
            return;
        }
        const fs::file_time_type toolTime = ToolTime();
        std::vector<RasterRequest> stale;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const fs::path& svg = entry.path();
            if (IsHidden(svg)) {
                continue;
            }
            if (svg.extension() != ".svg") {
                _diagnostics.Error(svg, "an icon is an SVG");
                continue;
            }
            const fs::path relative =
                fs::path{ICONS_FOLDER} / fs::path{svg.filename()}.replace_extension(".png");
            const fs::path png = _options.out / relative;
            // Recorded before the time check, so that a picture that is still current survives
            // Prune too.
            _produced.insert(relative);
            // exists() has to come first, because last_write_time throws for a missing file.
            if (fs::exists(png) && std::max(fs::last_write_time(svg), toolTime) < fs::last_write_time(png)) {
                continue;
            }
            stale.push_back(RasterRequest{svg, 1.0});
        }
        const std::vector<std::optional<Image>> pictures =
            SvgRasterizer{_options.rsvgConvert, _options.jobs}.Rasterize(stale, _diagnostics);
        for (std::size_t i = 0; i < stale.size(); ++i) {
            // pictures[i] belongs to stale[i]; an empty entry has no image to save and is not
            // counted.
            if (pictures[i]) {
                const fs::path png =
                    _options.out / ICONS_FOLDER / fs::path{stale[i].svg.filename()}.replace_extension(".png");
                fs::create_directories(png.parent_path());
                SavePng(*pictures[i], png);
                ++_summary.iconsBaked;
            }
        }
    }

    // Everything but art, levels and icons is copied as it is.
    void Sources() {
        const auto ignoreFolder = [](const fs::path&) {};
        for (const fs::path& file : ListFiles(_options.content, ignoreFolder)) {
            const fs::path relative = file.lexically_relative(_options.content);
            // The first part of the relative path decides: art/ui/ok.svg is left out here, while
            // sounds/a.ogg is copied to the same place in the baked folder.
            if (*relative.begin() != ART_FOLDER && *relative.begin() != LEVELS_FOLDER &&
                *relative.begin() != ICONS_FOLDER) {
                Copy(file, relative);
            }
        }
    }

    // The baked folder holds only what this bake made, so a source that is gone leaves no file behind.
    void Prune() {
        std::vector<fs::path> folders;
        for (auto it = fs::recursive_directory_iterator(_options.out);
             it != fs::recursive_directory_iterator(); ++it) {
            const fs::path relative = it->path().lexically_relative(_options.out);
            // is_directory() follows symbolic links, so links are told apart here. A link to a
            // folder is handled like a file, and removing it leaves its target alone.
            if (it->is_directory() && !it->is_symlink()) {
                folders.push_back(it->path());
            } else if (!_produced.contains(relative)) {
                fs::remove(it->path());
                ++_summary.filesRemoved;
            }
        }
        // Deepest first, so that a folder emptied by removing its subfolders goes too.
        std::sort(folders.rbegin(), folders.rend());
        for (const fs::path& folder : folders) {
            if (fs::is_empty(folder)) {
                fs::remove(folder);
            }
        }
    }

    BakeSummary Summary() const { return _summary; }

private:
    fs::path ArtOut() const { return _options.out / ART_FOLDER; }

    void Produced(const fs::path& folder, const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            _produced.insert(folder / file);
        }
    }

    void Copy(const fs::path& from, const fs::path& relative) {
        // Catching the error here lets the remaining files be copied after one has failed.
        try {
            if (CopyIfChanged(from, _options.out / relative)) {
                ++_summary.filesCopied;
            }
            // Recorded even when no copy was needed, since an unchanged file must stay as well.
            _produced.insert(relative);
        } catch (const fs::filesystem_error& error) {
            _diagnostics.Error(from, fmt::format("cannot be copied: {}", error.what()));
        }
    }

    // Gathers the SVGs of all the atlases into one list, has them rendered in a single call and
    // then hands the images back atlas by atlas. Both loops must visit the SVGs in the same order:
    // with atlases of 3 and 2 sprites, the images 0 to 2 belong to the first and 3 to 4 to the
    // second.
    void BakeAtlases(const std::vector<AtlasSource>& atlases) {
        std::vector<AtlasSettings> settings;
        std::vector<bool> readable;
        std::vector<RasterRequest> requests;
        for (const AtlasSource& atlas : atlases) {
            const std::size_t errorsBefore = _diagnostics.Errors().size();
            settings.push_back(AtlasSettings::Read(SettingsFile(atlas), atlas.spriteNames, _diagnostics));
            // Comparing the error count before and after the read ties the outcome to this atlas,
            // whatever earlier ones reported.
            readable.push_back(atlas.sound && _diagnostics.Errors().size() == errorsBefore);
            for (std::size_t i = 0; i < atlas.svgs.size(); ++i) {
                requests.push_back({atlas.svgs[i], settings.back().sprites.at(atlas.spriteNames[i]).scale});
            }
        }
        const SvgRasterizer rasterizer{_options.rsvgConvert, _options.jobs};
        std::vector<std::optional<Image>> images = rasterizer.Rasterize(requests, _diagnostics);

        const AtlasWriter writer{PACKING};
        std::size_t next = 0;
        for (std::size_t a = 0; a < atlases.size(); ++a) {
            const AtlasSource& atlas = atlases[a];
            std::vector<RenderedSprite> sprites;
            bool rendered = true;
            // `next` has to advance past all of an atlas's images even after one is missing.
            // Leaving the loop early would give the following atlases the wrong pictures.
            for (std::size_t i = 0; i < atlas.svgs.size(); ++i, ++next) {
                rendered = rendered && images[next].has_value();
                if (rendered) {
                    sprites.push_back({atlas.spriteNames[i], atlas.svgs[i], std::move(*images[next])});
                }
            }
            // An atlas is written only if all its sprites rendered and its settings had no
            // mistakes. One without SVGs is passed over with no error, and its earlier files are
            // not recorded as produced.
            if (!rendered || !readable[a] || sprites.empty()) {
                continue;
            }
            if (const auto written = writer.Write(atlas.name, sprites, settings[a], SettingsFile(atlas),
                                                  ArtOut(), _diagnostics)) {
                Produced(fs::path{ART_FOLDER}, *written);
                ++_summary.atlasesBaked;
            }
        }
    }

    static fs::path SettingsFile(const AtlasSource& atlas) { return atlas.folder / AtlasSettings::FILE_NAME; }

    const BakeOptions& _options;
    Diagnostics& _diagnostics;
    BakeSummary _summary;
    std::set<fs::path> _produced; // relative to the baked folder
};

} // namespace

ContentBaker::ContentBaker(BakeOptions options) : _options(std::move(options)) {
    // The folders no longer depend on the working directory after this, and parts such as ".." are
    // resolved: from /work, "content/../src" becomes /work/src.
    _options.content = fs::absolute(_options.content).lexically_normal();
    _options.out = fs::absolute(_options.out).lexically_normal();
}

BakeSummary ContentBaker::Bake(Diagnostics& diagnostics) const {
    if (!fs::is_directory(_options.content)) {
        diagnostics.Error(_options.content, "is not a folder of content sources");
        return {};
    }
    // Both directions matter. A baked folder inside the sources would be copied as content, and
    // sources inside the baked folder would be deleted by Prune as files that no step made.
    if (IsInside(_options.out, _options.content) || IsInside(_options.content, _options.out)) {
        diagnostics.Error(_options.out,
                          "the baked folder must lie apart from the sources, since the bake owns it");
        return {};
    }
    BakeRun bake{_options, diagnostics};
    try {
        bake.Art();
        bake.Levels();
        bake.Font();
        bake.Icons();
        bake.Sources();
        // A failed bake leaves the earlier results alone; the build reruns it once the sources are fixed.
        if (!diagnostics.HasErrors()) {
            // Prune walks this folder and would throw if it did not exist, as when there was
            // nothing to write.
            fs::create_directories(_options.out);
            bake.Prune();
        }
    } catch (const fs::filesystem_error& error) {
        // This handler has to precede the one for std::exception, its base class, to get at the
        // path. The content folder stands in when the error carries none.
        diagnostics.Error(error.path1().empty() ? _options.content : error.path1(), error.what());
    } catch (const std::exception& error) {
        diagnostics.Error(_options.content, error.what());
    }
    return bake.Summary();
}

} // namespace quill::bake
