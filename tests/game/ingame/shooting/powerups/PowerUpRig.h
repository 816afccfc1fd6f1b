#pragma once

#include "game/ingame/shooting/ShotBoard.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/explosions/ExplosionsFinder.h"
#include "ingame/shooting/powerups/ExplosionCandidateBubblesIndicationsService.h"
#include "ingame/shooting/powerups/PowerUpBubblesCalculationService.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {

/// Gives the bubbles of a shot board the kinds their rows name: `G P B Y V O` colours, `K` a key,
/// `1 2 3` the bombs (colourless, as the game makes them).
inline void PaintBubbles(ShotBoard& board, const std::vector<std::string>& rows) {
    const BoardIndex size = board.GridSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const char kind =
                rows[static_cast<std::size_t>(size.y - 1 - y)].at(static_cast<std::size_t>(x * 3 + 1));
            BubbleStateData* bubble = board.GetBubbleState({x, y});
            if (bubble == nullptr) {
                continue;
            }
            if (kind == 'K') {
                bubble->Type = BubbleType::KEY;
                bubble->Color = BubbleColor::NA;
            } else if (kind >= '1' && kind <= '3') {
                bubble->Type = BubbleType::BOMB;
                bubble->Color = BubbleColor::NA;
                bubble->BombType = static_cast<quillmoor::BombType>(kind - '1');
            } else {
                bubble->Color = static_cast<BubbleColor>(std::string{"GPBYVO"}.find(kind));
            }
        }
    }
}

/// The board's candidate looks as the cell views would show them: a look is on a bubble, never on an
/// empty cell, and remembers the power-up it was switched on for.
class RecordingCellsActions final : public ICellsActionsService {
public:
    explicit RecordingCellsActions(const ICellsDataProvider& cells) : _cells(cells) {}

    void DeactivateAllCandidateToExplodeBubblesIndication() override {
        marks.clear();
        ++deactivations;
    }
    void ToggleCandidateToExplodeBubbleIndication(BoardIndex index, bool shouldActivate,
                                                  PcType activePowerUp) override {
        if (_cells.GetBubbleState(index) == nullptr) {
            return;
        }
        std::erase_if(marks, [index](const auto& mark) { return mark.first == index; });
        if (shouldActivate) {
            marks.emplace_back(index, activePowerUp);
        }
        ++toggles;
    }
    /// The marked cells in cell scan order.
    std::vector<BoardIndex> Marked() const {
        std::vector<BoardIndex> cells;
        for (const auto& mark : marks) {
            cells.push_back(mark.first);
        }
        std::sort(cells.begin(), cells.end(),
                  [](BoardIndex a, BoardIndex b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }

    void AddBubble(BubbleViewBase&) override {}
    void Init(const LevelData&) override {}
    void ResetParams() override {}
    void RemoveBubble(BubbleViewBase&) override {}
    void SetGridDirty() override {}
    void MarkTarget(BubbleStateData&, BoardIndex) override {}
    void ReleaseTarget(BubbleStateData&, BoardIndex) override {}
    void UpdateBubblesIndexes() override {}
    void ActivateCellsMask(const std::function<bool(const InGameCellStateBase&)>&) override {}
    void DeactivateCellsMask() override {}

    std::vector<std::pair<BoardIndex, PcType>> marks;
    int deactivations = 0;
    int toggles = 0;

private:
    const ICellsDataProvider& _cells;
};

/// The real shot simulation, match finder, power-up reach and candidate marks over a shot board, the
/// shooter standing in its power-character cells, on a frame loop of the test's own.
class PowerUpRig {
public:
    explicit PowerUpRig(const std::vector<std::string>& rows) : board(rows), actions(board) {
        PaintBubbles(board, rows);
        loop.log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        container.BindInstance<ICellsDataProvider, IBoardCalculationsService>(board);
        container.BindInstance<IInGameStateProvider>(state);
        container.BindInstance<ICellsActionsService>(actions);
        container.BindInstance(loop.log);
        container.Bind<ShooterPositionService, IShooterPositionService>();
        container.Bind<ShotCalculationService, IShotCalculationService>();
        container.Bind<ExplosionsFinder, IExplosionsFinder>();
        container.Bind<PowerUpBubblesCalculationService, IPowerUpBubblesCalculationService>();
        container.Bind<ExplosionCandidateBubblesIndicationsService,
                       IExplosionCandidateBubblesIndicationsService>();
        container.BuildAndInitialize();
        container.Resolve<IShooterPositionService>().Init();
        container.Resolve<IShotCalculationService>().Init();
    }

    IPowerUpBubblesCalculationService& reach() {
        return container.Resolve<IPowerUpBubblesCalculationService>();
    }
    IExplosionCandidateBubblesIndicationsService& marksService() {
        return container.Resolve<IExplosionCandidateBubblesIndicationsService>();
    }
    glm::vec2 shooter() { return container.Resolve<IShooterPositionService>().ShooterPosition(); }

    /// Aims as the shooter does: from the shooter's position, with the line drawn to the stop point.
    void Aim(double degrees, const BubbleStateData& loaded) {
        const glm::vec3 direction{Towards(degrees), 0.0f};
        const CalculateShotTargetResults result =
            container.Resolve<IShotCalculationService>().CalculateShotTargets(
                direction, glm::vec3{shooter(), 0.0f}, loaded.ActivePowerUp);
        const glm::vec2 lastDot{result.FakeTargetPosition};
        marksService().DrawIndicationOnAiming(result, lastDot, &loaded, shooter(), direction);
    }

    quill::testkit::TaskTestLoop loop;
    std::vector<std::string> errors;
    ShotBoard board;
    FakeInGameState state;
    RecordingCellsActions actions;
    quill::Container container{loop.log, nullptr, "PowerUpBoard"};
};

/// A loaded shooter bubble: a normal one of a colour, or a power-up.
inline BubbleStateData Loaded(BubbleColor color, PcType powerUp = PcType::NONE) {
    BubbleStateData bubble;
    bubble.Color = color;
    bubble.ActivePowerUp = powerUp;
    return bubble;
}

} // namespace quillmoor::testing
