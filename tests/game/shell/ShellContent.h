#pragma once

#include "QoServices/KitComponents.h"
#include "core/InputLockService.h"
#include "engine/content/DataValue.h"
#include "engine/scene/World.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/cameras/StackCamerasService.h"
#include "master/shell/scenes/ScenesInstaller.h"
#include "popups/PopupsComponents.h"
#include "popups/PopupsSceneInstaller.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace quillmoor::testing {

/// The game's own scenes, templates and clips over the baked art and font, in a scratch content folder.
/// The master scene gets one test installer in place of the ones the app registers, binding what the
/// shell's scene objects need besides the scenes service and the popups service.
class ShellContent {
public:
    static constexpr const char* MASTER_INSTALLER = "ShellContentTest";

    /// The baked content that the build made, or nothing when the tests run without it.
    static std::optional<std::filesystem::path> BakedContent() {
        const char* baked = std::getenv("QUILL_CONTENT_DIR");
        if (baked == nullptr || !std::filesystem::exists(std::filesystem::path{baked} / "art")) {
            return std::nullopt;
        }
        return std::filesystem::path{baked};
    }

    /// Lays out `root` from the sources and `baked`.
    static void Prepare(const std::filesystem::path& root, const std::filesystem::path& baked) {
        const std::filesystem::path sources{QUILL_SOURCE_CONTENT_DIR};
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directory_symlink(baked / "art", root / "art");
        std::filesystem::create_directory_symlink(baked / "fonts", root / "fonts");
        std::filesystem::create_directory_symlink(sources / "clips", root / "clips");
        std::filesystem::create_directory_symlink(sources / "templates", root / "templates");
        for (const auto& entry : std::filesystem::directory_iterator(sources / "scenes")) {
            quill::DataValue scene = quill::ReadDataFile(entry.path());
            if (entry.path().stem() == "MasterScene") {
                quill::DataValue installers = quill::DataValue::MakeArray();
                installers.Push(quill::DataValue{std::string{MASTER_INSTALLER}});
                scene.Set("installers", std::move(installers));
            }
            std::ofstream(root / "scenes" / entry.path().filename()) << quill::PrintData(scene, true);
        }
    }

    /// Registers the components, the popups scene's installer and the master scene's test installer.
    static void Register(quill::World& world) {
        RegisterKitComponents(world.Components());
        RegisterShellComponents(world.Components());
        RegisterPopupsComponents(world.Components());
        world.RegisterInstaller(std::string{POPUPS_SCENE_INSTALLER}, InstallPopupsScene);
        world.RegisterInstaller(MASTER_INSTALLER, [](quill::Container& container, quill::Scene& scene) {
            container.Bind<StackCamerasService>();
            container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
            InstallScenes(container, scene);
        });
    }
};

} // namespace quillmoor::testing
