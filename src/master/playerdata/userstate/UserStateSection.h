#pragma once

#include "engine/content/DataValue.h"

#include <string>

namespace quillmoor {

/// One state section as the user document sees it: the field it is stored under and its stored map.
class UserStateSection {
public:
    virtual ~UserStateSection() = default;
    /// The name of the section's field in the user document, which is also its class name.
    virtual std::string StateId() const = 0;
    /// The section's stored properties as the document holds them.
    virtual quill::DataValue ToDocument() const = 0;
};

} // namespace quillmoor
