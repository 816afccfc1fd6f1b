/*
 * Starts the game from the command line: it settles the content folder, then builds the platform,
 * the local backend and the engine in that order, joins them and runs the first scene. A missing
 * content folder, or a failure caught at one of the three building stages, is printed to stderr
 * and ends with exit code 1. The platform and the backend are declared outside the block that
 * holds the engine, so both outlive it.
 */
#include "engine/Engine.h"
#include "master/shell/Game.h"
#include "platform/DesktopPlatform.h"
#include "platform/local_backend/LocalBackend.h"
#include "platform/local_backend/LocalNotifications.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <regex>

#include <fmt/format.h>

namespace {

constexpr const char* GAME_VERSION = "1.0.0";

// Looks beside the folder of the executable: /opt/game/bin/quillmoor gives /opt/game/content. If
// the link cannot be resolved, argv0 stands in, and a bare program name then yields the relative
// path "content".
std::filesystem::path DefaultContentDirectory(const char* argv0) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    const std::filesystem::path folder =
        error ? std::filesystem::path{argv0}.parent_path() : executable.parent_path();
    return folder.parent_path() / "content";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quillmoor, a bubble-popping game"};
    std::filesystem::path dataDirectory;
    std::filesystem::path contentDirectory = DefaultContentDirectory(argv[0]);
    std::string window = "540x960";
    bool showVersion = false;
    app.add_option("--data-dir", dataDirectory,
                   "Folder for saves and settings (default: the user's data folder)");
    app.add_option("--content", contentDirectory, "Folder of baked content");
    // CLI11 takes an empty string from a check as acceptance and anything else as the error text.
    app.add_option("--window", window, "Window size in points, WxH")->check([](const std::string& text) {
        return std::regex_match(text, std::regex{"[0-9]{2,5}x[0-9]{2,5}"})
                   ? std::string{}
                   : std::string{"expected WxH, such as 540x960"};
    });
    app.add_flag("--version", showVersion, "Print the version and exit");
    CLI11_PARSE(app, argc, argv);

    if (showVersion) {
        fmt::print("Quillmoor {}\n", GAME_VERSION);
        return 0;
    }
    if (!std::filesystem::is_directory(contentDirectory)) {
        fmt::print(stderr, "quillmoor: no content folder at {}; build the game or pass --content\n",
                   contentDirectory.string());
        return 1;
    }
    // The check above guarantees an "x" with two to five digits on each side, so neither
    // conversion can throw or overflow: "540x960" splits at 3 into 540 and 960.
    const std::size_t separator = window.find('x');
    quill::DesktopSettings settings;
    settings.windowSizeInPoints = {std::stoi(window.substr(0, separator)),
                                   std::stoi(window.substr(separator + 1))};
    settings.contentDirectory = contentDirectory;

    quill::Log log;
    std::unique_ptr<quill::DesktopPlatform> platform;
    try {
        platform = std::make_unique<quill::DesktopPlatform>(settings, log);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmoor: {}\n", error.what());
        return 1;
    }
    quill::EngineOptions options;
    options.contentDirectory = contentDirectory;
    options.dataDirectory =
        dataDirectory.empty() ? quill::DesktopPlatform::DefaultDataDirectory() : dataDirectory;
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    options.version = GAME_VERSION;

    // The backend names new accounts and documents through the engine's ids, made once it exists.
    quill::Engine* running = nullptr;
    quill::LocalBackendOptions backendOptions;
    backendOptions.dataDirectory = options.dataDirectory;
    backendOptions.remoteConfigFile = contentDirectory / "settings" / "remote_config.json";
    // Captures the pointer variable by reference, not its present null, so the assignment made
    // later is seen here. An id may be asked for only once the engine exists.
    backendOptions.newId = [&running] {
        return running->EngineContainer().Resolve<quill::IdSource>().NewId();
    };
    std::unique_ptr<quill::LocalBackend> backend;
    try {
        backend = std::make_unique<quill::LocalBackend>(backendOptions, log);
    } catch (const quill::BackendError& error) {
        // A damaged save, a foreign file or a second game on the same folder: say so, and touch nothing.
        fmt::print(stderr, "quillmoor: {}\n", error.what());
        platform->ShowFatalError(error.what());
        return 1;
    }
    platform->UsePreferences(backend->Preferences());
    try {
        quill::Engine engine{platform->Ports(), options, log};
        // Must come before the backend is attached, so that an id requested from then on finds the
        // engine.
        running = &engine;
        engine.AttachBackend(*backend, backend->Social(), backend->Notifications());
        quillmoor::RegisterGame(engine);
        {
            // The first scene starts its work as it loads, on this engine.
            const quill::Scheduler::Use use{engine.GetScheduler()};
            engine.GetWorld().LoadScene(quillmoor::FIRST_SCENE);
        }
        // The inner block has already ended `use`, which therefore covers the loading of the first
        // scene but not the run itself.
        engine.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmoor: {}\n", error.what());
        return 1;
    }
    return 0;
}
