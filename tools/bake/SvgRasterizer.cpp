/*
 * Renders SVG files to images by running one external process per file on a small pool of threads.
 * Rasterize first sets aside files that cannot be read or that use an element the program drops,
 * then lets the workers render the rest into a temporary folder, and at last loads the PNGs on the
 * calling thread. Results, outcomes and scratch files share the request's index, which is how the
 * phases fit together. The temporary folder has to outlive both the workers and the loading.
 */
#include "SvgRasterizer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quill::bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DROPPED_ELEMENT = "feDropShadow";
constexpr mode_t LOG_FILE_MODE = 0644;
// rsvg-convert's complaint is quoted in the error; past this it is noise.
constexpr std::size_t MAX_QUOTED_LOG_BYTES = 400;

/// A private folder for the rendered files, removed with everything in it.
class TemporaryFolder {
public:
    // mkdtemp replaces the X's in `pattern` itself, so the folder's path can be taken from it only
    // after the call.
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "quill_bake.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
        }
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// An empty `error` means success; `programMissing` is set only along with an error.
struct RenderOutcome {
    bool programMissing = false;
    std::optional<std::string> error;
};

std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes a log fit on one line: "a", newline, "b", newline becomes "a b", and a log of blanks alone
// becomes empty.
std::string Quote(std::string log) {
    std::replace(log.begin(), log.end(), '\n', ' ');
    const auto end = log.find_last_not_of(' ');
    log.erase(end == std::string::npos ? 0 : end + 1);
    if (log.size() > MAX_QUOTED_LOG_BYTES) {
        log.resize(MAX_QUOTED_LOG_BYTES);
        log += "...";
    }
    return log;
}

/// Spawn file actions that live as long as the object, so that no exit path forgets to free them.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&_actions); }

    posix_spawn_file_actions_t* Get() { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

RenderOutcome Render(const std::string& program, const RasterRequest& request, const fs::path& png,
                     const fs::path& log) {
    std::vector<std::string> args{
        program,      "--format",          "png", "--zoom", fmt::format("{}", request.scale), "--output",
        png.string(), request.svg.string()};
    // argv holds pointers into the strings of `args`, so `args` must not change before the spawn;
    // the closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     LOG_FILE_MODE);
    pid_t child = 0;
    const int spawnError =
        posix_spawnp(&child, program.c_str(), actions.Get(), nullptr, argv.data(), environ);
    // posix_spawnp returns its error instead of setting errno. A missing program is flagged apart,
    // as it would fail every request alike.
    if (spawnError != 0) {
        return {spawnError == ENOENT,
                fmt::format("cannot run {}: {}{}", program, std::generic_category().message(spawnError),
                            spawnError == ENOENT ? " (install the Debian package librsvg2-bin)" : "")};
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return {false,
                    fmt::format("lost track of {}: {}", program, std::generic_category().message(errno))};
        }
    }
    // A child killed by a signal has no exit code, so it counts as failed as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string said = Quote(ReadText(log).value_or(""));
        return {false, fmt::format("{} could not render it{}{}", program, said.empty() ? "" : ": ", said)};
    }
    return {};
}

} // namespace

// hardware_concurrency may return 0 when it cannot tell, hence the floor of one job.
SvgRasterizer::SvgRasterizer(std::string program, unsigned jobs)
    : _program(std::move(program)),
      _jobs(jobs != 0 ? jobs : std::max(1u, std::thread::hardware_concurrency())) {}

std::optional<std::string> SvgRasterizer::FindUnsupportedFeature(std::string_view svgText) {
    // This is a plain text search, so the name inside an XML comment refuses the file too.
    if (svgText.find(DROPPED_ELEMENT) != std::string_view::npos) {
        return fmt::format(
            "uses {}, which this rsvg-convert drops along with the element it is on; build the "
            "shadow from feGaussianBlur and feOffset instead",
            DROPPED_ELEMENT);
    }
    return std::nullopt;
}

std::vector<std::optional<Image>> SvgRasterizer::Rasterize(std::span<const RasterRequest> requests,
                                                           Diagnostics& diagnostics) const {
    std::vector<std::optional<Image>> images(requests.size());
    std::vector<RenderOutcome> outcomes(requests.size());
    std::vector<std::size_t> toRender;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::optional<std::string> text = ReadText(requests[i].svg);
        if (!text) {
            outcomes[i].error = "cannot be read";
        } else if (auto problem = FindUnsupportedFeature(*text)) {
            outcomes[i].error = std::move(problem);
        } else {
            toRender.push_back(i);
        }
    }

    const TemporaryFolder scratch;
    const auto pngOf = [&](std::size_t i) { return scratch.Path() / fmt::format("{}.png", i); };
    std::atomic<std::size_t> next{0};
    std::atomic<bool> programMissing{false};
    {
        // The threads join when this vector is destroyed, so the end of the block guarantees that
        // the outcomes are written before they are read below.
        std::vector<std::jthread> workers;
        const std::size_t workerCount = std::min<std::size_t>(_jobs, toRender.size());
        for (std::size_t w = 0; w < workerCount; ++w) {
            workers.emplace_back([&] {
                // `next++` hands each position to one worker, so no two write the same outcome and
                // no lock is needed. A missing program stops the others before their next render.
                for (std::size_t n = next++; n < toRender.size() && !programMissing; n = next++) {
                    const std::size_t i = toRender[n];
                    outcomes[i] =
                        Render(_program, requests[i], pngOf(i), scratch.Path() / fmt::format("{}.log", i));
                    if (outcomes[i].programMissing) {
                        programMissing = true;
                    }
                }
            });
        }
    }

    // Errors are reported here, in request order, so their order does not depend on which thread
    // finished first.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (outcomes[i].error) {
            diagnostics.Error(requests[i].svg, *outcomes[i].error);
            if (outcomes[i].programMissing) {
                // Every other file would say the same.
                return std::vector<std::optional<Image>>(requests.size());
            }
            continue;
        }
        // Once the program is found missing, a request ahead of the one that failed may never have
        // been rendered, so it has no PNG to load and no error of its own.
        if (programMissing) {
            continue;
        }
        try {
            images[i] = LoadPng(pngOf(i));
        } catch (const std::exception& error) {
            diagnostics.Error(requests[i].svg, fmt::format("rendered, but {}", error.what()));
        }
    }
    return images;
}

} // namespace quill::bake
