/*
 * Declares a stateless check that takes its position from the input service instead of an
 * argument, so the answer holds for the pointer at the moment of the call.
 */
#pragma once

#include "engine/injection/Container.h"
#include "engine/input/Input.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/shooting/IShotDirectionValidationService.h"
#include "master/shell/cameras/GameCamera.h"

#include <glm/vec2.hpp>

namespace quillmoor {

/// Tests the pointer against the board's cells through the game camera.
class ShotDirectionValidationService final : public IShotDirectionValidationService {
public:
    explicit ShotDirectionValidationService(quill::Injector& in) : _input(in), _gameCamera(in), _cells(in) {}

    // Callers handling a pointer event get the input's last position tested, not the position
    // carried by that event.
    bool IsMousePositionValidToShoot() const override;

private:
    quill::Injected<quill::Input> _input;
    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<ICellsDataProvider> _cells;
};

} // namespace quillmoor
