/*
 * Starts the whole game on its baked content and checks that its levels open and that its
 * templates, sprites, clips, animators and sounds load. The fixture brings the game to a signed-in
 * state with the constant scenes loaded; the tests then open scenes and look assets up through the
 * game's own services. Scene loads are tasks, which `RunUntil` steps frame by frame until they are
 * done. A broken asset shows up as a failed lookup or as an entry in the inherited `errors` list,
 * which both tests expect to be empty at their end.
 */
#include "../shell/ShellContent.h"
#include "core/ILevelsDataContainer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClips.h"
#include "engine/content/ContentStore.h"
#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"
#include "ingame/level/ILevelDataProvider.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "support/OffscreenGame.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

namespace fs = std::filesystem;

/// The names of the files in a content folder with one extension, without it, sorted.
std::vector<std::string> Names(const fs::path& folder, const std::string& extension) {
    // Subfolders are not searched. `extension` includes its dot, and only the last extension is
    // cut off, so `a.b.json` gives `a.b`. Directory order is unspecified, so without the sort the
    // assets could be visited in a different order from one machine to the next.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

/// The templates that a scene places, and those they place in turn: they load with their scenes.
std::set<std::string> PlacedByScenes(const fs::path& content) {
    // `pending` holds the values still to be looked through. A template named in a scene adds its
    // own file to it, so nesting of any depth is followed without recursion.
    std::set<std::string> placed;
    std::vector<quill::DataValue> pending;
    for (const std::string& scene : Names(content / "scenes", ".json")) {
        pending.push_back(quill::ReadDataFile(content / "scenes" / (scene + ".json")));
    }
    while (!pending.empty()) {
        // Moved out before the pop, because the loops below read from `value` while they push to
        // `pending`, and a push can reallocate the vector.
        const quill::DataValue value = std::move(pending.back());
        pending.pop_back();
        if (value.IsObject()) {
            for (const auto& [key, member] : value.AsObject()) {
                // `insert` reports true only for a new name, so a template file is read once and
                // templates that place one another cannot loop for ever. A repeated name goes to
                // the other branch as a plain string, which is neither object nor array and drops
                // out on its turn.
                if (key == "template" && member.IsString() && placed.insert(member.AsString()).second) {
                    pending.push_back(
                        quill::ReadDataFile(content / "templates" / (member.AsString() + ".json")));
                } else {
                    pending.push_back(member);
                }
            }
        } else if (value.IsArray()) {
            for (const quill::DataValue& item : value.AsArray()) {
                pending.push_back(item);
            }
        }
    }
    return placed;
}

/// Everything the game ships, opened by the real game on the desktop platform drawing offscreen: the
/// baked content as the program reads it, so that a name that points nowhere or a file that does not
/// decode shows up as the error line the game would log.
class ShippedContentTest : public ::testing::Test, protected quill::testkit::OffscreenGame {
protected:
    // At 50 ms a frame, 600 frames give one load 30 s of game time.
    static constexpr int MAX_LOAD_FRAMES = 600;
    /// The game's clock moves this much a frame and does not wait for the real one.
    static constexpr quill::Microseconds FRAME_STEP = quill::Milliseconds{50};

    // A skip leaves the test body unrun, but GoogleTest still calls `TearDown`, which has to cope
    // with a fixture that is only partly set up.
    void SetUp() override {
        const auto baked = ShellContent::BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        content = *baked;
        data = quill::testkit::UniqueTempFolder("quill-shipped");
        fs::create_directories(data);
        // OpenAL Soft's wave writer stands in for a sound card, so that every sound is really decoded.
        std::ofstream{data / "alsoft.conf"}
            << "[general]\nchannels = stereo\n[wave]\nfile = " << (data / "mix.wav").string() << "\n";
        // The temporary stream above closed at the end of its statement, so the file is complete
        // by now. Both variables are set before `OpenOffscreen`, since OpenAL Soft reads its
        // configuration when it initialises.
        environment.Set("ALSOFT_CONF", (data / "alsoft.conf").c_str());
        environment.Set("ALSOFT_DRIVERS", "wave");
        if (const auto failure = OpenOffscreen(content, {540, 960}, FRAME_STEP)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        backend = ShellContent::Register(*engine, data, log);
        master = &engine->GetWorld().LoadScene("MasterScene");
        master->GetContainer().Resolve<IAudioManager>().Init();
        RunUntil(master->GetContainer().Resolve<IScenesLoadManager>().LoadAllConstantScenesAsync());
        ShellContent::SignIn(*master, [this] { engine->RunFrame(); });
        ShellContent::MeetEveryLevelLesson(*master);
    }
    void TearDown() override {
        // The engine flushes the backend as it goes, so it goes first.
        CloseOffscreen();
        backend.reset();
        // Still empty when the test was skipped for want of baked content.
        if (!data.empty()) {
            fs::remove_all(data);
        }
    }

    // Runs no frame for a task that is already done. A timeout is a fatal failure but returns only
    // from this helper, so the caller goes on; the `ASSERT_NE` checks after `FindScene` keep the
    // tests from using a scene that did not load.
    void RunUntil(const quill::TaskHandle<>& done) {
        for (int i = 0; i < MAX_LOAD_FRAMES && !done.IsDone(); ++i) {
            engine->RunFrame();
        }
        ASSERT_TRUE(done.IsDone()) << "still loading after " << MAX_LOAD_FRAMES << " frames";
    }
    /// Loads a scene of the game as the game does, with its set-up.
    void Open(SceneType scene, std::shared_ptr<const ISceneSetupData> setup = nullptr) {
        RunUntil(master->GetContainer().Resolve<IScenesLoadManager>().LoadScene(scene, std::move(setup)));
    }
    template <class T>
    T& Engine() {
        // Engine services come from the engine's container, while the game's services are resolved
        // from a scene's.
        return engine->EngineContainer().Resolve<T>();
    }

    fs::path content;
    fs::path data;
    std::unique_ptr<quill::LocalBackend> backend;
    quill::Scene* master = nullptr;
};

TEST_F(ShippedContentTest, EveryLevelOpensInTheLevelSceneAsItsOwnNumber) {
    const auto levels = static_cast<int>(Names(content / "levels", ".json").size());
    ASSERT_GE(levels, 1);
    const auto& authored = master->GetContainer().Resolve<ILevelsDataContainer>();
    // The file count stands in for the highest level number, so numbering must run from 1 without
    // gaps: three files numbered 1, 2 and 4 would fail here, as level 3 has no data.
    EXPECT_NE(authored.GetLevelData(levels), nullptr);
    EXPECT_EQ(authored.GetLevelData(levels + 1), nullptr);
    Open(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    ASSERT_NE(engine->GetWorld().FindScene("MainScreenScene"), nullptr);
    auto& scenes = master->GetContainer().Resolve<IScenesLoadManager>();
    for (int level = 1; level <= levels; ++level) {
        const auto setup = std::make_shared<InGameSetupData>(level);
        // The first level loads the scene; later ones find it already there and reload it.
        RunUntil(level == 1 ? scenes.LoadScene(SceneType::IN_GAME, setup)
                            : scenes.ReloadScene(SceneType::IN_GAME, setup));
        // Looked up afresh in each round, as a pointer from before a reload may no longer be good.
        quill::Scene* inGame = engine->GetWorld().FindScene("InGameScene");
        ASSERT_NE(inGame, nullptr) << "level " << level;
        const LevelData* played = inGame->GetContainer().Resolve<ILevelDataProvider>().CurrentLevelData();
        ASSERT_NE(played, nullptr) << "level " << level;
        EXPECT_EQ(played->levelNumber, level);
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(ShippedContentTest, EveryTemplateSpriteClipAnimatorAndSoundLoads) {
    Open(SceneType::IN_GAME, std::make_shared<InGameSetupData>(1));
    quill::Scene* inGame = engine->GetWorld().FindScene("InGameScene");
    ASSERT_NE(inGame, nullptr);

    // The rest are made in play, most of them where the level's services are.
    const std::set<std::string> placed = PlacedByScenes(content);
    // Shows that the walk really found placed templates, so the skipping below rests on a filled
    // set.
    EXPECT_TRUE(placed.contains("InGameTopBar"));
    for (const std::string& name : Names(content / "templates", ".json")) {
        if (placed.contains(name)) {
            continue;
        }
        // Comparing counts around each template ties a new error to its name, which the check at
        // the end could not do.
        const std::size_t before = errors.size();
        quill::Node& made = engine->GetWorld().Instantiate(name, nullptr, &inGame->GetContainer(), inGame);
        // One frame lets the new node live through an update before it goes. Errors from that
        // frame and from the destruction count too.
        engine->RunFrame();
        engine->GetWorld().Destroy(made);
        EXPECT_EQ(errors.size(), before) << "template " << name;
    }

    auto& sprites = Engine<quill::SpriteStore>();
    int spriteCount = 0;
    for (const std::string& atlas : Names(content / "art", ".json")) {
        const quill::DataValue record = quill::ReadDataFile(content / "art" / (atlas + ".json"));
        for (const auto& [sprite, frame] : record.Find("sprites")->AsObject()) {
            EXPECT_NE(sprites.Find(sprite), nullptr) << sprite;
            ++spriteCount;
        }
    }
    // Without a floor, the loop above would pass on empty atlases; the sound count below has one
    // for the same reason.
    EXPECT_GT(spriteCount, 100);

    auto& store = Engine<quill::ContentStore>();
    for (const std::string& clip : Names(content / "clips", ".json")) {
        EXPECT_NE(quill::AnimationClip::Load(store, clip), nullptr) << "clip " << clip;
    }
    for (const std::string& animator : Names(content / "animators", ".json")) {
        EXPECT_NE(quill::AnimatorController::Load(store, animator), nullptr) << "animator " << animator;
    }
    auto& sounds = Engine<quill::AudioClips>();
    const std::vector<std::string> soundNames = Names(content / "sounds", ".ogg");
    EXPECT_GE(soundNames.size(), 16u);
    for (const std::string& sound : soundNames) {
        EXPECT_NE(sounds.Find(sound), quill::NO_AUDIO_CLIP) << "sound " << sound;
    }
    engine->RunFrame();
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
