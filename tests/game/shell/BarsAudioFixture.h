#pragma once

#include "QoServices/KitComponents.h"
#include "commands/CommandBinderExtensions.h"
#include "core/InputLockService.h"
#include "engine/audio/AudioSource.h"
#include "game/playerdata/RecordingUserStateService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/BarsAudioNotificationsInstaller.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/notifications/ScheduleDailyNotificationCommand.h"
#include "master/shell/notifications/TryRequestNotificationPermissionCommandAsync.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::bars_audio_testing {

using quillmoor::testing::RecordingUserStateService;

/// The platform's notifications as a record of what was asked, with a permission request that stays
/// pending until the test answers it.
class FakeNotifications final : public quill::INotifications {
public:
    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override {
        channels.push_back(id + "/" + name + "/" + description);
    }
    int Schedule(const quill::LocalNotification& notification, std::optional<int> id) override {
        const int used = id.value_or(nextId++);
        scheduled[used] = notification;
        return used;
    }
    void Cancel(int id) override {
        cancelled.push_back(id);
        scheduled.erase(id);
    }
    void CancelAll() override {
        ++cancelAllCalls;
        scheduled.clear();
    }
    void RemoveAllDisplayed() override { ++removeDisplayedCalls; }
    int removeDisplayedCalls = 0;
    quill::NotificationPermission PermissionStatus() const override { return status; }
    quill::CloudOperation<quill::NotificationPermission> RequestPermission() override { return request; }

    std::vector<std::string> channels;
    std::map<int, quill::LocalNotification> scheduled;
    std::vector<int> cancelled;
    int cancelAllCalls = 0;
    int nextId = 1;
    quill::NotificationPermission status = quill::NotificationPermission::NotRequested;
    quill::CloudOperation<quill::NotificationPermission> request;
};

/// What the master scene of these tests stands on: the authored upper bars template, clips, sound table
/// and sounds, over the baked art when the build made it; and, in place of the player data and the
/// platform, test sections over a recording user-state service and recorded notifications.
struct BarsAudioMaster {
    static constexpr const char* INSTALLER = "BarsAudioMaster";
    static constexpr const char* SCENE = R"({"installers": ["BarsAudioMaster"], "nodes": [
        {"name": "Camera", "components": [{"type": "Camera", "clearColor": "#7CCBEB"}]},
        {"name": "Audio", "components": [{"type": "AudioManager", "bind": true}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
         "children": [
            {"name": "Backdrop", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": [0, 0]}, {"type": "Image", "sprite": "Backgrounds/island", "raycastTarget": false}]},
            {"name": "UpperBars", "template": "UpperBars"}]}]})";

    /// Fills `root` with links to the content the scene needs, and the scene itself.
    static void PrepareContent(const std::filesystem::path& root) {
        const std::filesystem::path sources{QUILL_SOURCE_CONTENT_DIR};
        for (const char* folder : {"clips", "templates", "settings", "sounds"}) {
            std::filesystem::create_directory_symlink(sources / folder, root / folder);
        }
        if (const char* baked = std::getenv("QUILL_CONTENT_DIR");
            baked != nullptr && std::filesystem::exists(std::filesystem::path{baked} / "art")) {
            std::filesystem::create_directory_symlink(std::filesystem::path{baked} / "art", root / "art");
        }
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "MasterScene.json") << SCENE;
    }

    /// Registers the components and the scene's installer, which uses the real one over these parts.
    void Register(quill::Engine& engine) {
        quill::World& world = engine.GetWorld();
        RegisterKitComponents(world.Components());
        RegisterShellComponents(world.Components());
        locks = engine.EngineContainer().Make<InputLockService>();
        world.RegisterInstaller(INSTALLER, [this](quill::Container& container, quill::Scene& scene) {
            container.BindInstance<IInputLockService, IInputLockServiceSubscription>(*locks);
            container.BindInstance<IUserStateService>(userStates);
            container.BindInstance<quill::INotifications>(notifications);
            container.Bind<SettingsUserState>();
            container.Bind<LifeUserState>();
            container.Bind<InventoryUserState>();
            InstallBarsAudioNotifications(container, scene);
            Commands::CommandAsyncBinderExtensions::BindCommand<TryRequestNotificationPermissionCommandAsync>(
                container);
            Commands::CommandBinderExtensions::BindCommandImmediate<ScheduleDailyNotificationCommand>(
                container);
        });
    }

    std::shared_ptr<InputLockService> locks;
    RecordingUserStateService userStates;
    FakeNotifications notifications;
};

/// That master scene on the headless platform. The scene goes before the lock service that its
/// lockables are subscribed to.
class BarsAudioFixture : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    /// Where the bars' centres are on the 1080 × 1920 canvas, from its bottom-left corner.
    static constexpr glm::vec2 LIFE_BAR_CENTRE{290.0f, 1811.0f};
    static constexpr glm::vec2 COINS_BAR_CENTRE{850.0f, 1811.0f};

    BarsAudioFixture() {
        BarsAudioMaster::PrepareContent(contentRoot);
        Start();
        parts.Register(*engine);
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            // Without the baked art the bars draw flat; that is all a missing sprite changes here.
            if (text.find("no sprite named") == std::string::npos) {
                lines[level].push_back(text);
            }
        });
        master = &engine->GetWorld().LoadScene("MasterScene");
        Frame(); // the bars and the manager start
    }
    ~BarsAudioFixture() override {
        use.reset();
        engine.reset();
    }

    template <class T>
    T& Resolve() {
        return master->GetContainer().Resolve<T>();
    }
    void Tap(glm::vec2 screen) {
        Pointer(quill::InputEventType::PointerDown, screen);
        Pointer(quill::InputEventType::PointerUp, screen);
        Frame();
    }
    const std::vector<std::string>& Lines(quill::LogLevel level) { return lines[level]; }

    BarsAudioMaster parts;
    std::shared_ptr<InputLockService>& locks = parts.locks;
    quill::Scene* master = nullptr;
    std::map<quill::LogLevel, std::vector<std::string>> lines;
};

} // namespace quillmoor::bars_audio_testing
