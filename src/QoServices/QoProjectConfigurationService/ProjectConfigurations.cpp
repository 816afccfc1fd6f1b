/*
 * Maps the record's environment switch to the address of one of its own two value sets, so the
 * returned pointer holds only while that record lives.
 */
#include "QoServices/QoProjectConfigurationService/ProjectConfigurations.h"

#include "engine/content/Record.h"

namespace quillmoor {

const ProjectConfigurationBase* ProjectConfigurations::Configuration(quill::Log& log) const {
    switch (environment) {
    case ProjectEnvironmentType::DEV:
        return &devConfiguration;
    case ProjectEnvironmentType::PROD:
        return &productionConfiguration;
    default:
        log.Error("Not familiar with project environment: {}", quill::EnumName(environment));
        return nullptr;
    }
}

} // namespace quillmoor
