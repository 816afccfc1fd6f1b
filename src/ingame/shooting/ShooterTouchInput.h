#pragma once

#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "engine/ports/IClock.h"
#include "engine/scene/Component.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/shooting/IShotDirectionValidationService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/cameras/GameCamera.h"

#include <chrono>
#include <glm/vec2.hpp>

namespace quill {
struct PointerEventData;
} // namespace quill

namespace quillmoor {

/// The shooting area's pointer events, told to the shooter as touch types: a press or drag over a
/// playable cell aims, a release shoots or cancels, and a short tap on the shooter's own cells swaps.
/// It listens to the area's click listener, on the same object, from its start to its destruction.
class ShooterTouchInput final : public quill::Component {
public:
    /// The longest press on the shooter that still counts as a tap, in seconds.
    static constexpr double MAX_CLICK_DURATION_SECS = 0.4;

    ShooterTouchInput(quill::Node& node, quill::Injector& in)
        : Component(node), _userShooterManager(in), _gameCamera(in), _cellsDataProvider(in),
          _shotDirectionValidationService(in), _clock(in) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickDown(const quill::PointerEventData& data);
    void OnClickUp(const quill::PointerEventData& data);
    void OnDrag(const quill::PointerEventData& data);
    bool IsOnPcArea(glm::vec2 screenPosition) const;

    quill::Injected<IUserShooterManager> _userShooterManager;
    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<ICellsDataProvider> _cellsDataProvider;
    quill::Injected<IShotDirectionValidationService> _shotDirectionValidationService;
    quill::Injected<quill::IClock> _clock;
    std::chrono::system_clock::time_point _lastClickDownTime{};
    quill::Subscription _onDown;
    quill::Subscription _onUp;
    quill::Subscription _onDrag;
};

} // namespace quillmoor
