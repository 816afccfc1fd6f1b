#pragma once

#include "engine/injection/Container.h"
#include "master/playerdata/remotesettings/IRemoteSettings.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// The boosts feature: whether it is on, from which next level each boost's first-time tutorial may
/// unlock it, and how many boosts that tutorial grants.
class BoostsRemoteSettings final : public IRemoteSettings {
public:
    explicit BoostsRemoteSettings(quill::Injector&) {}

    bool IsFeatureFlagOn = false;
    int FillPowerUpBoostMinLevel = 10;
    int LineBoostMinLevel = 12;
    int ColumnBoostMinLevel = 15;
    int RemoveCellBoostMinLevel = 20;
    int FillPowerUpBoostFtAmount = 3;
    int LineBoostFtAmount = 3;
    int ColumnBoostFtAmount = 3;
    int RemoveCellFtAmount = 3;

    BOOST_DESCRIBE_CLASS(BoostsRemoteSettings, (),
                         (IsFeatureFlagOn, FillPowerUpBoostMinLevel, LineBoostMinLevel, ColumnBoostMinLevel,
                          RemoveCellBoostMinLevel, FillPowerUpBoostFtAmount, LineBoostFtAmount,
                          ColumnBoostFtAmount, RemoveCellFtAmount),
                         (), ())
};

} // namespace quillmoor
