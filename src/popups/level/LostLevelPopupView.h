#pragma once

#include "core/BoardElementsSpritesProvider.h"
#include "core/LevelData.h"
#include "core/LostTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor {

/// How far one mission element had come when the level was lost.
struct MissionElementStateData {
    /// The element's place in the level's mission list.
    std::int32_t MissionElementIndex = 0;
    /// 0 or less once the element was reached.
    std::int32_t RemainingToComplete = 0;
};

/// Opens the lost-level popup: why the level was lost, the level, and each mission's state.
class LostLevelPopupData final : public IPopupData {
public:
    LostLevelPopupData(quillmoor::LostTrigger lostTrigger, quillmoor::LevelData levelData,
                       std::vector<MissionElementStateData> missionElementsState)
        : LostTrigger(lostTrigger), LevelData(std::move(levelData)),
          MissionElementsState(std::move(missionElementsState)) {}
    quillmoor::PopupType PopupType() const override { return PopupType::LostLevelPopup; }

    const quillmoor::LostTrigger LostTrigger;
    const quillmoor::LevelData LevelData;
    /// One entry per mission element, in mission order.
    const std::vector<MissionElementStateData> MissionElementsState;
};

/// What the lost-level popup's buttons do; the level supplies it.
class LostLevelPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, LostLevelPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::LostLevelPopup; }
    virtual void OnExitClick() = 0;
    virtual void OnPopupOpen() = 0;
    virtual void OnKeepPLayClick() = 0;
};

/// One mission of the lost popup, marked reached or failed.
class LostLevelPopupMissionView final : public quill::Component {
public:
    struct Props {
        std::string image = "Image";             // path below the view
        std::string completedMark = "Completed"; // path below the view
        std::string failedMark = "Failed";       // path below the view
    };
    BOOST_DESCRIBE_CLASS(Props, (), (image, completedMark, failedMark), (), ())

    LostLevelPopupMissionView(quill::Node& node, quill::Injector& in) : Component(node), _sprites(in) {}
    void Configure(const Props& props) { _props = props; }

    /// Shows the mission and its mark, or hides the view when there is none.
    void Init(const MissionElementData* element, const MissionElementStateData* state);

protected:
    void Awake() override;

private:
    quill::Injected<BoardElementsSpritesProvider> _sprites;
    Props _props;
    quill::ComponentRef<quill::UiImage> _image;
    quill::NodeRef _completedMark;
    quill::NodeRef _failedMark;
};

/// The popup of a lost level: why it was lost, which missions were reached, and an offer to keep
/// playing for coins: five more moves when they ran out, or the stuck bubble blown away.
class LostLevelPopupView final
    : public QuillmoorPopupPopupViewBase<LostLevelPopupData, LostLevelPopupListenerBase> {
public:
    static constexpr const char* KEEP_PLAY_BUTTON_TEXT_FORMAT = "Keep Playing {0}";

    /// Paths below the view. The two offer pictures are optional: each shows with its own offer.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string levelTitle = "Header/Title";
        std::string lostReasonTitle = "Reason";
        std::vector<std::string> missionViews{"Missions/Mission1", "Missions/Mission2", "Missions/Mission3"};
        std::string extraMovesTitle = "Offer/ExtraMovesTitle";
        std::string extraMovesOffer = "Offer/ExtraMoves";
        std::string stuckBubbleOffer = "Offer/StuckBubble";
        std::string xButton = "CloseButton";
        std::string keepPlayButton = "KeepPlayButton";
        std::string keepPlayLabel = "KeepPlayButton/Label";
        // The popup's height in canvas units when no offer shows, so that no empty half remains; 0 keeps
        // the authored height.
        float heightWithoutOffer = 0.0f;
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (levelTitle, lostReasonTitle, missionViews, extraMovesTitle, extraMovesOffer,
                          stuckBubbleOffer, xButton, keepPlayButton, keepPlayLabel, heightWithoutOffer),
                         (), ())

    LostLevelPopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _tutorials(in), _coinsStore(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::LostLevelPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    void InitMissions(const LostLevelPopupData& data);
    void InitOffer(LostTrigger trigger);
    void FitHeight(bool offered);

    quill::Injected<TutorialUserState> _tutorials;
    quill::Injected<ICoinsStoreService> _coinsStore;
    Props _props;
    quill::ComponentRef<quill::Label> _levelTitle;
    quill::ComponentRef<quill::Label> _lostReasonTitle;
    std::vector<quill::ComponentRef<LostLevelPopupMissionView>> _missionViews;
    quill::NodeRef _extraMovesTitle;
    quill::NodeRef _extraMovesOffer;
    quill::NodeRef _stuckBubbleOffer;
    quill::ComponentRef<quill::Button> _xButton;
    quill::ComponentRef<quill::Button> _keepPlayButton;
    quill::ComponentRef<quill::Label> _keepPlayLabel;
    std::optional<float> _authoredHeight;
};

} // namespace quillmoor
