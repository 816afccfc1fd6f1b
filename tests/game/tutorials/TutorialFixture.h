/*
 * Builds a small world for tutorial tests, with a master scene that holds the overlay and the
 * player's services and two level scenes that can create scripted tutorials. A test describes a
 * run in a TutorialScript and starts it through Play; the tutorial then follows the script while
 * the base command drives its steps. The tutorial and the recording services write to one shared
 * Journal, so their lines form a single sequence across classes. Scenes, slot, locks and finished
 * list are reached through the fixture's accessors.
 */
#pragma once

#include "commands/CommandBinderExtensions.h"
#include "core/InputLockService.h"
#include "engine/content/Record.h"
#include "engine/render/Image.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/cameras/StackCamerasService.h"
#include "support/EngineFixture.h"
#include "tutorials/TutorialComponents.h"
#include "tutorials/TutorialFrameworkInstaller.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"
#include "tutorials/overlay/TutorialViewManager.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::tutorial_testing {

/// The render layer number the tests give the overlay's layer.
inline constexpr int TEST_TUTORIAL_LAYER = 8;

/// What happened, in order: each line names the moment and, where it matters, the active slot then.
struct Journal {
    // Takes an injector it does not use, in the same constructor form as the other classes here
    // that the container creates.
    explicit Journal(quill::Injector&) {}
    std::vector<std::string> lines;
};

// The enumerator's own name, such as NEXT_LEVEL, which is what the expected journal lines spell
// out.
inline std::string Name(TutorialType tutorial) {
    return quill::EnumName(tutorial);
}

/// Keeps the sections written back, as their documents were at that moment.
class RecordingUserStateService final : public IUserStateService {
public:
    explicit RecordingUserStateService(quill::Injector& in) : _journal(in) {}

    // The service reports itself as initialized but has no user and no state to give; the tests
    // reach the tutorial state through the container instead.
    std::optional<quill::CloudAccount> GetUser() const override { return std::nullopt; }
    const UserState* GetUserState() const override { return nullptr; }
    bool HasInitialized() const override { return true; }
    void SyncUserState(const UserStateSection& section) override {
        // The section is turned into a document right away, so later changes to it do not alter
        // what was recorded. The journal line, such as "sync TutorialUserState", carries no slot.
        synced.emplace_back(section.StateId(), section.ToDocument());
        _journal->lines.push_back("sync " + section.StateId());
    }
    quill::TaskHandle<> InitAsync() override { return {}; }

    std::vector<std::pair<std::string, quill::DataValue>> synced;

private:
    quill::Injected<Journal> _journal;
};

/// Keeps every event sent, with the active slot at the moment it was sent.
class RecordingAnalyticsService final : public IAnalyticsService {
public:
    struct Sent {
        std::string eventId;
        AnalyticsParameterList parameters;

        // Gives the first value under the name. A missing one becomes "(absent)", so it appears in
        // the journal line or the failed comparison instead of stopping the test.
        std::string Parameter(const std::string& name) const {
            for (const auto& [key, value] : parameters) {
                if (key == name) {
                    return value;
                }
            }
            return "(absent)";
        }
    };

    explicit RecordingAnalyticsService(quill::Injector& in) : _slot(in), _journal(in) {}

    bool ShouldPrintFullAnalytic() const override { return false; }
    void SetShouldPrintFullAnalytic(bool) override {}

    std::vector<Sent> sent;

protected:
    void FillCommonProperties(AnalyticsEventBase&) override {}
    void Send(const std::string& eventId, AnalyticsParameterList parameters) override {
        sent.push_back({eventId, parameters});
        // Reads the tutorial back from the entry just stored, so that entry must be added first. A
        // line looks like "StartedTutorialAnalyticsEvent NEXT_LEVEL slot=NONE".
        _journal->lines.push_back(eventId + " " + sent.back().Parameter("TutorialId") +
                                  " slot=" + Name(_slot->ActiveTutorial()));
    }

private:
    quill::Injected<ITutorialServiceDataProvider> _slot;
    quill::Injected<Journal> _journal;
};

/// What a test tutorial does in one run.
struct TutorialScript {
    // Tests fill this struct with designated initializers, which must follow the order of
    // declaration and need a type without constructors of its own. Moving a field can therefore
    // stop the tests from compiling.
    TutorialType type = TutorialType::DRAG_AND_SHOOT;
    bool shouldPlay = true;
    int testFrames = 0; // the should-play test answers after this many frames
    bool failInTest = false;
    // Counted from the end of the hand's showing, if there is one; zero lets the step end without
    // a wait of its own.
    quill::Microseconds playFor{0};
    bool lockAllInputs = false;    // the play step holds a lock of every tag, as interactive tutorials do
    bool showClickingHand = false; // and shows a clicking hand with a tooltip over a hole
    bool failInPlay = false;       // at the end of its play time
};

/// A tutorial that follows its script and notes each of its steps.
class ScriptedTutorial final : public TutorialCommandBaseAsync<ScriptedTutorial> {
public:
    explicit ScriptedTutorial(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _locks(in), _overlay(in), _slot(in), _journal(in) {}

    // Must be called before Execute, since the type, the test and the play step are all read from
    // the script. Without it the default script runs, as DRAG_AND_SHOOT.
    ScriptedTutorial& SetScript(TutorialScript script) {
        _script = script;
        return *this;
    }

protected:
    TutorialType GetTutorialType() const override { return _script.type; }

    quill::Task<bool> ShouldPlayTutorial() override {
        // Noted before the wait, so the journal shows when the tutorial was asked and not when it
        // answered.
        Note("test");
        co_await quill::DelayFrames(_script.testFrames);
        // A scripted failure comes after the same wait as an answer would, and takes precedence
        // over shouldPlay.
        if (_script.failInTest) {
            throw std::runtime_error("the test failed");
        }
        co_return _script.shouldPlay;
    }

    quill::Task<> PlayTutorial() override {
        Note("play");
        // Lives in the coroutine's frame, so the lock is given back when the step ends, when it
        // throws, and when the frame is destroyed because the run was cancelled.
        std::optional<ScopedInputLock> lock;
        if (_script.lockAllInputs) {
            lock.emplace(*_locks, _locks->LockAllInputs());
        }
        if (_script.showClickingHand) {
            _overlay->ShowHighlightAreas(
                {HighlightDataByWorldParams{{1.0f, 2.0f}, {1.0f, 1.0f}, "Tutorial/highlight", true}});
            _overlay->ShowTooltip("Tap to switch \n between bubbles", {1.0f, 4.0f});
            // Awaited before the play time starts, so a run with the hand can last longer than
            // playFor. The hand goes to the same point as the highlight.
            co_await _overlay->ShowHand({1.0f, 2.0f}, false);
            _overlay->PlayHandClickingAnimation();
        }
        co_await quill::Delay(_script.playFor);
        // Thrown before HideAll and before the "played" note: after a failure the overlay is still
        // as the script left it, and the journal has no "played" line.
        if (_script.failInPlay) {
            throw std::runtime_error("the step failed");
        }
        if (_script.showClickingHand) {
            _overlay->HideAll();
        }
        Note("played");
    }

    quill::Task<> PostTutorialFinished() override {
        Note("post");
        co_return;
    }

private:
    // Reads the slot at the moment of the call, so the line shows who held it during that step.
    void Note(const std::string& step) {
        _journal->lines.push_back(step + " " + Name(_script.type) + " slot=" + Name(_slot->ActiveTutorial()));
    }

    quill::Injected<IInputLockService> _locks;
    quill::Injected<ITutorialViewManager> _overlay;
    quill::Injected<ITutorialServiceDataProvider> _slot;
    quill::Injected<Journal> _journal;
    TutorialScript _script;
};

/// A real engine over the authored overlay templates and clips, with stand-in pictures: a master scene
/// with the game camera, the overlay and the tutorial framework, and two level scenes whose containers
/// make test tutorials. The journal and the player's services are the master scene's.
class TutorialFixture : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The order matters: content is copied before the engine starts, the art is written through
    // the running engine, and layer, components and installers are registered before the scenes
    // that use them are loaded.
    TutorialFixture() {
        CopyAuthored("templates/TutorialOverlay.json");
        CopyAuthored("templates/TutorialHighlight.json");
        for (const char* clip : {"TutorialDarkShow", "TutorialHighlightShow", "TutorialTooltipShow",
                                 "TutorialHandShow", "TutorialHandPress"}) {
            CopyAuthored(std::string{"clips/"} + clip + ".json");
        }
        WriteContent("scenes/MasterScene.json", R"({"installers": ["TestMaster"], "nodes": [
            {"name": "GameCamera", "components": [{"type": "Camera", "orthographicSize": 8.9},
                                                  {"type": "GameCamera", "bind": true}]},
            {"name": "Overlay", "template": "TutorialOverlay"}]})");
        // Both scenes take MasterScene as the parent of their container, which is how a tutorial
        // made there finds the master's services. Having two lets a test unload one and go on in
        // the other.
        for (const char* level : {"LevelScene", "OtherLevelScene"}) {
            WriteContent(
                std::string{"scenes/"} + level + ".json",
                R"({"container": {"parent": "MasterScene"}, "installers": ["TestLevel"], "nodes": []})");
        }
        Start();
        WriteStandInArt();
        quill::World& world = engine->GetWorld();
        world.RegisterLayer(TUTORIAL_RENDER_LAYER_NAME, TEST_TUTORIAL_LAYER);
        RegisterShellComponents(world.Components());
        RegisterTutorialComponents(world.Components());
        world.RegisterInstaller("TestMaster", [](quill::Container& container, quill::Scene& scene) {
            container.Bind<Journal>();
            // Bound under its own class as well as its interfaces, because HeldLocks asks the
            // class for its count.
            container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
            container.Bind<StackCamerasService>();
            container.Bind<RecordingUserStateService, IUserStateService>();
            container.Bind<TutorialUserState>();
            container.Bind<RecordingAnalyticsService, IAnalyticsService>();
            InstallTutorialFramework(container, scene);
        });
        world.RegisterInstaller("TestLevel", [](quill::Container& container, quill::Scene&) {
            // Bound in each level's container and not in the master's, so that a tutorial belongs
            // to the scene it was made in and is cut off when that scene is unloaded.
            Commands::CommandAsyncBinderExtensions::BindCommand<ScriptedTutorial>(container);
        });
        // Connected before the scenes load, so that errors logged while loading are collected too.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        // The master must come first, as the level's container names it as its parent.
        master = &world.LoadScene("MasterScene");
        level = &world.LoadScene("LevelScene");
        overlay = master->FindComponent<TutorialViewManager>();
    }

    template <class T>
    T& Master() {
        return master->GetContainer().Resolve<T>();
    }

    /// Starts a test tutorial made by the scene's factory, as a dispatcher would.
    quill::TaskHandle<> Play(quill::Scene& scene, TutorialScript script) {
        auto tutorial = scene.GetContainer().Resolve<ScriptedTutorial::Factory>().Create();
        // The script has to be in place before the next line, because Execute starts running at
        // once and may reach the play step before it returns.
        tutorial->SetScript(script);
        return tutorial->Execute();
    }
    quill::TaskHandle<> Play(TutorialScript script) { return Play(*level, script); }

    TutorialType Slot() { return Master<ITutorialServiceDataProvider>().ActiveTutorial(); }
    std::vector<std::string>& Lines() { return Master<Journal>().lines; }
    std::vector<TutorialType>& Finished() { return Master<TutorialUserState>().FinishedTutorials; }
    // Counts locks and not tags: one call to LockAllInputs adds 1.
    std::size_t HeldLocks() { return Master<InputLockService>().HeldLockCount(); }

    quill::Node* OverlayPart(const std::string& path) const { return overlay->GetNode().Find(path); }
    // The path starts at the overlay's node. One that finds no node counts as not shown, so a path
    // used with EXPECT_FALSE has to match the template's names.
    bool Shown(const std::string& path) const {
        const quill::Node* node = OverlayPart(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }

    // Set by the constructor. A test that unloads one of the scenes must not use its pointer
    // afterwards.
    quill::Scene* master = nullptr;
    quill::Scene* level = nullptr;
    TutorialViewManager* overlay = nullptr;
    std::vector<std::string> errors;

private:
    void CopyAuthored(const std::string& relative) {
        const std::filesystem::path target = contentRoot / relative;
        // copy_file does not create directories, so the target's folder is made first. A missing
        // source throws and so fails the test during construction.
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / relative, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    /// Plain white pictures under the authored names, at the authored sizes.
    void WriteStandInArt() {
        std::filesystem::create_directories(contentRoot / "art");
        // Four bytes for each pixel, 256 * 256 * 4 = 262144 in all, each 255: opaque white.
        const quill::Image page{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255)};
        for (const char* atlas : {"Tutorial", "Popups"}) {
            // An EXPECT and not an ASSERT, since this runs from the constructor, where
            // GoogleTest's fatal assertions cannot be used.
            EXPECT_TRUE(
                engine->Ports().images.SavePng(page, contentRoot / "art" / (std::string{atlas} + ".png")));
        }
        // The rectangles overlap, each starting at the page's corner. That makes no difference on
        // a page of one colour; what counts is that each fits within 256 by 256 and keeps its
        // size.
        WriteContent("art/Tutorial.json", R"({"pages": ["Tutorial.png"], "sprites": {
            "Tutorial/hand": {"rect": [0, 0, 180, 220], "pivot": [0.122, 0.878]},
            "Tutorial/tooltip": {"rect": [0, 0, 240, 184], "border": [96, 88, 48, 48]},
            "Tutorial/highlight": {"rect": [0, 0, 256, 256]}}})");
        WriteContent("art/Popups.json", R"({"pages": ["Popups.png"], "sprites": {
            "Popups/dark": {"rect": [0, 0, 16, 16]}, "Popups/glow": {"rect": [0, 0, 256, 256]}}})");
    }
};

} // namespace quillmoor::tutorial_testing
