/*
 * Clears the notifications on display at every application pause event, whichever way it goes,
 * until the component is destroyed; in a world whose container holds no engine it does nothing.
 */
#include "master/shell/notifications/NotificationRemoverOnResumeGame.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace quillmoor {

void NotificationRemoverOnResumeGame::Awake() {
    quill::Engine* engine = GetWorld().EngineContainer().TryResolve<quill::Engine>();
    if (engine == nullptr) {
        return;
    }
    quill::INotifications* notifications = _notifications.Get();
    _pause =
        engine->OnApplicationPause.connect([notifications](bool) { notifications->RemoveAllDisplayed(); });
}

} // namespace quillmoor
