/*
 * Checks that a wrong value in a settings file is reported with the name of the file and of the
 * field. A test takes the shipped file, changes a field, and writes the result into a new content
 * folder with its own store and container. Records are then bound through BindFailure, which turns
 * the content error into text, while view settings are built as services through Service and asked
 * for a template. The shipped file is first loaded unchanged in most of these checks, so that a
 * later refusal can only come from the edit.
 */
#include "../shell/ShellContent.h"
#include "core/SettingsRecordBinding.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/BubblesViewTemplatesSettings.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/NormalBubblesColorsSpritesSettings.h"
#include "ingame/board/cells/CellsViewsTemplatesSettings.h"
#include "ingame/board/cells/HoverCellsSpritesSettings.h"
#include "ingame/board/generators/BubblesGenerateSettings.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

quill::DataValue ShippedSettings(const std::string& name) {
    return quill::ReadDataFile(fs::path{QUILL_SOURCE_CONTENT_DIR} / "settings" / (name + ".json"));
}

/// Settings files as the in-game scene loads them, each case in a content folder of its own (a store
/// reads a file once) beside the shipped templates and the baked atlases.
class SettingsFilesTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    void SetUp() override {
        const auto baked = ShellContent::BakedContent();
        // The skip returns from SetUp, so without baked content there is no link to the art, the
        // engine is not started and the test body does not run.
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        _baked = *baked;
        fs::create_directory_symlink(_baked / "art", contentRoot / "art");
        Start();
    }

    /// A container over a fresh content folder that holds one settings file.
    quill::Container& WithSettings(const std::string& name, const quill::DataValue& file) {
        // The number of containers so far names the folder: case-0, then case-1. It grows with the
        // push_back below, so a test can load the same settings name several times without meeting
        // an earlier file.
        const fs::path root = contentRoot / ("case-" + std::to_string(_containers.size()));
        fs::create_directories(root / "settings");
        fs::create_directory_symlink(fs::path{QUILL_SOURCE_CONTENT_DIR} / "templates", root / "templates");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the store can read it.
        std::ofstream(root / "settings" / (name + ".json")) << quill::PrintData(file, true);
        // Held by pointer because the container is given a reference to the store: the vector may
        // grow and move its pointers, but the store itself stays where it is.
        _stores.push_back(std::make_unique<quill::ContentStore>(root));
        _containers.push_back(
            std::make_unique<quill::Container>(log, &engine->EngineContainer(), "Settings"));
        _containers.back()->BindInstance(*_stores.back());
        return *_containers.back();
    }

    /// The content error that binding the record raises; empty when it loads.
    template <class TRecord>
    std::string BindFailure(const std::string& name, const quill::DataValue& file) {
        // Only a ContentError becomes text. Any other exception leaves the helper and fails the
        // test instead of passing for a refusal.
        try {
            BindSettingsRecord<TRecord>(WithSettings(name, file), name.c_str());
        } catch (const quill::ContentError& error) {
            return error.what();
        }
        return {};
    }

    /// A settings service built over the file.
    template <class TService>
    TService& Service(const std::string& name, const quill::DataValue& file) {
        // Nothing is caught here, so an error while building reaches the test. The container stays
        // in the fixture, so the returned reference is good until the test ends, even after
        // further cases are loaded.
        quill::Container& container = WithSettings(name, file);
        container.Bind<TService>();
        container.BuildAndInitialize();
        return container.Resolve<TService>();
    }

private:
    fs::path _baked;
    std::vector<std::unique_ptr<quill::ContentStore>> _stores;
    // Declared after the stores, so it is destroyed before them, and no container outlives the
    // store bound in it.
    std::vector<std::unique_ptr<quill::Container>> _containers;
};

TEST_F(SettingsFilesTest, AGeneratorNumberSoLargeThatTheDrawsTotalsOverflowIsRefusedNamingFileAndField) {
    EXPECT_EQ(BindFailure<BubblesGenerateSettings>("BubblesGenerateSettings",
                                                   ShippedSettings("BubblesGenerateSettings")),
              "");
    struct Case {
        const char* field;
        quill::DataValue value;
    };
    // 10'001 lies just past the limit of 10000, and -1e9 shows that the limit holds for the size
    // of a number on the negative side too. The last value is given as an integer, the others as
    // fractions.
    for (const Case& c : {Case{"MaxUserMoveColorMissionWeightMultiplier", 3.4028235e38},
                          Case{"SpawnMissionBubbleWeight", 1e20}, Case{"MissingWeightMultiplier", 10'001.0},
                          Case{"SameAsExistingBubbleWeightToReduce", -1e9},
                          Case{"MatchableWeightMultiplier", 2'000'000'000}}) {
        quill::DataValue file = ShippedSettings("BubblesGenerateSettings");
        file.Set(c.field, c.value);
        const std::string failure = BindFailure<BubblesGenerateSettings>("BubblesGenerateSettings", file);
        // The text stops after " is ", which pins the file and the whole field name but leaves
        // open how the number is printed.
        EXPECT_THAT(failure,
                    HasSubstr(std::string{"settings/BubblesGenerateSettings.json: "} + c.field + " is "))
            << c.field;
        EXPECT_THAT(failure, HasSubstr("no larger than 10000")) << c.field;
    }
}

TEST_F(SettingsFilesTest, ASpriteNameNoAtlasHasIsRefusedNamingFileAndField) {
    EXPECT_EQ(
        BindFailure<NormalBubblesColorsSpritesSettings>(
            "NormalBubblesColorsSpritesSettings", ShippedSettings("NormalBubblesColorsSpritesSettings")),
        "");
    EXPECT_EQ(BindFailure<HoverCellsSpritesSettings>("HoverCellsSpritesSettings",
                                                     ShippedSettings("HoverCellsSpritesSettings")),
              "");

    quill::DataValue bubbles = ShippedSettings("NormalBubblesColorsSpritesSettings");
    bubbles.Set("GreenBubbleSprite", "Bubblesprites/bubble_green"); // no such atlas
    // The whole message is compared. A missing atlas here and a missing sprite in a real atlas
    // below are reported in the same words.
    EXPECT_EQ(BindFailure<NormalBubblesColorsSpritesSettings>("NormalBubblesColorsSpritesSettings", bubbles),
              "settings/NormalBubblesColorsSpritesSettings.json: GreenBubbleSprite names "
              "\"Bubblesprites/bubble_green\", which is no sprite");
    quill::DataValue cells = ShippedSettings("HoverCellsSpritesSettings");
    cells.Set("PinkPaintHoverCellSprite", "Cells/bubble_pink_spawner"); // an atlas without that sprite
    EXPECT_EQ(BindFailure<HoverCellsSpritesSettings>("HoverCellsSpritesSettings", cells),
              "settings/HoverCellsSpritesSettings.json: PinkPaintHoverCellSprite names "
              "\"Cells/bubble_pink_spawner\", which is no sprite");
}

TEST_F(SettingsFilesTest, ATemplateNameInTheViewSettingsIsReportedWithTheFileAndTheFieldThatGaveIt) {
    EXPECT_EQ(Service<CellsViewsTemplatesSettings>("CellsViewsTemplatesSettings",
                                                   ShippedSettings("CellsViewsTemplatesSettings"))
                  .GetCellTemplate(CellType::NORMAL),
              "NormalCellView");

    quill::DataValue cells = ShippedSettings("CellsViewsTemplatesSettings");
    cells.Set("LeafsHoverCellView", "LeafsHoverCelView");
    // Stands outside the try on purpose: the service must build with the wrong name in its file,
    // and the error comes with the first lookup.
    auto& cellTemplates = Service<CellsViewsTemplatesSettings>("CellsViewsTemplatesSettings", cells);
    // The lookup asks for the NORMAL template, whose name is right, yet the error is about
    // LeafsHoverCellView: one lookup brings out a wrong name in another field.
    try {
        (void)cellTemplates.GetCellTemplate(CellType::NORMAL);
        ADD_FAILURE() << "a misspelt template name loaded";
    } catch (const quill::ContentError& error) {
        EXPECT_STREQ(error.what(), "settings/CellsViewsTemplatesSettings.json: LeafsHoverCellView names "
                                   "\"LeafsHoverCelView\", and there is no templates/LeafsHoverCelView.json");
    }

    quill::DataValue bubbles = ShippedSettings("BubblesViewTemplatesSettings");
    bubbles.Set("NormalBubbleTemplate", "NormahBubbleView");
    // The fields are copied without SmallBombBubbleTemplate, so this one file has both a misspelt
    // name and a missing field.
    quill::DataValue::Object kept;
    for (auto& [field, value] : bubbles.AsObject()) {
        if (field != "SmallBombBubbleTemplate") {
            kept.emplace_back(field, value);
        }
    }
    auto& bubbleTemplates = Service<BubblesViewTemplatesSettings>("BubblesViewTemplatesSettings",
                                                                  quill::DataValue{std::move(kept)});
    std::vector<std::string> errors;
    // Connected after the service is built, so the list holds only errors logged from the lookups
    // on.
    const quill::Subscription logged =
        log.OnLogReceived.connect([&errors](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    // A missing field gives no template and one logged error, not an exception. The misspelt
    // NormalBubbleTemplate in the same file does not disturb this lookup, unlike in the cell
    // settings above.
    EXPECT_EQ(bubbleTemplates.GetTemplate<SmallBombBubbleView>(), std::nullopt);
    EXPECT_EQ(errors, std::vector<std::string>{"No bubble view template for quillmoor::SmallBombBubbleView: "
                                               "SmallBombBubbleTemplate gives none in "
                                               "settings/BubblesViewTemplatesSettings.json"});
    // Asking for the misspelt one does throw, from the same service that has just answered for the
    // missing one.
    try {
        (void)bubbleTemplates.GetTemplate<NormalBubbleView>();
        ADD_FAILURE() << "a misspelt template name was handed out";
    } catch (const quill::ContentError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("settings/BubblesViewTemplatesSettings.json: NormalBubbleTemplate names "
                              "\"NormahBubbleView\""));
    }
}

} // namespace
} // namespace quillmoor::testing
