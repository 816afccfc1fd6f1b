/*
 * Wires player data into the container: services and states, settings read from JSON files, and a
 * component type registered by name. InstallPlayerData just declares bindings, while
 * InstallPlayerDataSettings resolves the content and sprite stores during the call, so the
 * container must be able to supply both by then. The settings are bound as finished shared
 * instances, which means each file is read once per install.
 */
#include "master/playerdata/PlayerDataInstaller.h"

#include "engine/content/ContentStore.h"
#include "engine/render/SpriteStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "master/playerdata/analytics/AnalyticsService.h"
#include "master/playerdata/consents/UserConsentsActionsService.h"
#include "master/playerdata/consents/UserConsentsDataService.h"
#include "master/playerdata/database/DataBaseService.h"
#include "master/playerdata/economy/AmountedSkuElementView.h"
#include "master/playerdata/economy/CoinsStoreService.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"
#include "master/playerdata/economy/UserInventoryDataService.h"
#include "master/playerdata/economy/WinLevelRewardProviderService.h"
#include "master/playerdata/gifts/A2BSpritesSettings.h"
#include "master/playerdata/gifts/A2BViewSettings.h"
#include "master/playerdata/gifts/GiftsSettings.h"
#include "master/playerdata/remotesettings/RemoteSettingsService.h"
#include "master/playerdata/userstate/UserStateService.h"
#include "master/playerdata/userstate/UserStatesLoader.h"

#include <memory>
#include <string>

namespace quillmoor {

namespace {

// The name alone picks the file: "GiftsSettings" is read from settings/GiftsSettings.json. The
// same path goes to ReadRecord along with the text.
template <class T>
T ReadSettings(quill::ContentStore& content, const std::string& name) {
    const std::string file = "settings/" + name + ".json";
    return quill::ReadRecord<T>(content.Read(file), file);
}

} // namespace

void InstallPlayerData(quill::Container& container) {
    // The first type is the concrete class and the others are the interfaces it is requested by;
    // here the setter and the provider both lead to one class.
    container.Bind<UserConsentsDataService, IUserConsentsDataSetter, IUserConsentsDataProvider>();
    container.Bind<UserConsentsActionsService, IUserConsentsActionsService>();
    container.Bind<RemoteSettingsService, IRemoteSettingsService>();
    container.Bind<CoinsStoreService, ICoinsStoreService>();
    container.Bind<DataBaseService, IDataBaseService>();
    container.Bind<UserStatesLoader, IUserStatesLoader>();
    container.Bind<AnalyticsService, IAnalyticsService>();
    container.Bind<WinLevelRewardProviderService, IWinLevelRewardProviderService>();
    container.Bind<UserInventoryDataService, IUserInventoryDataProvider>();

    container.Bind<UserStateService, IUserStateService>();
    // This state and the ones after it are bound without an interface, so users inject the
    // concrete class, as the settings popup's listener does with SettingsUserState.
    container.Bind<InventoryUserState>();
    container.Bind<PersonalInfoUserState>();
    container.Bind<ProgressionUserState>();
    container.Bind<SettingsUserState>();
    container.Bind<LifeUserState>();
    container.Bind<TutorialUserState>();

    container.Bind<GlobalRemoteSettings>();
    container.Bind<BoostsRemoteSettings>();
}

void InstallPlayerDataSettings(quill::Container& container) {
    auto& content = container.Resolve<quill::ContentStore>();
    auto& log = container.GetLog();

    auto gifts = std::make_shared<GiftsSettings>(ReadSettings<GiftsSettings>(content, "GiftsSettings"));
    // Runs while the pointer is still held here; the move in the next statement leaves gifts
    // empty, so nothing may use it afterwards.
    gifts->CheckAuthoring(log);
    container.BindInstance(std::move(gifts));
    container.BindInstance(std::make_shared<A2BSpritesSettings>(
        ReadSettings<A2BSpritesSettings>(content, "A2BSpritesSettings")));
    container.BindInstance(
        std::make_shared<A2BViewSettings>(ReadSettings<A2BViewSettings>(content, "A2BViewSettings")));
    // The file is read as SkusSpriteNames, not as the type that is bound. The SkusSpriteSettings
    // constructor takes those names together with the sprite store and the log.
    container.BindInstance(
        std::make_shared<SkusSpriteSettings>(ReadSettings<SkusSpriteNames>(content, "SkusSpriteSettings"),
                                             container.Resolve<quill::SpriteStore>(), log));
}

void RegisterPlayerDataComponents(quill::ComponentRegistry& registry) {
    // The registered name is a separate string, so renaming the class does not change it.
    registry.Register<AmountedSkuElementView>("AmountedSkuElementView");
}

} // namespace quillmoor
