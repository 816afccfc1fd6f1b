#pragma once

#include "engine/injection/Container.h"
#include "ingame/shooting/IPcShootingBehavioursProvider.h"

namespace quillmoor {

/// Makes each power character's shot behaviour through the scene's container, which injects it.
class PcShootingBehavioursProvider final : public IPcShootingBehavioursProvider {
public:
    explicit PcShootingBehavioursProvider(quill::Injector& in) : _container(in) {}

    std::shared_ptr<PcBehaviourBase> Get(PcType type) override;

private:
    quill::Injector& _container;
};

} // namespace quillmoor
