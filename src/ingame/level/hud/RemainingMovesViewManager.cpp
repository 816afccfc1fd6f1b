/*
 * Shows the moves left, or an infinity icon in its place. Start picks between the two once, after
 * Awake has found the parts, and then fills in the number. Both ways of setting the number go
 * through ShowCount, which plays the punch clip on a change. In a level without a limit both do
 * nothing.
 */
#include "ingame/level/hud/RemainingMovesViewManager.h"

#include "ingame/level/hud/HudParts.h"

namespace quillmoor {

namespace {
constexpr std::string_view VIEW_NAME = "RemainingMovesViewManager";
}

void RemainingMovesViewManager::Awake() {
    _remainingMovesText = FindHudPart<quill::Label>(*this, VIEW_NAME, _props.remainingMovesText);
    _movesContainer = FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.movesContainer);
    if (const auto* rect =
            FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.movesTutorialTooltipPosition)) {
        _movesTutorialTooltipPosition = rect->GetNode();
    }
    if (const auto* rect = FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.infinityMovesIcon)) {
        _infinityMovesIcon = rect->GetNode();
    }
}

void RemainingMovesViewManager::Start() {
    const bool infinite = _movesCounter->HasInfinityMoves();
    if (quill::Node* icon = _infinityMovesIcon.Get()) {
        // The icon and the number are switched in opposition, so only one of them is active.
        icon->SetActive(infinite);
    }
    if (quill::Label* text = _remainingMovesText.Get()) {
        text->GetNode().SetActive(!infinite);
    }
    UpdateRemainingMovesCount();
}

void RemainingMovesViewManager::UpdateRemainingMovesCount() {
    if (!_movesCounter->HasInfinityMoves()) {
        ShowCount(_movesCounter->RemainingMovesCount());
    }
}

// Shows the given number without telling the moves counter, so the next UpdateRemainingMovesCount
// replaces it with the real one.
void RemainingMovesViewManager::ForceSetRemainingMovesCount(int count) {
    if (!_movesCounter->HasInfinityMoves()) {
        ShowCount(count);
    }
}

void RemainingMovesViewManager::ShowCount(int count) {
    quill::Label* text = _remainingMovesText.Get();
    if (text == nullptr) {
        return;
    }
    const std::string shown = std::to_string(count);
    // An unchanged number returns early, so repeated updates don't replay the clip.
    if (text->Text() == shown) {
        return;
    }
    text->SetText(shown);
    PlayHudClip(&text->GetNode(), _props.numberPunchClip);
}

glm::vec2 RemainingMovesViewManager::MovesTutorialTooltipPosition() const {
    // Gives the origin when the node wasn't found.
    const quill::Node* node = _movesTutorialTooltipPosition.Get();
    return node != nullptr ? glm::vec2{node->WorldPosition()} : glm::vec2{0.0f};
}

glm::vec2 RemainingMovesViewManager::MovesToBombA2BStartPosition() const {
    const quill::RectTransform* rect = _movesContainer.Get();
    return rect != nullptr ? glm::vec2{rect->GetNode().WorldPosition()} : glm::vec2{0.0f};
}

RectCorners RemainingMovesViewManager::GetMissionRectCorners() const {
    // Stays all zero when the container is missing.
    RectCorners corners{};
    if (const quill::RectTransform* rect = _movesContainer.Get()) {
        rect->GetWorldCorners(corners);
    }
    return corners;
}

} // namespace quillmoor
