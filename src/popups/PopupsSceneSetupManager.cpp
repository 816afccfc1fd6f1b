/*
 * Hands the popups service its setup data once the canvas is known. Without a canvas the error is
 * logged and the service is still initialized, with PopupContainer left unset.
 */
#include "popups/PopupsSceneSetupManager.h"

namespace quillmoor {

void PopupsSceneSetupManager::Initialize() {
    QoPopupsService::PopupServiceSetupData setupData{
        QoPopupsService::PopupViewAssetsSourceType::ResourcesFolder, ""};
    if (quill::Canvas* canvas = _popupsSceneCanvas->GetCanvas()) {
        setupData.PopupContainer = canvas->GetNode();
    } else {
        _log->Error("PopupsSceneSetupManager: the popups scene has no canvas, so no popup can be shown");
    }
    _popupsService->Initialize(std::move(setupData));
}

} // namespace quillmoor
