/*
 * Shows one mission element by looking up its remaining amount and switching between a number and
 * a tick. Init stores the element and its index, picks the picture and draws once; later
 * UpdateView calls read the amount afresh. The amount last shown is kept so that the clips play on
 * a change and not on every refresh. Public methods that use the parts resolve them first, so they
 * work before Awake.
 */
#include "ingame/level/hud/BubbleMissionElementViewer.h"

#include "ingame/level/hud/HudParts.h"

namespace quillmoor {

namespace {
constexpr std::string_view VIEW_NAME = "BubbleMissionElementViewer";

// Passes a missing component on as a null node, which the users of these parts test for.
quill::Node* NodeOf(const quill::Component* component) {
    return component != nullptr ? &component->GetNode() : nullptr;
}
} // namespace

void BubbleMissionElementViewer::EnsureParts() const {
    if (_partsResolved) {
        return;
    }
    // Set before the lookups, so they run once per slot and a part that was not found is not
    // searched for again.
    _partsResolved = true;
    _leftToExplodeText = FindHudPart<quill::Label>(*this, VIEW_NAME, _props.leftToExplodeText);
    _missionItemImage = FindHudPart<quill::UiImage>(*this, VIEW_NAME, _props.missionItemImage);
    _missionCompletedSymbol =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.missionCompletedSymbol));
    _activeContainer = NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.activeContainer));
    _inactiveContainer =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.inactiveContainer));
}

void BubbleMissionElementViewer::Init(const MissionElementData& data, int missionIndex) {
    EnsureParts();
    _data = data;
    _missionIndex = missionIndex;
    if (quill::UiImage* image = _missionItemImage.Get()) {
        const quill::Sprite* sprite = nullptr;
        switch (data.type) {
        case MissionElementType::EXPLODE_COLOR:
            sprite = _sprites->GetBubbleSprite(BubbleType::NORMAL, data.color, BombType::NA);
            break;
        case MissionElementType::EXPLODE_KEY_BUBBLE:
            sprite = _sprites->GetBubbleSprite(BubbleType::KEY, BubbleColor::NA, BombType::NA);
            break;
        case MissionElementType::COLLECT_LEAFS:
            sprite = _sprites->LeafMissionItem();
            break;
        // No sprite is chosen, so the image keeps its old one; UpdateView then disables the image.
        case MissionElementType::EXPLODE_ANY:
            break;
        }
        if (sprite != nullptr) {
            image->SetSprite(sprite->name);
        }
    }
    // Needs the data and index stored above, since it reads the amount by that index.
    UpdateView();
    HasInitialized = true;
}

void BubbleMissionElementViewer::UpdateView() {
    EnsureParts();
    quill::UiImage* image = _missionItemImage.Get();
    const bool showsItem = _data.type != MissionElementType::EXPLODE_ANY;
    if (image != nullptr) {
        image->SetEnabled(showsItem);
    }
    // Returns before the amount is read, leaving the number and the tick as they were.
    if (!showsItem) {
        GetWorld().GetLog().Error("MissionElementType.EXPLODE_ANY should not have a specific mission view");
        return;
    }
    if (image != nullptr) {
        image->GetNode().SetActive(true);
    }

    const int remaining = _missionData->GetRemainingToRichMission(_missionIndex);
    // Empty until the first update, so the first number appears without a punch. Going from 5 to 4
    // plays the clip, 4 to 4 does not, and 1 to 0 hides the number instead.
    const bool changed = _shownRemaining.has_value() && *_shownRemaining != remaining;
    _shownRemaining = remaining;
    if (quill::Label* text = _leftToExplodeText.Get()) {
        text->GetNode().SetActive(remaining > 0);
        text->SetText(std::to_string(remaining));
        if (changed && remaining > 0) {
            PlayHudClip(&text->GetNode(), _props.numberPunchClip);
        }
    }
    if (quill::Node* symbol = _missionCompletedSymbol.Get()) {
        // Must be read before SetActive below, which would make the tick look already shown. A
        // second update at zero finds it active and does not replay the pop.
        const bool appears = remaining <= 0 && !symbol->IsActiveSelf();
        symbol->SetActive(remaining <= 0);
        if (appears) {
            PlayHudClip(symbol, _props.completedPopClip);
        }
    }
}

void BubbleMissionElementViewer::ShowActive(bool active) {
    EnsureParts();
    if (quill::Node* container = _activeContainer.Get()) {
        container->SetActive(active);
    }
    if (quill::Node* container = _inactiveContainer.Get()) {
        container->SetActive(!active);
    }
}

// Without a picture the slot's own position is used, so a flight still has somewhere to land.
glm::vec2 BubbleMissionElementViewer::A2BTargetPosition() const {
    EnsureParts();
    const quill::UiImage* image = _missionItemImage.Get();
    return image != nullptr ? glm::vec2{image->GetNode().WorldPosition()}
                            : glm::vec2{GetNode().WorldPosition()};
}

const quill::Label* BubbleMissionElementViewer::LeftToExplodeText() const {
    EnsureParts();
    return _leftToExplodeText.Get();
}

} // namespace quillmoor
