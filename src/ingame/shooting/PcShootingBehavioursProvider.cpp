/*
 * Turns a power-character type into a fresh behaviour built by the container, so each level starts
 * with its own queue and flags.
 */
#include "ingame/shooting/PcShootingBehavioursProvider.h"

#include "engine/content/Record.h"
#include "ingame/shooting/powerups/ColorDestroyerPcBehaviour.h"
#include "ingame/shooting/powerups/FirePcBehaviour.h"
#include "ingame/shooting/powerups/MissilePcBehaviour.h"

#include <stdexcept>
#include <string>

namespace quillmoor {

std::shared_ptr<PcBehaviourBase> PcShootingBehavioursProvider::Get(PcType type) {
    switch (type) {
    case PcType::FIRE:
        return _container.Make<FirePcBehaviour>();
    case PcType::MISSILE:
        return _container.Make<MissilePcBehaviour>();
    case PcType::COLOR_DESTROYER:
        return _container.Make<ColorDestroyerPcBehaviour>();
    // Leaves the switch for the throw below, which also catches values outside the enum. Without a
    // default label, compilers can warn about an unhandled type.
    case PcType::NONE:
        break;
    }
    throw std::invalid_argument("not familiar with birdBehaviour: " + std::string{quill::EnumName(type)});
}

} // namespace quillmoor
