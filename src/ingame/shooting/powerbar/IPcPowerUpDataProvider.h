#pragma once

namespace quillmoor {

/// The level's total power-bar fill so far, 1.0 per full bar; the in-game analytics read it.
class IPcPowerUpDataProvider {
public:
    virtual ~IPcPowerUpDataProvider() = default;
    virtual float TotalPowerUps() const = 0;
};

/// Adds to the level's total power-bar fill.
class IPcPowerUpDataSetter {
public:
    virtual ~IPcPowerUpDataSetter() = default;
    virtual float TotalPowerUps() const = 0;
    virtual void SetTotalPowerUps(float total) = 0;
};

} // namespace quillmoor
