#pragma once

#include "engine/injection/Container.h"
#include "ingame/shooting/IShooterPositionService.h"

#include <glm/vec4.hpp>

namespace quillmoor {

class ICellsDataProvider;

/// Places the shooter at the centre of the bounding rectangle of the level's power-character cells.
class ShooterPositionService final : public IShooterPositionService {
public:
    explicit ShooterPositionService(quill::Injector& in) : _cellsDataProvider(in) {}

    /// Throws when the level has no power-character cell: no level can be set up without one.
    void Init() override;
    glm::vec2 ShooterPosition() const override { return _shooterPosition; }

    /// Left, top, right and bottom world borders of the power-character area.
    glm::vec4 PcAreaBorders() const { return _pcAreaBorders; }

private:
    glm::vec2 _shooterPosition{0.0f};
    glm::vec4 _pcAreaBorders{0.0f};
    quill::Injected<ICellsDataProvider> _cellsDataProvider;
};

} // namespace quillmoor
