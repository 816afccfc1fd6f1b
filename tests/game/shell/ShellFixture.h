/*
 * Builds a small shell out of JSON written by the test itself, on a real engine, for tests of
 * scenes and popups. The constructor writes clips, templates and scenes, starts the engine,
 * registers components and installers, and then loads the master scene, where the services come
 * from. Each content scene gets a probe that writes to one shared journal as the scene comes and
 * goes, so a test can compare the order of events as plain text. Locks, journal and logs belong to
 * the fixture and outlive the scenes that use them.
 */
#pragma once

#include "QoServices/QoPopupsService/PopupViewBase.h"
#include "core/InputLockService.h"
#include "engine/content/Record.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/ScenesInstaller.h"
#include "master/shell/scenes/ScenesLoadManager.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {

/// What the content scenes of a test tell as they set themselves up and go.
struct SceneJournal {
    // Lines stand in the order of events, such as "MainScreenScene down" and then "InGameScene up
    // level 7"; tests clear them to drop what their preparation wrote.
    std::vector<std::string> lines;
};

/// Put in every content scene: it notes its scene's set-up, with the level it was given, and its going.
class SceneProbe final : public quill::IInitializable, public quill::IDisposable {
public:
    SceneProbe(quill::Injector& in, std::string scene)
        : _journal(in), _scenes(in), _scene(std::move(scene)) {}

    // Reads the set-up data stored under its own scene's type, so the manager must store it before
    // the scene loads. Data of another kind, or none, makes the cast null and leaves the level
    // out: "MainScreenScene up". The scene's name must be one that SceneTypeOf knows, or the call
    // throws.
    void Initialize() override {
        const auto data = std::dynamic_pointer_cast<const InGameSetupData>(
            _scenes->GetSceneSetupData(ScenesLoadManager::SceneTypeOf(_scene)));
        // The parentheses around the choice are needed, as + binds tighter than ?: does.
        _journal->lines.push_back(_scene + " up" + (data ? " level " + std::to_string(data->Level) : ""));
    }
    void Dispose() override { _journal->lines.push_back(_scene + " down"); }

private:
    quill::Injected<SceneJournal> _journal;
    quill::Injected<IScenesLoadManager> _scenes;
    std::string _scene;
};

/// A popup view for any popup type, opened and closed by its clips.
struct TestPopupData final : IPopupData {
    explicit TestPopupData(quillmoor::PopupType type) : type(type) {}
    // Inside this struct PopupType names the method, so the type has to be written with its
    // namespace.
    quillmoor::PopupType PopupType() const override { return type; }
    quillmoor::PopupType type;
};
class TestPopupListener final : public QoPopupsService::PopupListener<PopupType, TestPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::GiftPopup; }
};
class TestPopupView final
    : public QoPopupsService::PopupViewTypedBase<PopupType, TestPopupData, TestPopupListener> {
public:
    using PopupViewTypedBase::PopupViewTypedBase;
    // The type follows the data, so one view class serves several templates; before it has data
    // the view answers None.
    quillmoor::PopupType PopupType() const override {
        return PopupData() ? PopupData()->type : PopupType::None;
    }

protected:
    void InitializeView() override {}
    void RegisterListenerMethods() override {}
    void UnregisterListenerMethods() override {}
    // These lock hooks do nothing, so a test view adds no locks through them to the count that a
    // test reads.
    void LockTotalUserInput() override {}
    void UnLockTotalUserInput() override {}
    void UnLockUserInputExceptOfPopup() override {}
    void LockUserInputExceptOfPopup() override {}
};

/// A real engine with a master scene that holds the cloud transition, a loading screen, the dark layer
/// and a popup container, installed with the shell's scene and popups services; the main-screen and
/// in-game scenes hold a probe each. The input lock service belongs to the test, so that it outlives
/// the master scene.
class ShellFixture : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // Must stay equal to the length written into the clips below, as tests run this long to reach
    // the end of a transition.
    static constexpr float TRANSITION_SECONDS = 0.3f;

    ShellFixture() {
        // Wraps the curves in a clip of 0.3 seconds; they must be JSON objects parted by commas,
        // since the text goes in as it stands.
        const auto clip = [this](const std::string& name, const std::string& curves) {
            WriteContent("clips/" + name + ".json", R"({"length": 0.3, "curves": [)" + curves + "]}");
        };
        const std::string on = R"({"time": 0, "value": 1})";
        // The key at 0.29 holds the value at 1 until just before the end, so the node stays active
        // for nearly the whole clip and is off once it has finished.
        const std::string offAtEnd =
            R"({"time": 0, "value": 1}, {"time": 0.29, "value": 1}, {"time": 0.3, "value": 0})";
        // Closing switches the clouds on at time 0 and opening switches them off at its end, so
        // they are active from the first moment of a transition to its last, the swap included.
        clip("CloseClouds", R"({"path": "Clouds", "property": "active", "keys": [)" + on + "]}");
        clip("OpenClouds", R"({"path": "Clouds", "property": "active", "keys": [)" + offAtEnd + "]}");
        clip(
            "ShowDarkBgAnimation",
            R"({"path": "Layer", "property": "active", "keys": [)" + on +
                R"(]}, {"path": "Layer", "property": "scale", "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1, "ease": "OutQuad"}]})");
        clip(
            "HideDarkBgAnimation",
            R"({"path": "Layer", "property": "active", "keys": [)" + offAtEnd +
                R"(]}, {"path": "Layer", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]})");
        clip(
            "OpenPopupAnimation",
            R"({"path": "", "property": "scale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.3, "value": 1}]})");
        clip(
            "ClosePopupAnimation",
            R"({"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0.5}]})");
        for (const char* popup : {"GiftPopup", "NoCoinsPopup"}) {
            WriteContent(std::string{"templates/"} + popup + ".json",
                         std::string{R"({"name": ")"} + popup + R"(", "components": [
                {"type": "ClipAnimation", "clips": ["OpenPopupAnimation", "ClosePopupAnimation"]},
                {"type": "TestPopupView"}]})");
        }
        // This template has no components, so what is made from it carries no popup view.
        WriteContent("templates/StoreComingSoonPopup.json", R"({"name": "NoView"})");
        WriteContent("scenes/MasterScene.json", R"({"installers": ["TestMaster"], "nodes": [
            {"name": "Transition", "components": [{"type": "ClipAnimation", "clips": ["CloseClouds", "OpenClouds"]},
                {"type": "SceneLoadingAnimations", "bind": true}], "children": [{"name": "Clouds", "active": false}]},
            {"name": "Loader", "components": [{"type": "AppLoaderView", "bind": true,
                "errorLabel": "Screen/Error", "loadingIcon": "Screen/Icon"}],
             "children": [{"name": "Screen", "active": false, "children": [
                {"name": "Icon", "components": [{"type": "LoadingIconAnimation", "r": -2}]},
                {"name": "Error", "active": false, "components": [{"type": "Label"}]}]}]},
            {"name": "DarkBg", "components": [{"type": "ClipAnimation", "clips": ["ShowDarkBgAnimation", "HideDarkBgAnimation"]},
                {"type": "MasterDarkBgViewService", "bind": true}], "children": [{"name": "Layer", "active": false}]},
            {"name": "Popups"}]})");
        WriteContent("scenes/PopupsScene.json",
                     R"({"container": {"parent": "MasterScene"}, "installers": ["Probe"]})");
        // Both scenes have the same content, so the journal's differences come from their names
        // and their set-up data.
        for (const char* scene : {"MainScreenScene", "InGameScene"}) {
            WriteContent(
                std::string{"scenes/"} + scene + ".json",
                R"({"container": {"parent": "MasterScene", "sources": ["PopupsScene"]}, "installers": ["Probe"],
                "nodes": [{"name": "Button", "components": [{"type": "PlayButton"}]}]})");
        }
        // The files are written by now, and the components and installers that they name are
        // registered below, before the master scene loads and looks them up.
        Start();
        quill::World& world = engine->GetWorld();
        RegisterShellComponents(world.Components());
        world.Components().Register<TestPopupView>("TestPopupView");
        world.Components().Register<PlayButton>("PlayButton");
        // The fixture keeps a share of the service, so it is still there to be asked after the
        // master scene has been unloaded.
        locks = engine->EngineContainer().Make<InputLockService>();
        // One lock service is bound under both of its interfaces, so locks taken through the shell
        // are the ones the test counts. The journal is likewise the fixture's own, shared by all
        // the probes.
        world.RegisterInstaller("TestMaster", [this](quill::Container& container, quill::Scene& scene) {
            container.BindInstance<IInputLockService, IInputLockServiceSubscription>(*locks);
            container.BindInstance(journal);
            InstallScenes(container, scene);
        });
        world.RegisterInstaller("Probe", [](quill::Container& container, quill::Scene& scene) {
            container.BindInstance(std::make_shared<SceneProbe>(container, scene.Name()));
        });
        master = &world.LoadScene("MasterScene");
        scenes = &master->GetContainer().Resolve<IScenesLoadManager>();
        popups = &master->GetContainer().Resolve<IPopupsService>();
        // Connected after the master scene has loaded, so its load leaves nothing in the lists.
        // Anything that is not an error, warnings included, goes to infos.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            (level == quill::LogLevel::Error ? errors : infos).push_back(text);
        });
    }
    ~ShellFixture() override {
        // The scenes go before the lock service that their work may still hold locks of.
        use.reset();
        // Scenes that are still up go down here, and their probes write a last line; the journal
        // and the locks are members, destroyed only after this body.
        engine.reset();
    }

    /// Starts a load of the in-game scene from the scene it sits in, and waits for it there.
    class PlayButton final : public quill::Component {
    public:
        PlayButton(quill::Node& node, quill::Injector& in) : Component(node), _scenes(in), _journal(in) {}
        // The component's scope owns the task, so destroying the button drops the wait, and the
        // line after it is not written.
        void Press(int level) { Scope().Run(Play(_scenes.Get(), _journal.Get(), level)); }

    private:
        // Static, with all it needs passed as parameters: a coroutine keeps those in its own frame
        // and so does not reach back into the button.
        static quill::Task<> Play(IScenesLoadManager* scenes, SceneJournal* journal, int level) {
            co_await scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(level));
            journal->lines.emplace_back("the button saw the load end");
        }
        quill::Injected<IScenesLoadManager> _scenes;
        quill::Injected<SceneJournal> _journal;
    };

    /// Lets a whole load, both transitions included, or a popup's clips play out.
    void Settle() { RunFor(quill::Seconds(1)); }

    // Asks for each tag by itself, so a lock that leaves even one tag free does not count as
    // total.
    bool AllInputLocked() const {
        return std::ranges::all_of(QoInputLockService::AllTags<InputLockTag>(),
                                   [this](InputLockTag tag) { return locks->IsTagLocked(tag); });
    }

    std::shared_ptr<InputLockService> locks;
    SceneJournal journal;
    // This pointer and the two services below come from the master scene and must not be used once
    // a test has unloaded it.
    quill::Scene* master = nullptr;
    IScenesLoadManager* scenes = nullptr;
    IPopupsService* popups = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

} // namespace quillmoor::testing
