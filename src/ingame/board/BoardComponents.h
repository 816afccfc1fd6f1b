#pragma once

namespace quill {
class ComponentRegistry;
class Container;
class SortingLayers;
} // namespace quill

namespace quillmoor {

/// Registers the board's scene components (bubble and cell views, the factory, the pool, the tiles
/// builder and the bomb animations) under their content names.
void RegisterBoardComponents(quill::ComponentRegistry& registry);

/// Adds the sorting layers that the board's views draw on, above "Default" (the background, the tiles and
/// the cells) and in this order: "BoardBubbles", "BoardEffects" (explosions, markers), "Shooter".
void RegisterBoardSortingLayers(quill::SortingLayers& layers);

/// Binds what the board's views read in the in-game scene: their settings records from the content's
/// settings folder, the template names of bubble and cell views, and the bubbles' life-cycle manager.
void InstallBoardViews(quill::Container& container);

} // namespace quillmoor
