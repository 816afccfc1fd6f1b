#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "commands/CommandAsync.h"
#include "core/BoardElementsSpritesProvider.h"
#include "core/InputLockService.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/end/IWinLevelPartyUiViewActionsService.h"
#include "ingame/level/end/PostPartyWinLevelCommand.h"
#include "ingame/level/hud/IRemainingMovesViewManager.h"
#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/gifts/A2BViewSettings.h"

#include <boost/uuid/uuid.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillmoor {

/// The end-level party: every remaining move flies from the moves panel to a plain bubble and turns it
/// into a small bomb, while the bombs on the board explode one at a time and the board keeps falling and
/// refilling. Skip ends it at once and credits each unconverted move as explosions.
class WinLevelPartyCommandAsync final : public Commands::CommandAsync<WinLevelPartyCommandAsync> {
public:
    static constexpr float WAIT_SECS_BETWEEN_MOVE = 0.05f;
    static constexpr float WAIT_SECS_BETWEEN_LATER_MOVES = 0.005f;
    /// Conversions that wait the longer pause, so that the first flights read one by one.
    static constexpr int SLOW_CONVERTED_MOVES = 6;
    static constexpr float WAIT_SECS_BETWEEN_EXPLODE_BOMBS = 0.1f;
    static constexpr float WAIT_SECS_BETWEEN_CREATE_BOMBS_TO_EXPLODE = 1.0f;
    static constexpr int EXPLOSIONS_AMOUNT_TO_ADD_PER_REMAINING_MOVE_ON_SKIP = 6;
    /// Every party draws the same cells for the same board.
    static constexpr std::uint64_t RANDOM_SEED = 0;

    explicit WinLevelPartyCommandAsync(quill::Injector& in);

    quill::Task<> ExecuteAsync() override;

private:
    /// A bubble held across frames: its pooled state, and the creation id that tells a reuse apart.
    struct HeldBubble {
        BubbleStateData* State = nullptr;
        boost::uuids::uuid CreationGuid{};
        bool IsSameBubble() const { return State != nullptr && State->CreationGuid == CreationGuid; }
    };

    /// Keeps `_makingBombs` true for as long as the bomb-making loop runs, however it ends. It shares the
    /// flag, because the loop's frame may be destroyed after the command when a scene goes.
    struct MakingBombsMark {
        explicit MakingBombsMark(std::shared_ptr<bool> flag) : _flag(std::move(flag)) { *_flag = true; }
        MakingBombsMark(const MakingBombsMark&) = delete;
        MakingBombsMark& operator=(const MakingBombsMark&) = delete;
        ~MakingBombsMark() { *_flag = false; }

    private:
        std::shared_ptr<bool> _flag;
    };

    quill::Task<> MakeBombsLoop();
    quill::Task<> ExplodeBombsLoop();
    quill::Task<> RepeatBoardLoop();
    quill::Task<> ConvertOneMove();
    void OnSkipClicked();
    void FinishParty();

    bool IsValidForBomb(BoardIndex index) const;
    std::optional<BoardIndex> DrawBombCell();
    bool IsQueued(const BubbleStateData& bubble) const;
    void QueueNewBombs();

    quill::Injected<IRemainingMovesViewManager> _movesView;
    quill::Injected<IInGameAnalyticsService> _analytics;
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IInGameStateActionsService> _state;
    quill::Injected<IMovesCounter> _moves;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IWinLevelPartyUiViewActionsService> _partyView;
    quill::Injected<HandleBoardChainReactionCommandAsync::Factory> _chainReaction;
    quill::Injected<QoA2BService::IA2BService> _a2b;
    quill::Injected<A2BViewSettings> _a2bSettings;
    quill::Injected<BoardElementsSpritesProvider> _sprites;
    quill::Injected<PostPartyWinLevelCommand::Factory> _postPartyWin;
    quill::Injected<quill::Log> _log;

    std::vector<HeldBubble> _bombsToExplode;
    quill::Random _random{RANDOM_SEED};
    int _movesLeft = 0;
    bool _skipPressed = false;
    bool _finished = false;
    std::optional<ScopedInputLock> _inputLock;
    quill::Subscription _skipSubscription;
    bool _boardStatic = false;
    std::shared_ptr<bool> _makingBombs = std::make_shared<bool>(false);
};

} // namespace quillmoor
