#pragma once

#include "PopupsFixture.h"
#include "engine/render/SpriteStore.h"
#include "master/playerdata/PlayerDataInstaller.h"
#include "master/playerdata/economy/CoinsStoreService.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"
#include "master/playerdata/economy/UserInventoryDataService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/shell/audio/IAudioManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillmoor::popups_testing {

/// Remembers each sound it was asked to play.
class RecordingAudio final : public IAudioManager {
public:
    void Init() override {}
    void Play(SoundNameType soundName, bool softPlay, float, bool) override {
        played.push_back(soundName);
        softPlays += softPlay ? 1 : 0;
    }
    void Stop(SoundNameType, bool, float, bool) override {}
    void UpdateVolumeBySettings() override {}

    std::vector<SoundNameType> played;
    int softPlays = 0;
};

/// What the coin and gift popups need beside the popups world: the real coins store and inventory
/// mapping, item pictures from the popups' own atlas and the shell's coin, and audio that records.
class EconomyServices {
public:
    static constexpr const char* INSTALLER = "EconomyPopupsTestMaster";

    /// Adds this installer to the master scene that `PopupsWorld::Prepare` wrote under `root`.
    static void AddToMasterScene(const std::filesystem::path& root) {
        const auto file = root / "scenes" / "MasterScene.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string scene = text.str();
        const std::string installers = std::string{"\""} + PopupsWorld::MASTER_INSTALLER + "\"";
        const auto at = scene.find(installers);
        ASSERT_NE(at, std::string::npos) << "the popups world's master scene names its installer";
        scene.insert(at + installers.size(), std::string{", \""} + INSTALLER + "\"");
        std::ofstream(file) << scene;
    }

    /// Registers the item element and the installer; call before the scenes load.
    void Register(quill::World& world) {
        RegisterPlayerDataComponents(world.Components());
        world.RegisterInstaller(INSTALLER, [this](quill::Container& container, quill::Scene&) {
            container.Bind<InventoryUserState>();
            container.Bind<CoinsStoreService, ICoinsStoreService>();
            container.Bind<UserInventoryDataService, IUserInventoryDataProvider>();
            container.BindInstance<IAudioManager>(audio);
            container.BindInstance(std::make_shared<SkusSpriteSettings>(
                SkusSpriteNames{"Shell/icon_coin", "EconomyPopups/unlimited_life", "EconomyPopups/boost_line",
                                "EconomyPopups/boost_remove_cell", "EconomyPopups/boost_column",
                                "EconomyPopups/boost_fill_power_up"},
                container.Resolve<quill::SpriteStore>(), container.GetLog()));
        });
    }

    RecordingAudio audio;
};

/// The popups fixture with the economy's services in its master scene.
class EconomyPopupsFixture : public PopupsFixture {
protected:
    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            FAIL() << "the popups need the baked art: build quill_content and set QUILL_CONTENT_DIR";
        }
        Prepare(contentRoot, *baked);
        EconomyServices::AddToMasterScene(contentRoot);
        Start();
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        economy.Register(engine->GetWorld());
        Load(*engine);
        Frame();
    }

    EconomyServices economy;
};

} // namespace quillmoor::popups_testing
