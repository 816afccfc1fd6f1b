#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "core/BoardElementsSpritesProvider.h"
#include "ingame/board/missionflights/IBoardToMissionA2BService.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/gifts/A2BViewSettings.h"

namespace quillmoor {

/// Starts the flights from the board to the mission panel: one per mission element type that an
/// exploded bubble counts for, and one for each collected leaf. Each flight refreshes its element's
/// shown number when it lands; the flights run in the in-game scene's scope and end with it.
class BoardToMissionA2BService final : public IBoardToMissionA2BService {
public:
    explicit BoardToMissionA2BService(quill::Injector& in)
        : _a2b(in), _levelData(in), _inGameState(in), _missionPanel(in), _a2bViewSettings(in), _sprites(in),
          _scope(in.Scope()) {}

    void PlayBubbleExplosionToMissionA2B(const BubbleStateData& bubble) override;
    void PlayLeafsCollectionToMissionA2B(glm::vec2 hoverCellPosition) override;

    /// Whether an exploded bubble counts for a mission element; leafs count for none of the bubbles'
    /// elements.
    static bool CountsFor(const MissionElementData& element, const BubbleStateData& bubble);

private:
    void StartElementFlight(const BubbleStateData& bubble, MissionElementType type);
    void Fly(int missionIndex, glm::vec2 from, glm::vec2 size, const quill::Sprite* sprite);
    static quill::Task<> RefreshOnLanding(IMissionPanelView* panel, quill::TaskHandle<> flight,
                                          int missionIndex);

    quill::Injected<QoA2BService::IA2BService> _a2b;
    quill::Injected<ILevelDataProvider> _levelData;
    quill::Injected<IInGameStateProvider> _inGameState;
    quill::Injected<IMissionPanelView> _missionPanel;
    quill::Injected<A2BViewSettings> _a2bViewSettings;
    quill::Injected<BoardElementsSpritesProvider> _sprites;
    quill::TaskScope& _scope;
};

} // namespace quillmoor
