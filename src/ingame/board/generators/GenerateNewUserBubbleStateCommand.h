/*
 * Delivers the setup record of one shooter bubble as an awaitable command, with the colour chosen
 * by a weighted draw. The entry point and the draw are both tasks, so the colour is ready only
 * once they have been awaited. Board, level, mission, shooter and tutorial data all come in
 * through injected interfaces, and the helpers that add weights write into one table that is
 * passed to them by reference.
 */
#pragma once

#include "QoServices/QoCore/WeightedDictionary.h"
#include "commands/CommandAsync.h"
#include "core/BubbleSetupData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/generators/BubblesGenerateSettings.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/missions/IMissionDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/UserShooterDataService.h"
#include "tutorials/framework/TutorialDataService.h"

#include <vector>

namespace quillmoor {

/// Draws the colour of the next shooter bubble: weighted toward colours that can match at a reachable
/// cell, colours the missions still need and the colours around key bubbles; away from the loaded
/// colour; never a colour handed twice in a row already.
class GenerateNewUserBubbleStateCommand final
    : public Commands::CommandAsyncWithResult<BubbleSetupData, GenerateNewUserBubbleStateCommand> {
public:
    // C++ initialises the fields in the order of their declaration, whatever the order of this
    // list. The two agree, so a new dependency belongs at the same place in both.
    explicit GenerateNewUserBubbleStateCommand(quill::Injector& in)
        : CommandAsyncWithResult(in), _shooter(in), _shooterData(in), _shots(in), _cells(in), _level(in),
          _moves(in), _missions(in), _tutorials(in), _settings(in), _random(in), _log(in) {}

    quill::Task<BubbleSetupData> ExecuteAsync() override;

private:
    quill::Task<BubbleColor> DrawColor(const LevelMissionData& mission);
    float Progress(const LevelMissionData& mission) const;
    // The bounds are fractions but the result is a whole number, so nearby values of `progress`
    // can give the same factor.
    int Factor(float minimum, float maximum, float progress) const;
    std::vector<BubbleColor> OptionalColors() const;
    // The result comes back through `weights`, as with the two helpers below; colours compete in
    // one draw only if each helper gets the same table.
    void AddMatchWeights(BoardIndex target, const std::vector<BubbleColor>& optional,
                         WeightedDictionary<BubbleColor>& weights);
    void AddColorMissionWeight(BubbleColor color, float progress, const std::vector<BubbleColor>& optional,
                               WeightedDictionary<BubbleColor>& weights);
    void AddKeyWeights(float progress, const std::vector<BubbleColor>& optional,
                       WeightedDictionary<BubbleColor>& weights);

    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<IUserShooterDataProvider> _shooterData;
    quill::Injected<IShotCalculationService> _shots;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<IMovesCounter> _moves;
    quill::Injected<IMissionDataProvider> _missions;
    quill::Injected<ITutorialServiceDataProvider> _tutorials;
    quill::Injected<BubblesGenerateSettings> _settings;
    quill::Injected<quill::Random> _random;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
