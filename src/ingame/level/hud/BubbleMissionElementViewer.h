#pragma once

#include "core/BoardElementsSpritesProvider.h"
#include "core/LevelData.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ingame/level/missions/IMissionDataProvider.h"

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace quillmoor {

/// One slot of the mission panel: the picture of what a mission element asks for, and the amount
/// still to reach, or a tick once the element is done.
class BubbleMissionElementViewer final : public quill::Component {
public:
    struct Props {
        std::string leftToExplodeText; // paths below the slot
        std::string missionItemImage;
        std::string missionCompletedSymbol;
        std::string activeContainer;
        std::string inactiveContainer;
        std::string numberPunchClip;  // played on the number's node when the number changes
        std::string completedPopClip; // played on the tick's node when it appears
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (leftToExplodeText, missionItemImage, missionCompletedSymbol, activeContainer,
                          inactiveContainer, numberPunchClip, completedPopClip),
                         (), ())

    BubbleMissionElementViewer(quill::Node& node, quill::Injector& in)
        : Component(node), _missionData(in), _sprites(in) {}
    void Configure(const Props& props) { _props = props; }

    /// Takes the element that slot `missionIndex` shows, sets its picture and shows its amount.
    void Init(const MissionElementData& data, int missionIndex);
    /// Shows the element's current remaining amount, or the tick when nothing remains.
    void UpdateView();
    /// Shows the slot's active look, or its empty one.
    void ShowActive(bool active);

    /// Where flights to this slot land: its picture, in world space.
    glm::vec2 A2BTargetPosition() const;
    /// The number as shown; null when the slot has no number.
    const quill::Label* LeftToExplodeText() const;

    bool HasInitialized = false;

protected:
    void Awake() override { EnsureParts(); }

private:
    /// Slots that stay hidden never wake, yet the panel sets them up; so the parts are found on first use.
    void EnsureParts() const;

    quill::Injected<IMissionDataProvider> _missionData;
    quill::Injected<BoardElementsSpritesProvider> _sprites;
    Props _props;
    MissionElementData _data;
    int _missionIndex = 0;
    std::optional<int> _shownRemaining;

    mutable bool _partsResolved = false;
    mutable quill::ComponentRef<quill::Label> _leftToExplodeText;
    mutable quill::ComponentRef<quill::UiImage> _missionItemImage;
    mutable quill::NodeRef _missionCompletedSymbol;
    mutable quill::NodeRef _activeContainer;
    mutable quill::NodeRef _inactiveContainer;
};

} // namespace quillmoor
