#pragma once

#include "core/PcType.h"
#include "core/TutorialType.h"
#include "engine/content/Record.h"
#include "engine/core/Log.h"

#include <string>

namespace quillmoor {

// Each power character has its own two first-time tutorials, and its own line on the power-up.

/// The tutorial of the popup that presents the character.
inline TutorialType PcFtTutorialType(PcType pc, quill::Log& log) {
    switch (pc) {
    case PcType::FIRE:
        return TutorialType::FIRE_PC_FT;
    case PcType::MISSILE:
        return TutorialType::ICE_PC_FT;
    case PcType::COLOR_DESTROYER:
        return TutorialType::COLOR_DESTROYER_PC_FT;
    default:
        log.Error("Not familiar with PC type {}", quill::EnumName(pc));
        return TutorialType::NONE;
    }
}

/// The tutorial that points at the character's first power-up.
inline TutorialType FtPowerUpTutorialType(PcType pc, quill::Log& log) {
    switch (pc) {
    case PcType::FIRE:
        return TutorialType::FT_FIRE_POWER_UP;
    case PcType::MISSILE:
        return TutorialType::FT_ICE_POWER_UP;
    case PcType::COLOR_DESTROYER:
        return TutorialType::FT_COLOR_DESTROYER_POWER_UP;
    default:
        log.Error("Not familiar with PC type {}", quill::EnumName(pc));
        return TutorialType::NONE;
    }
}

/// What the power-up tutorial's tooltip says.
inline std::string PowerUpTooltipText(PcType pc, quill::Log& log) {
    switch (pc) {
    case PcType::FIRE:
        return "Fire Bubble burns through\n bubbles on the board";
    case PcType::MISSILE:
        return "Ice Bubble freezes and\n clears bubbles";
    case PcType::COLOR_DESTROYER:
        return "Color Bomb eliminates\n all bubbles of the same color";
    default:
        log.Error("Not familiar with pc type: {}", quill::EnumName(pc));
        return "";
    }
}

} // namespace quillmoor
