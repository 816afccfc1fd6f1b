/*
 * Fills the lost-level popup from its data: the title, one row per mission, and the offer to keep
 * playing for coins. Configure has to come before Awake, which resolves the configured paths into
 * references that the later steps read. InitializeView then tells the listener, sets the title,
 * checks the mission count, and hands over to InitMissions and InitOffer, which ends by fitting
 * the popup's height. Clicks go straight to the listener, so buying the moves or leaving the level
 * happens outside the view.
 */
#include "popups/level/LostLevelPopupView.h"

#include "engine/ui/RectTransform.h"
#include "popups/level/LevelPopupParts.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace quillmoor {

void LostLevelPopupMissionView::Awake() {
    _image = PartOf<quill::UiImage>(GetNode(), _props.image);
    _completedMark = GetNode().Find(_props.completedMark);
    _failedMark = GetNode().Find(_props.failedMark);
}

void LostLevelPopupMissionView::Init(const MissionElementData* element,
                                     const MissionElementStateData* state) {
    // A null element hides the whole row, so its picture and marks can be left as they were.
    GetNode().SetActive(element != nullptr);
    if (element == nullptr) {
        return;
    }
    quill::UiImage* image = _image.Get();
    if (image != nullptr) {
        // Switched on again first, because an EXPLODE_ANY mission hides the picture; a row reused
        // for another type would otherwise stay without one.
        image->GetNode().SetActive(true);
    }
    const quill::Sprite* sprite = nullptr;
    switch (element->type) {
    case MissionElementType::EXPLODE_COLOR:
        sprite = _sprites->GetBubbleSprite(BubbleType::NORMAL, element->color, BombType::NA);
        break;
    case MissionElementType::EXPLODE_KEY_BUBBLE:
        sprite = _sprites->GetBubbleSprite(BubbleType::KEY, BubbleColor::NA, BombType::NA);
        break;
    case MissionElementType::EXPLODE_ANY:
        if (image != nullptr) {
            image->GetNode().SetActive(false);
        }
        break;
    case MissionElementType::COLLECT_LEAFS:
        sprite = _sprites->LeafMissionItem();
        break;
    default:
        // An unknown type is only logged: the sprite stays null, the picture keeps what it showed,
        // and the marks below are still set.
        GetWorld().GetLog().Error("Not familiar with mission.type: {}", quill::EnumName(element->type));
        break;
    }
    if (image != nullptr && sprite != nullptr) {
        image->SetSprite(sprite->name);
    }
    // Less than zero counts as reached too: 0 or -2 remaining shows the completed mark, 3 shows
    // the failed one. A missing state counts as failed.
    const bool reached = state != nullptr && state->RemainingToComplete <= 0;
    ShowPart(_completedMark, reached);
    ShowPart(_failedMark, !reached);
}

void LostLevelPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void LostLevelPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _levelTitle = Part<quill::Label>(_props.levelTitle);
    _lostReasonTitle = Part<quill::Label>(_props.lostReasonTitle);
    // One entry is kept per path, in order, so an index here is also the mission's index, and the
    // size is the most missions the popup can show.
    for (const std::string& path : _props.missionViews) {
        _missionViews.push_back(Part<LostLevelPopupMissionView>(path));
    }
    _extraMovesTitle = PartNode(_props.extraMovesTitle);
    _extraMovesOffer = PartNode(_props.extraMovesOffer);
    _stuckBubbleOffer = PartNode(_props.stuckBubbleOffer);
    _xButton = Part<quill::Button>(_props.xButton);
    _keepPlayButton = Part<quill::Button>(_props.keepPlayButton);
    _keepPlayLabel = Part<quill::Label>(_props.keepPlayLabel);
}

void LostLevelPopupView::InitializeView() {
    if (LostLevelPopupListenerBase* listener = PopupListener()) {
        // Called before the mission check, so the listener hears of the opening even when the rest
        // is not filled in.
        listener->OnPopupOpen();
    }
    const LostLevelPopupData& data = *PopupData();
    if (quill::Label* title = _levelTitle.Get()) {
        title->SetText(LevelTitle(data.LevelData.levelNumber));
    }
    const std::size_t count = data.LevelData.mission.missionElements.size();
    // With the three default rows, 1 to 3 missions pass. For 0 or 4 the error is logged and the
    // rows, offer and height stay untouched.
    if (count == 0 || count > _missionViews.size()) {
        GetWorld().GetLog().Error("missionElements count is not valid: {}", count);
        return;
    }
    InitMissions(data);
    InitOffer(data.LostTrigger);
}

void LostLevelPopupView::InitMissions(const LostLevelPopupData& data) {
    const std::vector<MissionElementData>& elements = data.LevelData.mission.missionElements;
    // Runs over the rows, not the missions, so that spare rows are hidden: with two missions and
    // three rows, the third gets a null element.
    for (std::size_t i = 0; i < _missionViews.size(); ++i) {
        LostLevelPopupMissionView* view = _missionViews[i].Get();
        if (view == nullptr) {
            continue;
        }
        const bool hasElement = i < elements.size();
        const bool hasState = i < data.MissionElementsState.size();
        view->Init(hasElement ? &elements[i] : nullptr, hasState ? &data.MissionElementsState[i] : nullptr);
    }
}

void LostLevelPopupView::InitOffer(LostTrigger trigger) {
    int price = 0;
    switch (trigger) {
    case LostTrigger::NO_MOVES:
        if (quill::Label* reason = _lostReasonTitle.Get()) {
            reason->SetText("No more moves");
        }
        price = _coinsStore->GetPrice(GameCoinsPurchaseType::EXTRA_MOVES);
        break;
    case LostTrigger::STUCK_BUBBLE:
        if (quill::Label* reason = _lostReasonTitle.Get()) {
            reason->SetText("A Bubble Got Stuck");
        }
        price = _coinsStore->GetPrice(GameCoinsPurchaseType::EXPLODE_STUCK_BUBBLE);
        break;
    default:
        // An unknown trigger has neither a reason nor a price, so it throws before any part of the
        // offer is changed.
        throw std::invalid_argument("Not familiar with LostTrigger: " + quill::EnumName(trigger));
    }
    const std::vector<TutorialType>& finished = _tutorials->FinishedTutorials;
    // The offer waits until the player has learnt how levels follow each other.
    const bool offered =
        std::find(finished.begin(), finished.end(), TutorialType::NEXT_LEVEL) != finished.end();
    // The button and the pictures follow the same flag; before the NEXT_LEVEL tutorial is finished
    // they are all hidden, while the reason text still shows.
    if (quill::Button* keepPlay = _keepPlayButton.Get()) {
        keepPlay->GetNode().SetActive(offered);
    }
    ShowPart(_extraMovesTitle, offered && trigger == LostTrigger::NO_MOVES);
    ShowPart(_extraMovesOffer, offered && trigger == LostTrigger::NO_MOVES);
    ShowPart(_stuckBubbleOffer, offered && trigger == LostTrigger::STUCK_BUBBLE);
    if (quill::Label* label = _keepPlayLabel.Get()) {
        // A price of 90 gives "Keep Playing 90". The text is set even when the button is hidden.
        label->SetText(fmt::format(fmt::runtime(KEEP_PLAY_BUTTON_TEXT_FORMAT), price));
    }
    FitHeight(offered);
}

void LostLevelPopupView::FitHeight(bool offered) {
    auto* rect = GetNode().GetComponent<quill::RectTransform>();
    if (rect == nullptr || _props.heightWithoutOffer <= 0.0f) {
        return;
    }
    // The authored height is remembered once, before the first overwrite. With 900 authored and
    // 600 configured, a popup without an offer shrinks to 600, and a later one with an offer gets
    // 900 back instead of reading 600 as its own.
    if (!_authoredHeight) {
        _authoredHeight = rect->SizeDelta().y;
    }
    rect->SetSizeDelta({rect->SizeDelta().x, offered ? *_authoredHeight : _props.heightWithoutOffer});
}

void LostLevelPopupView::RegisterListenerMethods() {
    AddClickHandler(_xButton, [](LostLevelPopupListenerBase& listener) { listener.OnExitClick(); });
    AddClickHandler(_keepPlayButton,
                    [](LostLevelPopupListenerBase& listener) { listener.OnKeepPLayClick(); });
}

} // namespace quillmoor
