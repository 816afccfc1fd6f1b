#pragma once

#include "QoServices/QoCore/Version.h"
#include "engine/injection/Container.h"
#include "master/playerdata/remotesettings/IRemoteSettings.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Values for the whole game: the oldest client that may still play.
class GlobalRemoteSettings final : public IRemoteSettings {
public:
    explicit GlobalRemoteSettings(quill::Injector&) {}

    std::string MinimumClientVersion = "0.0.0";

    /// The minimum as a version; text not of the form X.Y.Z throws std::invalid_argument.
    Version GetMinimumClientVersion() const { return Version{MinimumClientVersion}; }

    BOOST_DESCRIBE_CLASS(GlobalRemoteSettings, (), (MinimumClientVersion), (), ())
};

} // namespace quillmoor
