/*
 * Tells whether the game has settled, and puts what it shows into words for a report. Everything
 * is read through the session: the master scene's container gives the popups, the tutorial and the
 * input locks, and the in-game scene's container gives the state of the level. The rest check goes
 * from popups and tutorial to the loaded scenes and then to the level's own services, and stops at
 * the first sign of activity. Nothing is stored between calls, so an answer holds only for the
 * moment it was asked.
 */
#include "session/GameRest.h"

#include "core/InputLockService.h"
#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "session/GameSession.h"
#include "session/LiveControls.h"
#include "tutorials/framework/TutorialDataService.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quillmoor::playtest {

namespace {

/// The dim that a boost shows while it waits for its target cell, holding every lock until the tap.
constexpr std::string_view BOOST_TARGET_SCREEN = "BoostSelection";

/// Whether a node of that name is active under `node`.
bool HasActiveNamed(const quill::Node& node, std::string_view name) {
    // An inactive node hides its whole subtree, so the walk ends here even when an active child
    // further down bears the name.
    if (!node.IsActiveSelf()) {
        return false;
    }
    if (node.Name() == name) {
        return true;
    }
    return std::any_of(
        node.Children().begin(), node.Children().end(),
        [name](const std::shared_ptr<quill::Node>& child) { return HasActiveNamed(*child, name); });
}

// Null both when there is no in-game scene and while it unloads, so `DescribeGame` reports the
// state "none" in either case.
const IInGameStateProvider* InGameState(GameSession& session) {
    quill::Scene* inGame = session.InGame();
    return inGame != nullptr && !inGame->IsUnloading()
               ? &inGame->GetContainer().Resolve<IInGameStateProvider>()
               : nullptr;
}

} // namespace

bool IsAtRest(GameSession& session) {
    IPopupsService& popups = session.Master().GetContainer().Resolve<IPopupsService>();
    if (popups.IsAnyPopupOpen() ||
        session.Master().GetContainer().Resolve<ITutorialServiceDataProvider>().ActiveTutorial() !=
            TutorialType::NONE) {
        return false;
    }
    const bool mainScreen = session.FindScene("MainScreenScene") != nullptr;
    quill::Scene* inGame = session.InGame();
    // Exactly one of the two scenes may be loaded. With both the test reads true == true, with
    // neither false == false, and either way the game is not at rest.
    if (mainScreen == (inGame != nullptr)) {
        return false;
    }
    if (inGame == nullptr) {
        return true;
    }
    // The level's services are resolved only past this check, so a scene on its way out is not
    // asked for them.
    if (inGame->IsUnloading()) {
        return false;
    }
    quill::Container& container = inGame->GetContainer();
    const auto& moves = container.Resolve<IUserMovesDataProvider>();
    // The chain stops at the first condition that fails. The search for the boost's dim walks the
    // scene's nodes, so it stands last and runs only when the level is otherwise still.
    return container.Resolve<IInGameStateProvider>().CurrentStateType() == InGameStateType::PLAYING &&
           container.Resolve<IUserShooterManager>().IsReadyToShot() && !moves.IsDuringMove() &&
           !moves.IsDuringChainReaction() &&
           !container.Resolve<IInGameBoostsDataProvider>().IsDuringBoostAction() &&
           std::none_of(inGame->Roots().begin(), inGame->Roots().end(),
                        [](const std::shared_ptr<quill::Node>& root) {
                            return HasActiveNamed(*root, BOOST_TARGET_SCREEN);
                        });
}

std::vector<std::string> LockedTags(GameSession& session) {
    const IInputLockService& locks = session.Master().GetContainer().Resolve<IInputLockService>();
    std::vector<std::string> locked;
    for (const InputLockTag tag : QoInputLockService::AllTags<InputLockTag>()) {
        if (locks.IsTagLocked(tag)) {
            locked.push_back(quill::EnumName(tag));
        }
    }
    return locked;
}

std::string DescribeGame(GameSession& session) {
    std::vector<std::string> scenes;
    for (const quill::Scene* scene : session.Engine().GetWorld().LoadedScenes()) {
        scenes.push_back(scene->Name());
    }
    quill::Container& master = session.Master().GetContainer();
    std::vector<std::string> popups;
    for (const PopupType type : master.Resolve<IPopupsService>().GetAllActivePopups()) {
        popups.push_back(quill::EnumName(type));
    }
    std::string state = "none";
    if (const IInGameStateProvider* inGame = InGameState(session); inGame != nullptr) {
        state = quill::EnumName(inGame->CurrentStateType());
    }
    // The total counts covered and locked buttons too: five on the screen, of which two take a
    // press, read "buttons 5 (2 live)".
    const std::vector<Control> controls = FindControls(session.Engine());
    const auto live =
        std::count_if(controls.begin(), controls.end(), [](const Control& c) { return c.live; });
    return fmt::format("at frame {}: scenes [{}], popups [{}], tutorial {}, in-game state {}, buttons {} "
                       "({} live), locked tags [{}]",
                       session.FrameCount(), fmt::join(scenes, ", "), fmt::join(popups, ", "),
                       quill::EnumName(master.Resolve<ITutorialServiceDataProvider>().ActiveTutorial()),
                       state, controls.size(), live, fmt::join(LockedTags(session), ", "));
}

} // namespace quillmoor::playtest
