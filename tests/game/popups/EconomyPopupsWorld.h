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

/// A popups fixture with the economy's services in its master scene.
template <class TFixture>
class WithEconomy : public TFixture {
protected:
    void AddContent(const std::filesystem::path& root) override {
        TFixture::AddContent(root);
        EconomyServices::AddToMasterScene(root);
    }
    void AddServices(quill::World& world) override {
        TFixture::AddServices(world);
        economy.Register(world);
    }

    EconomyServices economy;
};

using EconomyPopupsFixture = WithEconomy<PopupsFixture>;

} // namespace quillmoor::popups_testing
