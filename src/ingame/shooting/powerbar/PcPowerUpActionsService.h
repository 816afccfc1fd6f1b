#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "core/InputLockService.h"
#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerbar/IPcPowerUpActionsService.h"
#include "ingame/shooting/powerbar/IPcPowerUpDataProvider.h"
#include "ingame/shooting/powerbar/IPowerUpProgressViewManager.h"
#include "master/playerdata/gifts/A2BViewSettings.h"
#include "tutorials/InGameTutorialSettings.h"
#include "tutorials/ingame/FtPowerUpBubbleCommandAsync.h"

#include <vector>

namespace quillmoor {

/// Fills the level's power bar from exploded match groups and bomb areas, flies a spark from each
/// exploded cell to the bar, and hands the shooter the power-up when the bar is full.
class PcPowerUpActionsService final : public IPcPowerUpActionsService, public quill::IInitializable {
public:
    /// Exploded groups or bomb areas that fill the bar.
    static constexpr int MATCHES_COUNT_FOR_POWER = 14;
    /// One group's share of the bar, in single precision; fourteen of them from empty reach exactly 1.
    static constexpr float FILL_PER_GROUP = 0.071428575f;

    explicit PcPowerUpActionsService(quill::Injector& in)
        : _inputLocks(in), _a2bViewSettings(in), _cells(in), _a2b(in), _progressView(in), _data(in),
          _inGameState(in), _explosions(in), _shooter(in), _tutorialSettings(in), _levelData(in),
          _powerUpTutorial(in), _scope(in.Scope()) {}

    void Initialize() override;
    void Init(PcType pc) override;
    void MoveFinished(bool hasPowerUpUsed) override;

    /// The bar's fill, 0 (empty) to 1 (full).
    float PowerProgressValue() const { return _powerProgressValue; }

private:
    void OnMatchOrBombExploded(const std::vector<BoardIndex>& indexes);
    bool IsBarEnabled() const;
    static quill::Task<> PlayAddPowerUp(PcPowerUpActionsService* self, std::vector<BoardIndex> indexes);
    void HandlePowerUp();

    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<A2BViewSettings> _a2bViewSettings;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<QoA2BService::IA2BService> _a2b;
    quill::Injected<IPowerUpProgressViewManager> _progressView;
    quill::Injected<IPcPowerUpDataSetter> _data;
    quill::Injected<IInGameStateProvider> _inGameState;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<InGameTutorialSettings> _tutorialSettings;
    quill::Injected<ILevelDataProvider> _levelData;
    quill::Injected<FtPowerUpBubbleCommandAsync::Factory> _powerUpTutorial;
    quill::TaskScope& _scope;
    quill::Subscription _exploded;
    float _powerProgressValue = 0.0f;
    PcType _pcType = PcType::NONE;
};

} // namespace quillmoor
