/*
 * Shows what is left of each mission, either in a row of slots or in one explode-any counter. Init
 * stores the level, picks the display, fills it and centres the slots in use; later calls to
 * UpdateMissionVisualProgress refresh one element at a time. The shown numbers live in the labels
 * themselves, and the getters read them back from there as text. Every public path first makes
 * sure that the parts are resolved, so the order of Awake and Init doesn't matter.
 */
#include "ingame/level/hud/MissionPanelView.h"

#include "ingame/level/hud/HudParts.h"

#include <algorithm>
#include <charconv>

namespace quillmoor {

namespace {
constexpr std::string_view VIEW_NAME = "MissionPanelView";

// Passes null through, so a failed lookup leaves an empty reference instead of being dereferenced.
quill::Node* NodeOf(const quill::Component* component) {
    return component != nullptr ? &component->GetNode() : nullptr;
}

// A missing node gives the origin, which callers can't tell from a real position there.
glm::vec2 WorldPositionOf(const quill::NodeRef& node) {
    const quill::Node* found = node.Get();
    return found != nullptr ? glm::vec2{found->WorldPosition()} : glm::vec2{0.0f};
}

RectCorners CornersOf(const quill::ComponentRef<quill::RectTransform>& rect) {
    // Value-initialised, so a missing rectangle gives four zero corners.
    RectCorners corners{};
    if (const quill::RectTransform* found = rect.Get()) {
        found->GetWorldCorners(corners);
    }
    return corners;
}

/// The whole text as a decimal integer, or nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Comparing `last` with `end` rejects trailing characters: "12" gives 12, but "12x" stops
    // early and gives nothing.
    if (error != std::errc{} || last != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}
} // namespace

void MissionPanelView::EnsureParts() const {
    if (_partsResolved) {
        return;
    }
    // Set before the lookups, so a missing part is logged once and not searched for again. The
    // paths are read only here, so Configure has to come before the first use of the panel.
    _partsResolved = true;
    _explodeColorMissionContainer =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.explodeColorMissionContainer));
    _explodeColorMissionElementsViews.clear();
    _slotHomes.clear();
    for (const std::string& path : _props.explodeColorMissionElementsViews) {
        BubbleMissionElementViewer* slot = FindHudPart<BubbleMissionElementViewer>(*this, VIEW_NAME, path);
        // A slot that isn't found still takes its entry, which keeps slot indexes equal to mission
        // indexes.
        _explodeColorMissionElementsViews.emplace_back(slot);
        const quill::RectTransform* rect =
            slot != nullptr ? slot->GetNode().GetComponent<quill::RectTransform>() : nullptr;
        // Remembers the place before CentreSlotsInUse moves the slot. Centring works from these
        // values, so a repeated Init doesn't shift the row further.
        _slotHomes.push_back(rect != nullptr ? rect->AnchoredPosition() : glm::vec2{0.0f});
    }
    _missionPanelPosition =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.missionPanelPosition));
    _pcPanelRect = FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.pcPanelRect);
    _explodeAnyMissionContainer =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.explodeAnyMissionContainer));
    _explodeAnyMissionA2BTarget =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.explodeAnyMissionA2BTarget));
    _missionPanelRect = FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.missionPanelRect);
    _missionTutorialTooltipPosition =
        NodeOf(FindHudPart<quill::RectTransform>(*this, VIEW_NAME, _props.missionTutorialTooltipPosition));
    _explodeAnyRemainingText = FindHudPart<quill::Label>(*this, VIEW_NAME, _props.explodeAnyRemainingText);
}

std::size_t MissionPanelView::SlotCount() const {
    EnsureParts();
    return _explodeColorMissionElementsViews.size();
}

BubbleMissionElementViewer* MissionPanelView::Slot(int index) const {
    EnsureParts();
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= _explodeColorMissionElementsViews.size()) {
        return nullptr;
    }
    return _explodeColorMissionElementsViews[static_cast<std::size_t>(index)].Get();
}

void MissionPanelView::Init(const LevelMissionData& levelMission) {
    EnsureParts();
    _levelMission = levelMission;
    // One explode-any element is enough to switch the whole panel to the single counter.
    _isExplodeAnyMission =
        std::ranges::any_of(_levelMission.missionElements, [](const MissionElementData& element) {
            return element.type == MissionElementType::EXPLODE_ANY;
        });
    if (quill::Node* container = _explodeColorMissionContainer.Get()) {
        container->SetActive(!_isExplodeAnyMission);
    }
    if (quill::Node* container = _explodeAnyMissionContainer.Get()) {
        container->SetActive(_isExplodeAnyMission);
    }
    // Hands the elements to their slots before the steps below read HasInitialized to tell used
    // slots from unused ones.
    UpdateAllMissionsVisualProgress();
    for (const auto& slotRef : _explodeColorMissionElementsViews) {
        if (BubbleMissionElementViewer* slot = slotRef.Get()) {
            slot->ShowActive(slot->HasInitialized);
        }
    }
    CentreSlotsInUse();
}

void MissionPanelView::CentreSlotsInUse() {
    const auto inUse = static_cast<std::size_t>(
        std::ranges::count_if(_explodeColorMissionElementsViews, [](const auto& slotRef) {
            const BubbleMissionElementViewer* slot = slotRef.Get();
            return slot != nullptr && slot->HasInitialized;
        }));
    // With 5 slots and 3 in use, `unused` is 2: the first used slot goes midway between homes 0
    // and 2, the second between 1 and 3, the third between 2 and 4. Since `placed` stays below the
    // number in use, `placed + unused` stays inside the list.
    const std::size_t unused = _explodeColorMissionElementsViews.size() - inUse;
    std::size_t placed = 0;
    for (const auto& slotRef : _explodeColorMissionElementsViews) {
        BubbleMissionElementViewer* slot = slotRef.Get();
        if (slot == nullptr) {
            continue;
        }
        if (!slot->HasInitialized) {
            slot->GetNode().SetActive(false);
            continue;
        }
        // Halfway between the row's left-aligned and right-aligned places for this slot.
        const glm::vec2 home = (_slotHomes[placed] + _slotHomes[placed + unused]) * 0.5f;
        if (quill::RectTransform* rect = slot->GetNode().GetComponent<quill::RectTransform>()) {
            rect->SetAnchoredPosition(home);
        }
        // Advances for used slots only, so a gap in the row closes up.
        ++placed;
    }
}

void MissionPanelView::UpdateAllMissionsVisualProgress() {
    for (int i = 0; i < MissionElementsCount(); ++i) {
        UpdateMissionVisualProgress(i);
    }
}

// Brings one element's display up to date with the current amount; call it when the change should
// become visible, such as when a flight lands.
void MissionPanelView::UpdateMissionVisualProgress(int missionIndex) {
    EnsureParts();
    if (missionIndex < 0 || missionIndex >= MissionElementsCount()) {
        GetWorld().GetLog().Error("missionElements count is not valid: {}", MissionElementsCount());
        return;
    }
    const MissionElementData& element = _levelMission.missionElements[static_cast<std::size_t>(missionIndex)];
    if (element.type == MissionElementType::EXPLODE_ANY) {
        if (quill::Label* text = _explodeAnyRemainingText.Get()) {
            const std::string shown = std::to_string(_missionData->GetRemainingToRichMission(missionIndex));
            // Compared before SetText, since afterwards the two would be equal and the clip would
            // never play.
            const bool changed = text->Text() != shown;
            text->SetText(shown);
            if (changed) {
                PlayHudClip(&text->GetNode(), _props.numberPunchClip);
            }
        }
        return;
    }
    // Slots follow the elements' indexes, so an explode-any element before a colour one leaves its slot
    // empty.
    if (BubbleMissionElementViewer* slot = Slot(missionIndex)) {
        slot->Init(element, missionIndex);
        slot->GetNode().SetActive(true);
    }
}

glm::vec2 MissionPanelView::GetMissionA2BTargetPosition(int missionIndex) const {
    EnsureParts();
    // All flights share one target here, so the index isn't checked.
    if (_isExplodeAnyMission) {
        return WorldPositionOf(_explodeAnyMissionA2BTarget);
    }
    if (const BubbleMissionElementViewer* slot = Slot(missionIndex)) {
        return slot->A2BTargetPosition();
    }
    GetWorld().GetLog().Error("Couldn't find mission element view with index {}.", missionIndex);
    return glm::vec2{0.0f};
}

int MissionPanelView::GetShownRemainingForMission(int missionIndex) const {
    EnsureParts();
    // Checks the index against both the level's elements and the panel's slots, as the two counts
    // can differ.
    if (missionIndex < 0 || missionIndex >= MissionElementsCount() ||
        static_cast<std::size_t>(missionIndex) >= _explodeColorMissionElementsViews.size()) {
        GetWorld().GetLog().Error("Failed to find mission index : {}", missionIndex);
        return 0;
    }
    const MissionElementData& element = _levelMission.missionElements[static_cast<std::size_t>(missionIndex)];
    const quill::Label* text = nullptr;
    if (element.type == MissionElementType::EXPLODE_ANY) {
        text = _explodeAnyRemainingText.Get();
    } else if (const BubbleMissionElementViewer* slot = Slot(missionIndex)) {
        text = slot->LeftToExplodeText();
    }
    // Reads the label rather than the mission data, so the result is what the player sees, even
    // while the true amount is already lower.
    const std::optional<int> shown = text != nullptr ? ParseInt(text->Text()) : std::nullopt;
    if (!shown) {
        GetWorld().GetLog().Error("Failed to parse remaining amount to complete mission index {}",
                                  missionIndex);
        return 0;
    }
    return *shown;
}

bool MissionPanelView::GetIsMissionShownAsCompleted(int missionIndex) const {
    // A number that can't be read comes back as 0 and so counts as completed.
    return GetShownRemainingForMission(missionIndex) <= 0;
}

glm::vec2 MissionPanelView::MissionTutorialTooltipPosition() const {
    EnsureParts();
    return WorldPositionOf(_missionTutorialTooltipPosition);
}

glm::vec2 MissionPanelView::GetMissionPanelPosition() const {
    EnsureParts();
    // In explode-any mode the counter's flight target stands for the panel's position.
    return WorldPositionOf(_isExplodeAnyMission ? _explodeAnyMissionA2BTarget : _missionPanelPosition);
}

RectCorners MissionPanelView::GetMissionRectCorners() const {
    EnsureParts();
    return CornersOf(_missionPanelRect);
}

RectCorners MissionPanelView::GetPcAvatarRectCorners() const {
    EnsureParts();
    return CornersOf(_pcPanelRect);
}

} // namespace quillmoor
