/*
 * Binds three master-scene services, each together with the interface it is offered under;
 * InstallMasterScene calls this with its own container.
 */
#include "master/shell/BarsAudioNotificationsInstaller.h"

#include "master/shell/audio/MasterSceneMusicManager.h"
#include "master/shell/notifications/NotificationsService.h"

namespace quillmoor {

void InstallBarsAudioNotifications(quill::Container& container, quill::Scene&) {
    container.Bind<MasterSceneMusicManager, IMasterSceneMusicManager>();
    container.Bind<NotificationsService, INotificationsService>();
    container.Bind<AndroidNotificationChannelsService, IAndroidNotificationChannelsService>();
}

} // namespace quillmoor
