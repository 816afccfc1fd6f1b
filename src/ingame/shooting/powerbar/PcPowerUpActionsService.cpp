/*
 * Turns explosions into power-bar fill and hands the shooter its power-up when the bar is full.
 * Each counted explosion raises the stored fill at once, then sends sparks to the bar; the drawn
 * fill and the shooter are updated only after they land. The stored fill is shared by both stages,
 * and a move that used the power-up resets it.
 */
#include "ingame/shooting/powerbar/PcPowerUpActionsService.h"

#include "engine/tasks/Waits.h"

#include <algorithm>
#include <optional>

namespace quillmoor {

void PcPowerUpActionsService::Initialize() {
    _exploded = _explosions->OnMatchOrBombExploded().connect(
        [this](const std::vector<BoardIndex>& indexes) { OnMatchOrBombExploded(indexes); });
}

void PcPowerUpActionsService::Init(PcType pc) {
    _pcType = pc;
}

bool PcPowerUpActionsService::IsBarEnabled() const {
    const LevelData* level = _levelData->CurrentLevelData();
    return level != nullptr && level->levelNumber >= _tutorialSettings->MinimumLevelForPowerBarTutorial;
}

void PcPowerUpActionsService::OnMatchOrBombExploded(const std::vector<BoardIndex>& indexes) {
    if (!IsBarEnabled() || _inGameState->CurrentStateType() == InGameStateType::WIN_PARTY ||
        _powerProgressValue >= 1.0f) {
        return;
    }
    // The total grows by what was really added, not by the full step: from 0.95, one fourteenth is
    // cut to 0.05.
    const float added = std::min(_powerProgressValue + FILL_PER_GROUP, 1.0f);
    _data->SetTotalPowerUps(_data->TotalPowerUps() + (added - _powerProgressValue));
    // Stored before the sparks fly, so an explosion during the flight already sees the new fill
    // and a full bar refuses it.
    _powerProgressValue = added;
    (void)_scope.Run(PlayAddPowerUp(this, indexes));
}

// Takes the indexes by value because the coroutine can outlast the signal call that supplied them.
quill::Task<> PcPowerUpActionsService::PlayAddPowerUp(PcPowerUpActionsService* self,
                                                      std::vector<BoardIndex> indexes) {
    // The group that fills the bar keeps the upper bars shut until its own sparks have landed.
    std::optional<ScopedInputLock> upperBarLock;
    if (self->_powerProgressValue >= 1.0f) {
        upperBarLock.emplace(*self->_inputLocks, self->_inputLocks->LockInput({InputLockTag::UPPER_BAR}));
    }
    std::vector<quill::TaskHandle<>> flights;
    flights.reserve(indexes.size());
    for (const BoardIndex index : indexes) {
        QoA2BService::A2BData data{self->_progressView->A2BTarget(),
                                   self->_cells->BoardIndexToPosition(index), 1,
                                   self->_a2bViewSettings->LevelToBombParticleSize};
        data.SetEffectType(QoA2BService::A2BEffectType::MATCHES_TO_POWER_BAR)
            .SetDurationSec(self->_a2bViewSettings->MatchesToPowerBarDurationSeconds);
        flights.push_back(self->_a2b->PlayAsync(std::move(data)));
    }
    co_await quill::WhenAll(std::move(flights));
    (void)self->_progressView->SetPowerBarValueAsync(self->_powerProgressValue);
    // Reads the fill as it is on landing, without waiting for the drawn bar to catch up.
    self->HandlePowerUp();
}

void PcPowerUpActionsService::HandlePowerUp() {
    const bool isFull = _powerProgressValue >= 1.0f;
    _shooter->SetIsPcOnPowerUp(isFull);
    if (isFull) {
        // Once the power-up tutorial is recorded, a start does nothing.
        (void)_powerUpTutorial->Create()->SetPc(_pcType).Execute();
    }
}

void PcPowerUpActionsService::MoveFinished(bool hasPowerUpUsed) {
    if (!hasPowerUpUsed) {
        return;
    }
    // Resets only the stored fill; the level's total keeps what was earned.
    _powerProgressValue = 0.0f;
    _progressView->TogglePowerUpIndication(true);
}

} // namespace quillmoor
