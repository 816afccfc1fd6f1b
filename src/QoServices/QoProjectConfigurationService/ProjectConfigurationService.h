#pragma once

#include "QoServices/QoProjectConfigurationService/ProjectConfigurationBase.h"
#include "engine/injection/Container.h"

namespace quillmoor {

/// The values of one environment, as the holder keeps them.
using ProjectConfiguration = ProjectConfigurationBase;

/// Holds the project's chosen configuration for whoever wants it later. It lives with the master
/// scene rather than in a process-wide holder, so that several games can run in one process; the
/// configuration itself belongs to the authored record it came from.
class ProjectConfigurationService {
public:
    explicit ProjectConfigurationService(quill::Injector&) {}

    void SetConfiguration(const ProjectConfiguration& configuration) { _configuration = &configuration; }
    /// The configuration set last; null before the first set.
    const ProjectConfiguration* GetConfiguration() const { return _configuration; }

private:
    const ProjectConfiguration* _configuration = nullptr;
};

} // namespace quillmoor
