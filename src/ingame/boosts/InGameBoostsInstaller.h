#pragma once

namespace quill {
class Container;
class ComponentRegistry;
} // namespace quill

namespace quillmoor {

/// Binds the boosts' services and commands in the in-game container.
void InstallInGameBoosts(quill::Container& container);
/// Registers the boosts' scene components: the bar, its buttons, the dimmed target screen and the
/// boosts' animations.
void RegisterInGameBoostsComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
