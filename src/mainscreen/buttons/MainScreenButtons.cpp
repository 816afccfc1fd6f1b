/*
 * Finds the main screen's controls below its node, connects their clicks and turns the clicks into
 * popups. Awake resolves the parts by path, Start connects the buttons and writes the first level
 * number, and OnDestroy disconnects, so Start relies on Awake having run. A part that was not
 * found is logged in Awake and passed over afterwards, so the other controls keep working.
 */
#include "mainscreen/buttons/MainScreenButtons.h"

#include "engine/scene/World.h"

#include <memory>

#include <fmt/format.h>

namespace quillmoor {

namespace {
// Returns null, with one log entry, both when the path leads to no node and when the node there
// has no T.
template <class T>
T* PartAt(quill::Node& node, const std::string& path, quill::Log& log) {
    quill::Node* part = node.Find(path);
    T* component = part != nullptr ? part->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        log.Error("MainScreenButtons on {}: nothing fitting at \"{}\"", node.Name(), path);
    }
    return component;
}
} // namespace

void OpenLevelOrOutOfContentPopup(IPopupsService& popups, const ILevelsDataContainer& levels,
                                  std::int32_t levelNumber, IMainScreenStartLevelPopupListener& startLevel,
                                  IOutOfContentPopupListener& outOfContent) {
    // A null entry means that no such level exists: if levels 1 to 50 have data, number 51 opens
    // the notice.
    if (const LevelData* level = levels.GetLevelData(levelNumber)) {
        (void)popups.OpenPopup(std::make_shared<StartLevelPopupData>(*level), startLevel);
    } else {
        (void)popups.OpenPopup(std::make_shared<OutOfContentPopupData>(), outOfContent);
    }
}

void MainScreenButtons::Awake() {
    quill::Log& log = GetWorld().GetLog();
    _settingsButton = PartAt<quill::Button>(GetNode(), _props.settingsButton, log);
    _startLevelButton = PartAt<quill::Button>(GetNode(), _props.startLevelButton, log);
    _startLevelLabel = PartAt<quill::Label>(GetNode(), _props.startLevelLabel, log);
    _startLevelA2BTarget = PartAt<QoA2BService::A2BTargetView>(GetNode(), _props.startLevelA2BTarget, log);
}

void MainScreenButtons::Start() {
    if (quill::Button* settings = _settingsButton.Get()) {
        _settingsClicked = settings->OnClick.connect([this] { OnSettingsClick(); });
    }
    if (quill::Button* start = _startLevelButton.Get()) {
        _startLevelClicked = start->OnClick.connect([this] { OnStartLevelClick(); });
    }
    UpdateLevelNumber(_progression->LevelNumber);
}

void MainScreenButtons::OnDestroy() {
    // Both handlers capture this, so neither connection may outlive the component.
    _settingsClicked.disconnect();
    _startLevelClicked.disconnect();
}

glm::vec3 MainScreenButtons::StartLevelButtonPosition() const {
    const quill::Button* start = _startLevelButton.Get();
    // Falls back to this node's own position, so the coin flight after a win has a starting point
    // even without the button.
    return start != nullptr ? start->GetNode().WorldPosition() : GetNode().WorldPosition();
}

QoA2BService::A2BTargetRef MainScreenButtons::StartLevelButtonA2BTarget() {
    QoA2BService::A2BTargetView* target = _startLevelA2BTarget.Get();
    // An empty reference stands for a missing target; the receiver has to check for it.
    return target != nullptr ? QoA2BService::A2BTargetRef{*target} : QoA2BService::A2BTargetRef{};
}

void MainScreenButtons::UpdateLevelNumber(std::int32_t levelNumber) {
    if (quill::Label* label = _startLevelLabel.Get()) {
        label->SetText(fmt::format("{}{}", LEVEL_TEXT_PREFIX, levelNumber));
    }
}

void MainScreenButtons::OnSettingsClick() {
    (void)_popups->OpenPopup(std::make_shared<MainScreenSettingsPopupData>(), *_settingsListener);
}

void MainScreenButtons::OnStartLevelClick() {
    // Takes the level number from the progression at the moment of the click, not from the label,
    // which changes only through UpdateLevelNumber.
    OpenLevelOrOutOfContentPopup(*_popups, *_levels, _progression->LevelNumber, *_startLevelListener,
                                 *_outOfContentListener);
}

} // namespace quillmoor
