#pragma once

#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "engine/ports/ICloudBackend.h"
#include "engine/scene/Node.h"

namespace quillmoor {

/// Takes away the notifications the player can see whenever the game goes to the background or
/// comes back, so that a reminder never lingers over a game being played.
class NotificationRemoverOnResumeGame final : public quill::Component {
public:
    NotificationRemoverOnResumeGame(quill::Node& node, quill::Injector& in)
        : Component(node), _notifications(in) {}

protected:
    void Awake() override;
    void OnDestroy() override { _pause.disconnect(); }

private:
    quill::Injected<quill::INotifications> _notifications;
    quill::Subscription _pause;
};

} // namespace quillmoor
