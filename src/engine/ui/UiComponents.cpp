/*
 * Ties each interface component type to the string that content uses for it, in one function that
 * takes the registry to fill.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiImage.h"

namespace quill {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    // The one name here that differs from its class; content refers to the string, so renaming a
    // class must leave the string as it is.
    registry.Register<UiImage>("Image");
    registry.Register<Label>("Label");
    registry.Register<Button>("Button");
    registry.Register<EventTrigger>("EventTrigger");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<PointerArea>("PointerArea");
    registry.Register<SafeArea>("SafeArea");
}

} // namespace quill
