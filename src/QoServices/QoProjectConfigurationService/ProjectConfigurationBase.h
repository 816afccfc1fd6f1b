#pragma once

#include "QoServices/QoProjectConfigurationService/ProjectEnvironmentType.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace quillmoor {

/// The project values of one environment: names, bundles, the backend's configuration and the store page.
class ProjectConfigurationBase {
public:
    std::string AppName;
    std::string AndroidBundle;
    std::string IosBundle;
    /// The cloud backend's configuration file.
    std::string CloudBackendConfigPath;
    bool AllowCheats = false;
    /// The app's store page, opened by the force-update and out-of-content popups.
    std::string GooglePlayStoreUrl;
    /// The app's index in the social network SDK's settings.
    std::int32_t SocialSdkAppIndex = 0;

    ProjectEnvironmentType ConfigurationType() const { return _configurationType; }

protected:
    explicit ProjectConfigurationBase(ProjectEnvironmentType configurationType)
        : _configurationType(configurationType) {}

private:
    ProjectEnvironmentType _configurationType;
};
BOOST_DESCRIBE_STRUCT(ProjectConfigurationBase, (),
                      (AppName, AndroidBundle, IosBundle, CloudBackendConfigPath, AllowCheats,
                       GooglePlayStoreUrl, SocialSdkAppIndex))

/// The values of the released game.
class ProductionProjectConfiguration : public ProjectConfigurationBase {
public:
    ProductionProjectConfiguration() : ProjectConfigurationBase(ProjectEnvironmentType::PROD) {}
};
BOOST_DESCRIBE_STRUCT(ProductionProjectConfiguration, (ProjectConfigurationBase), ())

/// The values of development builds.
class DevProjectConfiguration : public ProjectConfigurationBase {
public:
    DevProjectConfiguration() : ProjectConfigurationBase(ProjectEnvironmentType::DEV) {}
};
BOOST_DESCRIBE_STRUCT(DevProjectConfiguration, (ProjectConfigurationBase), ())

} // namespace quillmoor
