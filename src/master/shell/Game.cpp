/*
 * Fills the engine's registries with what the game's scenes refer to: render and sorting layers
 * first, then components, then installers. Each area of the game adds its own entries through a
 * Register function, and all the component calls share the one registry of the world.
 */
#include "master/shell/Game.h"

#include "QoServices/KitComponents.h"
#include "engine/Engine.h"
#include "engine/render/SortingLayers.h"
#include "ingame/board/BoardComponents.h"
#include "ingame/level/InGameComponents.h"
#include "ingame/level/InGameInstaller.h"
#include "ingame/level/hud/HudComponents.h"
#include "mainscreen/MainScreenInstaller.h"
#include "master/playerdata/PlayerDataInstaller.h"
#include "master/shell/MasterSceneInstallers.h"
#include "master/shell/ShellComponents.h"
#include "popups/PopupsComponents.h"
#include "popups/PopupsSceneInstaller.h"
#include "tutorials/TutorialComponents.h"

namespace quillmoor {

namespace {
// Render layer numbers; "Default" is 0 and "UI" 5.
constexpr int TUTORIAL_LAYER = 8;
constexpr int IN_GAME_HUD_LAYER = 9;
// The three numbers are distinct and lie above the 5 of "UI", in the order tutorial, in-game HUD,
// flying rewards.
constexpr int FLYING_REWARDS_LAYER = 10;
} // namespace

void RegisterGame(quill::Engine& engine) {
    quill::World& world = engine.GetWorld();
    world.RegisterLayer(TUTORIAL_RENDER_LAYER_NAME, TUTORIAL_LAYER);
    world.RegisterLayer(IN_GAME_HUD_RENDER_LAYER_NAME, IN_GAME_HUD_LAYER);
    world.RegisterLayer(FLYING_REWARDS_RENDER_LAYER_NAME, FLYING_REWARDS_LAYER);
    RegisterBoardSortingLayers(world.EngineContainer().Resolve<quill::SortingLayers>());
    RegisterKitComponents(world.Components());
    RegisterShellComponents(world.Components());
    RegisterPlayerDataComponents(world.Components());
    RegisterPopupsComponents(world.Components());
    RegisterTutorialComponents(world.Components());
    RegisterBoardComponents(world.Components());
    RegisterHudComponents(world.Components());
    RegisterInGameComponents(world.Components());
    RegisterMainScreenComponents(world.Components());
    RegisterMasterSceneInstallers(world);
    // The popups scene has a single installer, registered here directly; the string is the key it
    // is found by, so it must stay as the content spells it.
    world.RegisterInstaller("PopupsSceneInstaller", InstallPopupsScene);
    RegisterInGameInstallers(world);
    RegisterMainScreenInstallers(world);
}

} // namespace quillmoor
