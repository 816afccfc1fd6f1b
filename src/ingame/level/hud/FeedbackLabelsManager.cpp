/*
 * Counts explosion events and turns the total into a short praise when asked. Awake finds the
 * label and the animated object, and Start subscribes the counter to the explosions service.
 * ShowFeedback maps the running total to a label, shows it and schedules its hiding. It reads the
 * total without clearing it, so ResetExplosionsCounter has to come between moves or their
 * explosions add up.
 */
#include "ingame/level/hud/FeedbackLabelsManager.h"

#include "engine/tasks/Waits.h"
#include "ingame/level/hud/HudParts.h"

#include <boost/describe/enum_to_string.hpp>
#include <cctype>

namespace quillmoor {

namespace {
constexpr std::string_view VIEW_NAME = "FeedbackLabelsManager";
}

FeedbackLabelType FeedbackLabelsManager::LabelTypeFor(int explodedGroups) {
    // Open-ended at the top: 9 groups are still AMAZING, while 3 or fewer fall through to NONE.
    if (explodedGroups >= AMAZING_GROUPS) {
        return FeedbackLabelType::AMAZING;
    }
    if (explodedGroups == GREAT_GROUPS) {
        return FeedbackLabelType::GREAT;
    }
    if (explodedGroups == NICE_GROUPS) {
        return FeedbackLabelType::NICE;
    }
    return FeedbackLabelType::NONE;
}

std::string FeedbackLabelsManager::LabelText(FeedbackLabelType type) {
    if (type == FeedbackLabelType::NONE) {
        return {};
    }
    std::string text = boost::describe::enum_to_string(type, "");
    // Starts at 1 to keep the capital: "GREAT" becomes "Great".
    for (std::size_t i = 1; i < text.size(); ++i) {
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return text;
}

void FeedbackLabelsManager::Awake() {
    _feedbackLabel = FindHudPart<quill::Label>(*this, VIEW_NAME, _props.feedbackLabel);
    if (const auto* rect = FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.feedbackAnimation)) {
        _feedbackAnimation = rect->GetNode();
    }
}

void FeedbackLabelsManager::Start() {
    // Adds one per event, however many board cells the event lists.
    _onMatchOrBombExploded = _explosions->OnMatchOrBombExploded().connect(
        [this](const std::vector<BoardIndex>&) { ++_explodedGroups; });
}

void FeedbackLabelsManager::ShowFeedback() {
    if (_inGameState->CurrentStateType() == InGameStateType::WIN_PARTY) {
        return;
    }
    const FeedbackLabelType type = LabelTypeFor(_explodedGroups);
    if (type == FeedbackLabelType::NONE) {
        return;
    }
    if (quill::Label* label = _feedbackLabel.Get()) {
        label->SetText(LabelText(type));
    }
    quill::Node* animation = _feedbackAnimation.Get();
    if (animation == nullptr) {
        return;
    }
    animation->SetActive(true);
    PlayHudClip(animation, _props.showClip);
    // Each showing hides the label on its own schedule; an earlier one is left to run.
    (void)Scope().Run(SwitchOffAfter(quill::NodeRef{animation}, ANIMATION_TIME_SECONDS));
}

quill::Task<> FeedbackLabelsManager::SwitchOffAfter(quill::NodeRef animation, float seconds) {
    co_await quill::DelaySeconds(seconds);
    // Looked up again after the wait, since the node may have gone in the meantime.
    if (quill::Node* node = animation.Get()) {
        node->SetActive(false);
    }
}

} // namespace quillmoor
