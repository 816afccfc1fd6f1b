#pragma once

namespace quill {
class Container;
}

namespace quillmoor {

/// The in-game tutorials' settings records, in the scene's settings installer.
void InstallInGameTutorialSettings(quill::Container& container);
/// The in-game tutorial commands and their two dispatchers, one factory each.
void InstallInGameTutorialCommands(quill::Container& container);

} // namespace quillmoor
