#pragma once

#include "QoServices/QoCore/Version.h"
#include "engine/injection/Container.h"
#include "master/playerdata/remotesettings/IRemoteSettings.h"

#include <boost/describe.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmoor {

/// Values for the whole game: the oldest client that may still play.
class GlobalRemoteSettings final : public IRemoteSettings {
public:
    explicit GlobalRemoteSettings(quill::Injector&) {}

    std::string MinimumClientVersion = "0.0.0";

    /// The minimum as a version; text not of the form X.Y.Z throws std::invalid_argument.
    Version GetMinimumClientVersion() const { return Version{MinimumClientVersion}; }

    /// A minimum that is not a version would stop every start-up, so it is refused.
    std::optional<std::string> RefuseRemoteValue(std::string_view property,
                                                 const quill::DataValue& value) const override {
        if (property != "MinimumClientVersion" || !value.IsString()) {
            return std::nullopt;
        }
        try {
            (void)Version{value.AsString()};
        } catch (const std::invalid_argument&) {
            return "not a version of the form X.Y.Z";
        }
        return std::nullopt;
    }

    BOOST_DESCRIBE_CLASS(GlobalRemoteSettings, (), (MinimumClientVersion), (), ())
};

} // namespace quillmoor
