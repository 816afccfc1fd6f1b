#pragma once

#include "QoServices/QoCore/Version.h"
#include "QoServices/QoProjectConfigurationService/ProjectConfigurationBase.h"
#include "engine/core/Log.h"

namespace quillmoor {

/// The project's values for production and for development, and the switch that chooses between them.
struct ProjectConfigurations {
    Version version;
    ProjectEnvironmentType environment = ProjectEnvironmentType::NONE;
    ProductionProjectConfiguration productionConfiguration;
    DevProjectConfiguration devConfiguration;

    /// The values chosen by `environment`; for any switch but `PROD` or `DEV` an error is logged and
    /// there is no configuration (null).
    const ProjectConfigurationBase* Configuration(quill::Log& log) const;
};
BOOST_DESCRIBE_STRUCT(ProjectConfigurations, (),
                      (version, environment, productionConfiguration, devConfiguration))

} // namespace quillmoor
