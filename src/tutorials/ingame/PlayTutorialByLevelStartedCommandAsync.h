/*
 * Declares the command that a level start configures and then executes. The chained setters store
 * the level number and the power character, and ExecuteAsync reads both, so they must be called
 * first. The tutorials themselves are created from injected factories during the run.
 */
#pragma once

#include "commands/CommandAsync.h"
#include "core/PcType.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "tutorials/ingame/FtTargetMissionTutorialCommandAsync.h"
#include "tutorials/ingame/PlayBombsCreationTutorialCommandAsync.h"
#include "tutorials/ingame/PlayBoostFtTutorialCommandAsync.h"
#include "tutorials/ingame/PlayLeafsMissionFtCommandAsync.h"
#include "tutorials/ingame/PlayMissionAndMovesTutorialCommandAsync.h"
#include "tutorials/ingame/PlayPcFtTutorialCommandAsync.h"
#include "tutorials/ingame/PlayTapDragSwitchTutorialCommandAsync.h"

#include <cstdint>

namespace quillmoor {

/// The tutorials a level start tries, in their fixed order, each awaited before the next is made; each
/// still decides for itself whether it plays.
class PlayTutorialByLevelStartedCommandAsync final
    : public Commands::CommandAsync<PlayTutorialByLevelStartedCommandAsync> {
public:
    explicit PlayTutorialByLevelStartedCommandAsync(quill::Injector& in)
        : CommandAsync(in), _dragAndShoot(in), _missionAndMoves(in), _targetMission(in), _pcFt(in),
          _bombsCreation(in), _boostFt(in), _leafsMission(in), _tutorials(in) {}

    // Affects only the lessons tied to levels 1 and 2. The bombs and character tutorials read the
    // level from ILevelDataProvider, and the boosts use the player's progress.
    PlayTutorialByLevelStartedCommandAsync& SetLevel(std::int32_t levelNumber) {
        _levelNumber = levelNumber;
        return *this;
    }
    // Forwarded unchecked to the character tutorial, NONE included.
    PlayTutorialByLevelStartedCommandAsync& SetPcType(PcType pc) {
        _pcType = pc;
        return *this;
    }

    // Completes only when the last tutorial in the sequence has ended or declined to play.
    quill::Task<> ExecuteAsync() override;

private:
    // Factories are held instead of commands, so each tutorial starts as a new object; the boost
    // one is created four times per run, once per type.
    quill::Injected<PlayTapDragSwitchTutorialCommandAsync::Factory> _dragAndShoot;
    quill::Injected<PlayMissionAndMovesTutorialCommandAsync::Factory> _missionAndMoves;
    quill::Injected<FtTargetMissionTutorialCommandAsync::Factory> _targetMission;
    quill::Injected<PlayPcFtTutorialCommandAsync::Factory> _pcFt;
    quill::Injected<PlayBombsCreationTutorialCommandAsync::Factory> _bombsCreation;
    quill::Injected<PlayBoostFtTutorialCommandAsync::Factory> _boostFt;
    quill::Injected<PlayLeafsMissionFtCommandAsync::Factory> _leafsMission;
    // Needed for the level 2 lesson, whose own ShouldPlayTutorial returns true unconditionally.
    quill::Injected<TutorialUserState> _tutorials;
    // Zero matches neither level-bound lesson, so without SetLevel both are skipped and the rest
    // are still tried.
    std::int32_t _levelNumber = 0;
    PcType _pcType = PcType::NONE;
};

} // namespace quillmoor
