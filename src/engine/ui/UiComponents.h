#pragma once

namespace quill {

class ComponentRegistry;

/// Registers the interface toolkit's components under the names content uses: "RectTransform", "Canvas",
/// "CanvasGroup", "Image", "Label", "Button", "EventTrigger", "HorizontalLayoutGroup", "PointerArea"
/// and "SafeArea".
void RegisterUiComponents(ComponentRegistry& registry);

} // namespace quill
