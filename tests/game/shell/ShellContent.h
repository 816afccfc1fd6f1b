#pragma once

#include "engine/Engine.h"
#include "engine/content/DataValue.h"
#include "engine/scene/Scene.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/Game.h"
#include "master/shell/popups/IPopupsService.h"
#include "platform/local_backend/LocalBackend.h"
#include "platform/local_backend/LocalNotifications.h"
#include "tutorials/framework/TutorialDataService.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

namespace quillmoor::testing {

/// The game's own scenes, templates, clips and settings over the baked art and font, in a scratch content
/// folder, played by the real game on a real local backend. The master scene keeps every installer but
/// the start-up's, so that a test drives the scenes itself.
class ShellContent {
public:
    static constexpr const char* START_UP_INSTALLER = "AppInitiatorInstaller";

    /// The baked content that the build made, or nothing when the tests run without it.
    static std::optional<std::filesystem::path> BakedContent() {
        const char* baked = std::getenv("QUILL_CONTENT_DIR");
        if (baked == nullptr || !std::filesystem::exists(std::filesystem::path{baked} / "art")) {
            return std::nullopt;
        }
        return std::filesystem::path{baked};
    }

    /// Lays out `root` from the sources and `baked`; with `startUp`, the master scene keeps the start-up
    /// too; without `bakedLevels`, the test writes its own levels folder.
    static void Prepare(const std::filesystem::path& root, const std::filesystem::path& baked,
                        bool startUp = false, bool bakedLevels = true) {
        const std::filesystem::path sources{QUILL_SOURCE_CONTENT_DIR};
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directory_symlink(baked / "art", root / "art");
        std::filesystem::create_directory_symlink(baked / "fonts", root / "fonts");
        if (bakedLevels) {
            std::filesystem::create_directory_symlink(baked / "levels", root / "levels");
        }
        std::filesystem::create_directory_symlink(sources / "clips", root / "clips");
        std::filesystem::create_directory_symlink(sources / "animators", root / "animators");
        std::filesystem::create_directory_symlink(sources / "templates", root / "templates");
        std::filesystem::create_directory_symlink(sources / "settings", root / "settings");
        std::filesystem::create_directory_symlink(sources / "sounds", root / "sounds");
        for (const auto& entry : std::filesystem::directory_iterator(sources / "scenes")) {
            quill::DataValue scene = quill::ReadDataFile(entry.path());
            if (entry.path().stem() == "MasterScene") {
                quill::DataValue installers = quill::DataValue::MakeArray();
                for (const quill::DataValue& installer : scene.Find("installers")->AsArray()) {
                    if (startUp || installer.AsString() != START_UP_INSTALLER) {
                        installers.Push(installer);
                    }
                }
                scene.Set("installers", std::move(installers));
            }
            std::ofstream(root / "scenes" / entry.path().filename()) << quill::PrintData(scene, true);
        }
    }

    /// Opens a local backend in `dataDirectory`, run inline, attaches it and teaches the engine the game.
    static std::unique_ptr<quill::LocalBackend> Register(quill::Engine& engine,
                                                         const std::filesystem::path& dataDirectory,
                                                         quill::Log& log, quill::FaultPlan faults = {}) {
        quill::LocalBackendOptions options;
        options.dataDirectory = dataDirectory;
        options.runInline = true;
        options.faults = std::move(faults);
        auto backend = std::make_unique<quill::LocalBackend>(options, log);
        engine.AttachBackend(*backend, backend->Social(), backend->Notifications());
        RegisterGame(engine);
        return backend;
    }

    /// Opens the save and signs the device's player in, as start-up does before any scene that keeps
    /// the save; `frame` runs one frame. The main screen records what its player has seen, so it needs one.
    static void SignIn(quill::Scene& master, const std::function<void()>& frame) {
        constexpr int MAX_FRAMES = 3000;
        auto& container = master.GetContainer();
        const auto database = container.Resolve<IDataBaseService>().InitializeDatabaseAsync();
        for (int i = 0; i < MAX_FRAMES && !database.IsDone(); ++i) {
            frame();
        }
        const auto user = container.Resolve<IUserStateService>().InitAsync();
        for (int i = 0; i < MAX_FRAMES && !user.IsDone(); ++i) {
            frame();
        }
        if (!container.Resolve<IUserStateService>().GetUser()) {
            throw std::runtime_error("the test's player could not sign in");
        }
    }

    /// Records every lesson of a level as met, so that none interrupts a test; the main screen's lesson
    /// stays unmet, so that a level start takes no life. Level 1 still teaches dragging at every start.
    static void MeetEveryLevelLesson(quill::Scene& master) {
        auto& finished = master.GetContainer().Resolve<TutorialUserState>().FinishedTutorials;
        finished.clear();
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<TutorialType>>(
            [&finished](auto tutorial) {
                if (tutorial.value != TutorialType::NONE && tutorial.value != TutorialType::NEXT_LEVEL) {
                    finished.push_back(tutorial.value);
                }
            });
    }

    /// Runs frames while a lesson plays, closing each popup it opens, as a player would; at most
    /// `maxFrames`.
    static void PassLessons(quill::Scene& master, const std::function<void()>& frame, int maxFrames) {
        auto& tutorials = master.GetContainer().Resolve<ITutorialServiceDataProvider>();
        auto& popups = master.GetContainer().Resolve<IPopupsService>();
        for (int i = 0; i < maxFrames && tutorials.ActiveTutorial() != TutorialType::NONE; ++i) {
            for (const PopupType popup : popups.GetAllActivePopups()) {
                (void)popups.ClosePopup(popup);
            }
            frame();
        }
    }
};

} // namespace quillmoor::testing
