#pragma once

namespace quillmoor {

/// Says whether the pointer stands over a cell that a shot may be aimed at.
class IShotDirectionValidationService {
public:
    virtual ~IShotDirectionValidationService() = default;
    /// True when the cell under the engine's current pointer position exists and is neither out of
    /// the board nor part of the power-character area.
    virtual bool IsMousePositionValidToShoot() const = 0;
};

} // namespace quillmoor
