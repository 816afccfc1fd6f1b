/*
 * Keeps the frame number of the last effect seen in the game and judges a hang by the frames
 * passed since then. Popup signals reach Note by themselves, while scene, tutorial and move
 * changes are found only when Look compares the game with what it stored on its previous call, so
 * Look has to be called regularly.
 */
#include "session/EffectWatch.h"

#include "engine/scene/Scene.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "master/shell/popups/IPopupsService.h"
#include "session/GameRest.h"
#include "session/GameSession.h"
#include "tutorials/framework/TutorialDataService.h"

#include <fmt/format.h>

namespace quillmoor::playtest {

EffectWatch::EffectWatch(GameSession& session, std::function<void()> onEffect)
    : _session(session), _onEffect(std::move(onEffect)), _lastEffectFrame(session.FrameCount()) {
    IPopupsService& popups = _session.Master().GetContainer().Resolve<IPopupsService>();
    _popupOpened = popups.OnPopupOpen().connect([this](PopupType) { Note(); });
    _popupClosed = popups.OnPopupClosed().connect([this](PopupType) { Note(); });
}

void EffectWatch::Note() {
    _lastEffectFrame = _session.FrameCount();
    if (_onEffect) {
        _onEffect();
    }
}

bool EffectWatch::Look() {
    std::vector<std::string> scenes;
    for (const quill::Scene* scene : _session.Engine().GetWorld().LoadedScenes()) {
        scenes.push_back(scene->Name());
    }
    const bool scenesChanged = scenes != _lastScenes;
    if (scenesChanged) {
        _lastScenes = std::move(scenes);
        Note();
    }
    const auto tutorial = static_cast<int>(
        _session.Master().GetContainer().Resolve<ITutorialServiceDataProvider>().ActiveTutorial());
    if (tutorial != _lastTutorial) {
        _lastTutorial = tutorial;
        Note();
    }
    // A level loaded anew starts its count again; that is no move.
    quill::Scene* inGame = _session.InGame();
    if (inGame != nullptr && !inGame->IsUnloading()) {
        const int moves = inGame->GetContainer().Resolve<IMovesCounter>().MovesCount();
        // If a level left at 12 moves is replaced by a new scene at 0, the scene pointers differ
        // and nothing is noted; 0 just becomes the count to compare with next time.
        if (inGame == _lastInGame && moves != _lastMoves) {
            Note();
        }
        _lastMoves = moves;
    }
    _lastInGame = inGame;
    // Reports scene changes alone; a tutorial or move change is noted but does not show in the
    // result.
    return scenesChanged;
}

bool EffectWatch::Hung() const {
    return _session.FrameCount() - _lastEffectFrame >= _session.FramesFor(HANG_LIMIT);
}

std::string EffectWatch::DescribeHang() const {
    return fmt::format("for {} s nothing the player did had any effect; {}",
                       std::chrono::duration_cast<std::chrono::seconds>(HANG_LIMIT).count(),
                       DescribeGame(_session));
}

} // namespace quillmoor::playtest
