/*
 * Sorts raw pointer events by what lies under the pointer and passes them on as touch types,
 * leaving it to the shooter manager whether to act on them. The three handlers stay hooked to the
 * click listener from Start to OnDestroy. Press and release work as a pair through the stored
 * press time, which tells a tap on the shooter from a longer hold.
 */
#include "ingame/shooting/ShooterTouchInput.h"

#include "QoServices/QoCore/ui/ClickListener.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace quillmoor {

void ShooterTouchInput::Start() {
    ClickListener* clickListener = GetNode().GetComponent<ClickListener>();
    if (clickListener == nullptr) {
        GetWorld().GetLog().Error("ShooterTouchInput on {}: no ClickListener on its object",
                                  GetNode().Name());
        return;
    }
    // The handlers capture this, so no connection may outlive the component; OnDestroy drops all
    // three.
    _onDown = clickListener->OnPointerDownEvent.connect([this](const auto& data) { OnClickDown(data); });
    _onUp = clickListener->OnPointerUpEvent.connect([this](const auto& data) { OnClickUp(data); });
    _onDrag = clickListener->OnPointerDragEvent.connect([this](const auto& data) { OnDrag(data); });
}

void ShooterTouchInput::OnDestroy() {
    _onDown.disconnect();
    _onUp.disconnect();
    _onDrag.disconnect();
}

void ShooterTouchInput::OnClickDown(const quill::PointerEventData&) {
    // Stored for a press anywhere, even on the shooter's own cells where no touch is sent, because
    // OnClickUp measures taps from it.
    _lastClickDownTime = _clock->UtcNow();
    if (_shotDirectionValidationService->IsMousePositionValidToShoot()) {
        _userShooterManager->HandleUserTouch(ShootingAreaTouchType::CLICK_DOWN_ON_BOARD);
    }
}

void ShooterTouchInput::OnClickUp(const quill::PointerEventData& data) {
    // A point off the grid has no cell, so it counts as outside the shooter and is reported here
    // as a release out of board.
    if (!IsOnPcArea(data.position)) {
        _userShooterManager->HandleUserTouch(_shotDirectionValidationService->IsMousePositionValidToShoot()
                                                 ? ShootingAreaTouchType::RELEASE_CLICK_ON_BOARD
                                                 : ShootingAreaTouchType::RELEASE_CLICK_OUT_OF_BOARD);
        return;
    }
    const std::chrono::duration<double> held = _clock->UtcNow() - _lastClickDownTime;
    // A hold of 0.39 s is sent as a tap; one of exactly 0.4 s sends nothing.
    if (held.count() < MAX_CLICK_DURATION_SECS) {
        _userShooterManager->HandleUserTouch(ShootingAreaTouchType::CLICK_ON_SHOOTER);
    }
}

void ShooterTouchInput::OnDrag(const quill::PointerEventData&) {
    _userShooterManager->HandleUserTouch(_shotDirectionValidationService->IsMousePositionValidToShoot()
                                             ? ShootingAreaTouchType::DRAGGING_ON_BOARD
                                             : ShootingAreaTouchType::DRAGGING_OUT_OF_BOARD);
}

bool ShooterTouchInput::IsOnPcArea(glm::vec2 screenPosition) const {
    const glm::vec3 world = _gameCamera->ScreenToWorldPoint(glm::vec3{screenPosition, 0.0f});
    const InGameCellStateBase* cell =
        _cellsDataProvider->GetCell(_cellsDataProvider->PositionToBoardIndex(glm::vec2{world}));
    return cell != nullptr && cell->IsAssignedToPc;
}

} // namespace quillmoor
