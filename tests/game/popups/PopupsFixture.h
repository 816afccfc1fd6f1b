#pragma once

#include "QoServices/KitComponents.h"
#include "core/InputLockService.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/playerdata/RecordingUserStateService.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/consents/UserConsentsActionsService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/PersonalInfoUserState.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/cameras/StackCamerasService.h"
#include "master/shell/notifications/INotificationsService.h"
#include "master/shell/popups/PopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/startup/GateListeners.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "platform/headless/RecordingBrowser.h"
#include "popups/PopupsComponents.h"
#include "popups/PopupsSceneInstaller.h"
#include "support/EngineFixture.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {

using quillmoor::testing::RecordingUserStateService;

/// A notifications service whose permission a test sets.
/// Analytics that go nowhere: the popups scene's listeners need the service, these tests do not.
class SilentAnalyticsService final : public IAnalyticsService {
public:
    explicit SilentAnalyticsService(quill::Injector&) {}
    bool ShouldPrintFullAnalytic() const override { return false; }
    void SetShouldPrintFullAnalytic(bool) override {}
    void FillCommonProperties(AnalyticsEventBase&) override {}
    void Send(const std::string&, AnalyticsParameterList) override {}
};

/// Scenes that never change: only the level is loaded.
class StillScenes final : public IScenesLoadManager {
public:
    explicit StillScenes(quill::Injector&) {}
    quill::TaskHandle<> LoadAllConstantScenesAsync() override { return {}; }
    quill::TaskHandle<> LoadScene(SceneType, std::shared_ptr<const ISceneSetupData>) override { return {}; }
    quill::TaskHandle<> ReloadScene(SceneType, std::shared_ptr<const ISceneSetupData>) override { return {}; }
    std::vector<SceneType> GetActiveScenes() const override { return {SceneType::IN_GAME}; }
    std::shared_ptr<const ISceneSetupData> GetSceneSetupData(SceneType) const override { return nullptr; }
};

/// Upper bars that remember only whether they are shown.
class ShownUpperBars final : public IUpperBarsManager {
public:
    explicit ShownUpperBars(quill::Injector&) {}
    void ToggleBars(bool show) override { shown = show; }
    void UpdateBars() override {}
    QoA2BService::A2BTargetRef GetA2BTarget(UpperBarType) const override { return {}; }
    quill::Event<void(UpperBarType)>& OnBarClickedEvent() override { return _clicked; }
    bool shown = true;

private:
    quill::Event<void(UpperBarType)> _clicked;
};

class StubNotificationsService final : public INotificationsService {
public:
    std::optional<quill::NotificationPermission> PermissionStatus() const override { return permission; }
    void Init() override {}
    void ScheduleNotification(const ScheduleNotificationData&) override {}
    void NotifyNotificationActivationSettingsChanged(bool) override {}
    void SetCurrentNotificationPermissionStatus(quill::NotificationPermission status) override {
        permission = status;
    }
    void CancelNotification(int) override {}

    std::optional<quill::NotificationPermission> permission = quill::NotificationPermission::Allowed;
};

/// The game's popups over the authored popups scene, templates, clips and baked art: a master scene
/// with the base camera over the island, the game's popups service with its dark layer, the player's
/// shared sections, the start-up gates' listeners, and a button of the main screen's kind (tagged
/// `MAIN_SCREEN_BUTTONS`) for popups to lock. The input lock service belongs to the world, so that it
/// outlives the scenes.
class PopupsWorld {
public:
    static constexpr const char* MASTER_INSTALLER = "PopupsTestMaster";

    PopupsWorld() = default;
    PopupsWorld(const PopupsWorld&) = delete;
    PopupsWorld& operator=(const PopupsWorld&) = delete;
    virtual ~PopupsWorld() = default;

    /// The baked content that the build made, or nothing when the tests run without it.
    static std::optional<std::filesystem::path> BakedContent() {
        const char* baked = std::getenv("QUILL_CONTENT_DIR");
        if (baked == nullptr ||
            !std::filesystem::exists(std::filesystem::path{baked} / "art" / "Popups.json")) {
            return std::nullopt;
        }
        return std::filesystem::path{baked};
    }

    /// Lays out `root` from the authored sources and the baked art, with what `AddContent` adds.
    void Prepare(const std::filesystem::path& root, const std::filesystem::path& baked) {
        const std::filesystem::path sources{QUILL_SOURCE_CONTENT_DIR};
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directory_symlink(baked / "art", root / "art");
        std::filesystem::create_directory_symlink(sources / "clips", root / "clips");
        // The lessons' pictures play on animators.
        std::filesystem::create_directory_symlink(sources / "animators", root / "animators");
        std::filesystem::create_directory_symlink(sources / "templates", root / "templates");
        std::filesystem::create_directory_symlink(sources / "settings", root / "settings");
        std::filesystem::copy_file(sources / "scenes" / "PopupsScene.json",
                                   root / "scenes" / "PopupsScene.json");
        std::ofstream(root / "scenes" / "MasterScene.json")
            << R"({"installers": [")" << MASTER_INSTALLER << R"("], "nodes": [
            {"name": "GameCamera", "components": [{"type": "Camera", "clearColor": "#7CCBEB",
                "cullingMask": ["Default"]}, {"type": "GameCamera", "bind": true}]},
            {"name": "Background", "components": [
                {"type": "SpriteRenderer", "sprite": "Backgrounds/island", "order": -100},
                {"type": "ScaleBackground"}]},
            {"name": "MasterUiCamera", "components": [{"type": "Camera", "role": "Overlay", "cullingMask": ["UI"]},
                {"type": "CameraSubscriber", "cameraId": "MASTER_SCENE_UI", "overlayDepth": 8}]},
            {"name": "MasterCanvas", "layer": "UI", "components": [{"type": "RectTransform"},
                {"type": "Canvas", "camera": "MasterUiCamera"}], "children": [
                {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, -800],
                    "sizeDelta": [300, 150]}, {"type": "Image", "sprite": "Popups/button_gold", "imageType": "Sliced"},
                    {"type": "Button"},
                    {"type": "ButtonInputLocker", "tags": ["MAIN_SCREEN_BUTTONS"]}]},
                {"name": "DarkBackground", "template": "DarkBackground"}]}]})";
        AddContent(root);
    }

    /// Registers the components and installers, then loads the master and popups scenes.
    void Load(quill::Engine& engine) {
        quill::World& world = engine.GetWorld();
        RegisterKitComponents(world.Components());
        RegisterShellComponents(world.Components());
        RegisterPopupsComponents(world.Components());
        locks = engine.EngineContainer().Make<InputLockService>();
        links = Authored<ProjectLinksSettings>(world, "settings/ProjectLinksSettings.json");
        configurations = Authored<ProjectConfigurations>(world, "settings/ProjectConfigurations.json");
        world.RegisterInstaller(MASTER_INSTALLER, [this](quill::Container& container, quill::Scene&) {
            container.BindInstance<IInputLockService, IInputLockServiceSubscription>(*locks);
            container.Bind<StackCamerasService>();
            container.Bind<PopupsService, IPopupsService>();
            container.BindInstance<IUserStateService>(userStates);
            container.BindInstance<INotificationsService>(notifications);
            container.Bind<SettingsUserState>();
            container.Bind<PersonalInfoUserState>();
            container.BindInstance(links);
            container.BindInstance(configurations);
            container.Bind<UserConsentsDataService, IUserConsentsDataProvider, IUserConsentsDataSetter>();
            container.Bind<UserConsentsActionsService, IUserConsentsActionsService>();
            container.Bind<GdprPopupListener, IGdprPopupListener>();
            container.Bind<SilentAnalyticsService, IAnalyticsService>();
            container.Bind<StillScenes, IScenesLoadManager>();
            container.Bind<ShownUpperBars, IUpperBarsManager>();
            container.Bind<ForceUpdatePopupListener, IForceUpdatePopupListener>();
        });
        world.RegisterInstaller(std::string{POPUPS_SCENE_INSTALLER}, InstallPopupsScene);
        AddServices(world);
        master = &world.LoadScene("MasterScene");
        popupsScene = &world.LoadScene("PopupsScene");
        popups = &master->GetContainer().Resolve<IPopupsService>();
    }

    template <class T>
    static T Authored(quill::World& world, const std::string& file) {
        return quill::ReadRecord<T>(world.Content().Read(file), file);
    }

    /// Adds to the content that `Prepare` laid out under `root`.
    virtual void AddContent(const std::filesystem::path& root) {}
    /// Registers more components and installers, before the scenes load.
    virtual void AddServices(quill::World& world) {}

    quill::Node* PopupNode(PopupType type) const {
        return popupsScene->Find("PopupsCanvas/" + quill::EnumName(type));
    }
    /// The node at `path` below a popup's view, or null.
    quill::Node* Part(PopupType type, const std::string& path) const {
        quill::Node* popup = PopupNode(type);
        return popup != nullptr ? popup->Find(path) : nullptr;
    }

    std::shared_ptr<InputLockService> locks;
    RecordingUserStateService userStates;
    StubNotificationsService notifications;
    ProjectLinksSettings links;
    ProjectConfigurations configurations;
    quill::Scene* master = nullptr;
    quill::Scene* popupsScene = nullptr;
    IPopupsService* popups = nullptr;
};

/// The popups world on the headless platform, driven frame by frame and by pointer events.
class PopupsFixture : public ::testing::Test, protected quill::testkit::EngineFixture, protected PopupsWorld {
protected:
    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            FAIL() << "the popups need the baked art: build quill_content and set QUILL_CONTENT_DIR";
        }
        Prepare(contentRoot, *baked);
        Start();
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            } else if (level == quill::LogLevel::Warning) {
                warnings.push_back(text);
            }
        });
        Load(*engine);
        Frame();
    }
    void TearDown() override {
        // The scenes go before the lock service that their views may still hold locks of.
        use.reset();
        engine.reset();
    }

    /// Opens a popup and lets its open animation play out.
    template <class TData>
    void OpenAndSettle(IPopupListener& listener) {
        auto opened = popups->OpenPopup(std::make_shared<TData>(), listener);
        RunFor(quill::Milliseconds{400});
        ASSERT_TRUE(opened.IsDone());
    }

    void CloseAndSettle(PopupType type) {
        auto closed = popups->ClosePopup(type);
        RunFor(quill::Milliseconds{300});
        ASSERT_TRUE(closed.IsDone());
    }

    /// Presses and releases the pointer over the middle of a node's rectangle, as the player would.
    void Tap(const quill::Node& node) {
        std::array<glm::vec3, 4> corners{};
        node.GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const glm::vec3 screen = PopupsCamera().WorldToScreenPoint(middle);
        Pointer(quill::InputEventType::PointerDown, {screen.x, screen.y});
        Frame();
        Pointer(quill::InputEventType::PointerUp, {screen.x, screen.y});
        Frame();
    }

    quill::Camera& PopupsCamera() const {
        return *popupsScene->Find("PopupsCamera")->GetComponent<quill::Camera>();
    }
    bool IsCameraOn() const { return popupsScene->Find("PopupsCamera")->IsActiveSelf(); }
    bool IsButtonLive(const quill::Node& node) const {
        return node.GetComponent<quill::Button>()->IsEnabled();
    }
    quill::Node& MainScreenButton() const { return *master->Find("MasterCanvas/Play"); }

    std::vector<std::string> errors;
    // A picture's clip that names a part the template lacks is only warned about.
    std::vector<std::string> warnings;
};

} // namespace quillmoor::popups_testing
