#pragma once

#include "engine/injection/Container.h"
#include "ingame/shooting/powerbar/IPcPowerUpDataProvider.h"

namespace quillmoor {

/// Keeps the level's total power-bar fill for the in-game analytics.
class PcPowerUpDataService final : public IPcPowerUpDataProvider, public IPcPowerUpDataSetter {
public:
    explicit PcPowerUpDataService(quill::Injector&) {}

    float TotalPowerUps() const override { return _totalPowerUps; }
    void SetTotalPowerUps(float total) override { _totalPowerUps = total; }

private:
    float _totalPowerUps = 0.0f;
};

} // namespace quillmoor
