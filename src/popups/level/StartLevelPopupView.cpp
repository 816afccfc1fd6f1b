/*
 * Fills the start-level popup from the level's data and keeps its lives section current. Awake
 * resolves the configured paths to references; InitializeView then picks the header for the
 * difficulty, passes the missions to InitMissions and starts a loop that calls RefreshLives. A
 * points mission uses a single label, while other missions are spread in order over the child
 * mission views. Clicks are forwarded to the popup's listener.
 */
#include "popups/level/StartLevelPopupView.h"

#include "engine/tasks/Waits.h"
#include "popups/level/LevelPopupParts.h"

#include <algorithm>

#include <fmt/format.h>

namespace quillmoor {

void StartLevelPopupBubblesMissionView::Awake() {
    _image = PartOf<quill::UiImage>(GetNode(), _props.image);
    _amountLabel = PartOf<quill::Label>(GetNode(), _props.amountLabel);
}

// The node is switched on every call, so a view hidden for lack of a mission comes back when a
// later call passes an element.
void StartLevelPopupBubblesMissionView::Init(const MissionElementData* element) {
    GetNode().SetActive(element != nullptr);
    if (element == nullptr) {
        return;
    }
    if (quill::Label* label = _amountLabel.Get()) {
        label->SetText(std::to_string(element->amount));
    }
    const quill::Sprite* sprite = nullptr;
    switch (element->type) {
    case MissionElementType::COLLECT_LEAFS:
        sprite = _sprites->LeafMissionItem();
        break;
    case MissionElementType::EXPLODE_KEY_BUBBLE:
        sprite = _sprites->GetBubbleSprite(BubbleType::KEY, BubbleColor::NA, BombType::NA);
        break;
    case MissionElementType::EXPLODE_COLOR:
        sprite = _sprites->GetBubbleSprite(BubbleType::NORMAL, element->color, BombType::NA);
        break;
    // EXPLODE_ANY would also land here; InitMissions keeps it away by showing such levels as a
    // points mission.
    default:
        throw std::invalid_argument("Not familiar with mission.type: " + quill::EnumName(element->type));
    }
    if (quill::UiImage* image = _image.Get(); image != nullptr && sprite != nullptr) {
        image->SetSprite(sprite->name);
    }
}

// Awake reads the paths from _props, so this has to run first; otherwise the defaults in Props are
// resolved.
void StartLevelPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void StartLevelPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _normalLevelLabel = Part<quill::Label>(_props.normalLevelLabel);
    _hardLevelLabel = Part<quill::Label>(_props.hardLevelLabel);
    _extremeLevelLabel = Part<quill::Label>(_props.extremeLevelLabel);
    _normalLabelBackground = PartNode(_props.normalLabelBackground);
    _hardLabelBackground = PartNode(_props.hardLabelBackground);
    _extremeLabelBackground = PartNode(_props.extremeLabelBackground);
    _bubblesMissionContainer = PartNode(_props.bubblesMissionContainer);
    // The order of the paths is the order in which missions are shown, and their number is the
    // most elements InitMissions accepts.
    for (const std::string& path : _props.bubblesMissions) {
        _bubblesMissions.push_back(Part<StartLevelPopupBubblesMissionView>(path));
    }
    _pointsMissionContainer = PartNode(_props.pointsMissionContainer);
    _pointsAmountLabel = Part<quill::Label>(_props.pointsAmountLabel);
    _normalLifeContainer = PartNode(_props.normalLifeContainer);
    _outOfLifeContainer = PartNode(_props.outOfLifeContainer);
    _timeToNextLifeLabel = Part<quill::Label>(_props.timeToNextLifeLabel);
    _refillPriceLabel = Part<quill::Label>(_props.refillPriceLabel);
    _startButton = Part<quill::Button>(_props.startButton);
    _refillLivesButton = Part<quill::Button>(_props.refillLivesButton);
    for (const std::string& path : _props.exitButtons) {
        _exitButtons.push_back(Part<quill::Button>(path));
    }
    _xObject = PartNode(_props.xObject);
}

void StartLevelPopupView::InitializeView() {
    if (StartLevelPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
    const LevelData& level = PopupData()->LevelData;
    const bool hard = level.difficulty == LevelDifficultyType::HIGH;
    const bool extreme = level.difficulty == LevelDifficultyType::EXTREME;
    // Any difficulty other than HIGH and EXTREME uses the normal header. Only the chosen label
    // gets the title, since the other two backgrounds are hidden below.
    const quill::ComponentRef<quill::Label>& label = hard      ? _hardLevelLabel
                                                     : extreme ? _extremeLevelLabel
                                                               : _normalLevelLabel;
    ShowPart(_normalLabelBackground, !hard && !extreme);
    ShowPart(_hardLabelBackground, hard);
    ShowPart(_extremeLabelBackground, extreme);
    if (quill::Label* title = label.Get()) {
        title->SetText(LevelTitle(level.levelNumber));
    }
    InitMissions(level);
    // Depends on the player's progress, not on the level shown: hidden at level number 1, visible
    // from 2 on.
    ShowPart(_xObject, _progression->LevelNumber > 1);
    // Keeps a repeated InitializeView from starting a second loop on the same view.
    if (!_refreshing) {
        _refreshing = true;
        Scope().Run(RefreshLivesEverySecond(this));
    }
}

void StartLevelPopupView::InitMissions(const LevelData& level) {
    const std::vector<MissionElementData>& elements = level.mission.missionElements;
    // With the three default paths, one to three elements pass; zero or four are logged and both
    // containers stay as they were. The check also makes front() below valid.
    if (elements.empty() || elements.size() > _bubblesMissions.size()) {
        GetWorld().GetLog().Error("missionElements count is not valid: {}", elements.size());
        return;
    }
    const bool points = std::any_of(elements.begin(), elements.end(), [](const MissionElementData& element) {
        return element.type == MissionElementType::EXPLODE_ANY;
    });
    if (points) {
        if (elements.size() != 1) {
            GetWorld().GetLog().Error("missionElements count is not valid: {}", elements.size());
        }
        ShowPart(_pointsMissionContainer, true);
        ShowPart(_bubblesMissionContainer, false);
        if (quill::Label* amount = _pointsAmountLabel.Get()) {
            amount->SetText(std::to_string(elements.front().amount));
        }
        return;
    }
    ShowPart(_pointsMissionContainer, false);
    ShowPart(_bubblesMissionContainer, true);
    // Runs over the views rather than the elements, so spare views get null and hide: two elements
    // leave the third view hidden.
    for (std::size_t i = 0; i < _bubblesMissions.size(); ++i) {
        if (StartLevelPopupBubblesMissionView* view = _bubblesMissions[i].Get()) {
            view->Init(i < elements.size() ? &elements[i] : nullptr);
        }
    }
}

void StartLevelPopupView::RefreshLives() {
    const int lives = _life->GetCurrentUserLifeGamesCount();
    ShowPart(_outOfLifeContainer, lives <= 0);
    ShowPart(_normalLifeContainer, lives > 0);
    if (quill::Label* price = _refillPriceLabel.Get()) {
        price->SetText(std::to_string(_coinsStore->GetPrice(GameCoinsPurchaseType::FULL_LIVES)));
    }
    if (quill::Label* time = _timeToNextLifeLabel.Get()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::seconds>(_life->GetTimeUntilNextLife()).count();
        // With 125 seconds left, 125 / 60 % 60 gives 2 and 125 % 60 gives 5, shown as 02:05.
        time->SetText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
    }
}

quill::Task<> StartLevelPopupView::RefreshLivesEverySecond(StartLevelPopupView* self) {
    // Runs in the view's scope, so it ends with the view.
    while (true) {
        // Refreshing before the wait fills the lives part on the loop's first turn, not one
        // interval later.
        self->RefreshLives();
        co_await quill::DelayRealtime(std::chrono::duration<float>(REFRESH_VIEW_EACH_SECS));
    }
}

void StartLevelPopupView::RegisterListenerMethods() {
    AddClickHandler(_startButton, [](StartLevelPopupListenerBase& listener) { listener.OnStartClick(); });
    for (const auto& exit : _exitButtons) {
        AddClickHandler(exit, [](StartLevelPopupListenerBase& listener) { listener.OnExitClick(); });
    }
    AddClickHandler(_refillLivesButton, [this](StartLevelPopupListenerBase& listener) {
        listener.OnRefillLivesClick();
        // Shows the outcome of the click at once instead of at the loop's next turn.
        RefreshLives();
    });
}

} // namespace quillmoor
