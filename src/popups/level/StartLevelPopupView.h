#pragma once

#include "core/BoardElementsSpritesProvider.h"
#include "core/LevelData.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <chrono>
#include <string>
#include <vector>

namespace quillmoor {

/// Opens the start-level popup for one level.
class StartLevelPopupData final : public IPopupData {
public:
    explicit StartLevelPopupData(quillmoor::LevelData levelData) : LevelData(std::move(levelData)) {}
    quillmoor::PopupType PopupType() const override { return PopupType::StartLevelPopup; }

    const quillmoor::LevelData LevelData;
};

/// What the start-level popup's buttons do; the main screen and the level each supply one.
class StartLevelPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, StartLevelPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::StartLevelPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnStartClick() = 0;
    virtual void OnExitClick() = 0;
    virtual void OnRefillLivesClick() = 0;
};

/// One bubbles mission of the start popup: what to explode or collect, and how many.
class StartLevelPopupBubblesMissionView final : public quill::Component {
public:
    struct Props {
        std::string image = "Image";        // path below the view
        std::string amountLabel = "Amount"; // path below the view
    };
    BOOST_DESCRIBE_CLASS(Props, (), (image, amountLabel), (), ())

    StartLevelPopupBubblesMissionView(quill::Node& node, quill::Injector& in)
        : Component(node), _sprites(in) {}
    void Configure(const Props& props) { _props = props; }

    /// Shows the mission, or hides the view when there is none.
    void Init(const MissionElementData* element);

protected:
    void Awake() override;

private:
    quill::Injected<BoardElementsSpritesProvider> _sprites;
    Props _props;
    quill::ComponentRef<quill::UiImage> _image;
    quill::ComponentRef<quill::Label> _amountLabel;
};

/// The popup before a level: its number in the colour of its difficulty, its missions, and either the
/// start button or, without lives, the wait for the next life and the offer to refill them.
class StartLevelPopupView final
    : public QuillmoorPopupPopupViewBase<StartLevelPopupData, StartLevelPopupListenerBase> {
public:
    /// How often the lives part follows the clock, in seconds of real time.
    static constexpr float REFRESH_VIEW_EACH_SECS = 1.0f;

    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string normalLevelLabel = "Header/Title";
        std::string hardLevelLabel = "HardHeader/Title";
        std::string extremeLevelLabel = "ExtremeHeader/Title";
        std::string normalLabelBackground = "Header";
        std::string hardLabelBackground = "HardHeader";
        std::string extremeLabelBackground = "ExtremeHeader";
        std::string bubblesMissionContainer = "Missions/Bubbles";
        std::vector<std::string> bubblesMissions{"Missions/Bubbles/Mission1", "Missions/Bubbles/Mission2",
                                                 "Missions/Bubbles/Mission3"};
        std::string pointsMissionContainer = "Missions/Points";
        std::string pointsAmountLabel = "Missions/Points/Amount";
        std::string normalLifeContainer = "Lives/Normal";
        std::string outOfLifeContainer = "Lives/OutOfLife";
        std::string timeToNextLifeLabel = "Lives/OutOfLife/NextLife";
        std::string refillPriceLabel = "Lives/OutOfLife/RefillButton/Price";
        std::string startButton = "Lives/Normal/StartButton";
        std::string refillLivesButton = "Lives/OutOfLife/RefillButton";
        std::vector<std::string> exitButtons{"CloseButton"};
        std::string xObject = "CloseButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (normalLevelLabel, hardLevelLabel, extremeLevelLabel, normalLabelBackground,
                          hardLabelBackground, extremeLabelBackground, bubblesMissionContainer,
                          bubblesMissions, pointsMissionContainer, pointsAmountLabel, normalLifeContainer,
                          outOfLifeContainer, timeToNextLifeLabel, refillPriceLabel, startButton,
                          refillLivesButton, exitButtons, xObject),
                         (), ())

    StartLevelPopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _life(in), _coinsStore(in), _progression(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::StartLevelPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    void InitMissions(const LevelData& level);
    /// The lives part as the clock stands now.
    void RefreshLives();
    static quill::Task<> RefreshLivesEverySecond(StartLevelPopupView* self);

    quill::Injected<LifeUserState> _life;
    quill::Injected<ICoinsStoreService> _coinsStore;
    quill::Injected<ProgressionUserState> _progression;
    Props _props;
    quill::ComponentRef<quill::Label> _normalLevelLabel;
    quill::ComponentRef<quill::Label> _hardLevelLabel;
    quill::ComponentRef<quill::Label> _extremeLevelLabel;
    quill::NodeRef _normalLabelBackground;
    quill::NodeRef _hardLabelBackground;
    quill::NodeRef _extremeLabelBackground;
    quill::NodeRef _bubblesMissionContainer;
    std::vector<quill::ComponentRef<StartLevelPopupBubblesMissionView>> _bubblesMissions;
    quill::NodeRef _pointsMissionContainer;
    quill::ComponentRef<quill::Label> _pointsAmountLabel;
    quill::NodeRef _normalLifeContainer;
    quill::NodeRef _outOfLifeContainer;
    quill::ComponentRef<quill::Label> _timeToNextLifeLabel;
    quill::ComponentRef<quill::Label> _refillPriceLabel;
    quill::ComponentRef<quill::Button> _startButton;
    quill::ComponentRef<quill::Button> _refillLivesButton;
    std::vector<quill::ComponentRef<quill::Button>> _exitButtons;
    quill::NodeRef _xObject;
    bool _refreshing = false;
};

} // namespace quillmoor
