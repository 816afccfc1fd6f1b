#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ingame/level/hud/BubbleMissionElementViewer.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/level/missions/IMissionDataProvider.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// The mission panel of the in-game screen: a slot per mission element, or one explode-any counter.
/// It is where the flights from the board land, and it shows the numbers they bring.
class MissionPanelView final : public quill::Component, public IMissionPanelView {
public:
    struct Props {
        std::string explodeColorMissionContainer; // paths below the panel
        std::vector<std::string> explodeColorMissionElementsViews;
        std::string missionPanelPosition;
        std::string pcPanelRect;
        std::string explodeAnyMissionContainer;
        std::string explodeAnyMissionA2BTarget;
        std::string missionPanelRect;
        std::string missionTutorialTooltipPosition;
        std::string explodeAnyRemainingText;
        std::string numberPunchClip; // played on the explode-any number's node when it changes
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (explodeColorMissionContainer, explodeColorMissionElementsViews,
                          missionPanelPosition, pcPanelRect, explodeAnyMissionContainer,
                          explodeAnyMissionA2BTarget, missionPanelRect, missionTutorialTooltipPosition,
                          explodeAnyRemainingText, numberPunchClip),
                         (), ())

    MissionPanelView(quill::Node& node, quill::Injector& in) : Component(node), _missionData(in) {}
    void Configure(const Props& props) { _props = props; }

    glm::vec2 MissionTutorialTooltipPosition() const override;
    void Init(const LevelMissionData& levelMission) override;
    void UpdateAllMissionsVisualProgress() override;
    void UpdateMissionVisualProgress(int missionIndex) override;
    glm::vec2 GetMissionA2BTargetPosition(int missionIndex) const override;
    int GetShownRemainingForMission(int missionIndex) const override;
    bool GetIsMissionShownAsCompleted(int missionIndex) const override;
    glm::vec2 GetMissionPanelPosition() const override;
    RectCorners GetMissionRectCorners() const override;
    RectCorners GetPcAvatarRectCorners() const override;

    std::size_t SlotCount() const;

protected:
    void Awake() override { EnsureParts(); }

private:
    /// The level is set up before the panel may have woken, so the parts are found on first use.
    void EnsureParts() const;
    BubbleMissionElementViewer* Slot(int index) const;
    /// Stands the slots in use side by side in the middle of the row of slots and hides the others, so
    /// that a level with fewer goals than slots shows no empty one.
    void CentreSlotsInUse();
    int MissionElementsCount() const { return static_cast<int>(_levelMission.missionElements.size()); }

    quill::Injected<IMissionDataProvider> _missionData;
    Props _props;
    bool _isExplodeAnyMission = false;
    LevelMissionData _levelMission;

    mutable bool _partsResolved = false;
    mutable quill::NodeRef _explodeColorMissionContainer;
    mutable std::vector<quill::ComponentRef<BubbleMissionElementViewer>> _explodeColorMissionElementsViews;
    mutable std::vector<glm::vec2> _slotHomes; // each slot's place as the panel was drawn
    mutable quill::NodeRef _missionPanelPosition;
    mutable quill::ComponentRef<quill::RectTransform> _pcPanelRect;
    mutable quill::NodeRef _explodeAnyMissionContainer;
    mutable quill::NodeRef _explodeAnyMissionA2BTarget;
    mutable quill::ComponentRef<quill::RectTransform> _missionPanelRect;
    mutable quill::NodeRef _missionTutorialTooltipPosition;
    mutable quill::ComponentRef<quill::Label> _explodeAnyRemainingText;
};

} // namespace quillmoor
