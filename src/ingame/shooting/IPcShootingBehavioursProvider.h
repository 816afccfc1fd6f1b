#pragma once

#include "core/PcType.h"

#include <memory>

namespace quillmoor {

class PcBehaviourBase;

/// Makes the shot behaviour of a power character; every call makes a new one.
class IPcShootingBehavioursProvider {
public:
    virtual ~IPcShootingBehavioursProvider() = default;
    /// Throws for `NONE` and any other value that names no power character.
    virtual std::shared_ptr<PcBehaviourBase> Get(PcType type) = 0;
};

} // namespace quillmoor
