/*
 * Resolves a renderer's sorting layer and translates its mask setting into drawing state.
 */
#include "engine/render/Renderer.h"

#include "engine/content/DataValue.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/World.h"

namespace quill {

void Renderer::SetSortingLayer(const std::string& name) {
    const std::optional<int> index = GetWorld().EngineContainer().Resolve<SortingLayers>().IndexOf(name);
    // Throws before either field changes, so the name and the index still match after a failure.
    if (!index) {
        throw ContentError(fmt::format("{}: sorting layer \"{}\" is not defined", GetNode().Name(), name));
    }
    _sortingLayerName = name;
    _sortingLayer = *index;
}

// The stencil value is 1 in every case, so only masks that write 1 affect these quads.
QuadState Renderer::StateFor(MaskInteraction interaction, TextureId texture, MaterialKind material) {
    QuadState state{texture, material, StencilMode::None, 1};
    if (interaction == MaskInteraction::VisibleInsideMask) {
        state.stencil = StencilMode::InsideMask;
    } else if (interaction == MaskInteraction::VisibleOutsideMask) {
        state.stencil = StencilMode::OutsideMask;
    }
    return state;
}

} // namespace quill
