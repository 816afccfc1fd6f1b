#include "master/shell/BarsAudioNotificationsInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "master/shell/audio/MasterSceneMusicManager.h"
#include "master/shell/notifications/NotificationsService.h"
#include "master/shell/notifications/ScheduleDailyNotificationCommand.h"
#include "master/shell/notifications/TryRequestNotificationPermissionCommandAsync.h"

namespace quillmoor {

void InstallBarsAudioNotifications(quill::Container& container, quill::Scene&) {
    container.Bind<MasterSceneMusicManager, IMasterSceneMusicManager>();
    container.Bind<NotificationsService, INotificationsService>();
    container.Bind<AndroidNotificationChannelsService, IAndroidNotificationChannelsService>();
    Commands::CommandAsyncBinderExtensions::BindCommand<TryRequestNotificationPermissionCommandAsync>(
        container);
    Commands::CommandBinderExtensions::BindCommandImmediate<ScheduleDailyNotificationCommand>(container);
}

} // namespace quillmoor
