#pragma once

namespace quill {
class Engine;
}

namespace quillmoor {

/// The scene the game opens first; it stays for the whole run.
inline constexpr const char* FIRST_SCENE = "MasterScene";

/// Teaches an engine the game: its sorting layers, render layers, scene components and installers.
void RegisterGame(quill::Engine& engine);

} // namespace quillmoor
