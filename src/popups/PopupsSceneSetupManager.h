#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/PopupsSceneCanvas.h"

namespace quillmoor {

/// Readies the game's popups service once the popups scene is built: templates come from the content
/// by their popup type's name, and views are placed under the popups canvas. No popup can open before.
class PopupsSceneSetupManager final : public quill::IInitializable {
public:
    explicit PopupsSceneSetupManager(quill::Injector& in)
        : _popupsService(in), _popupsSceneCanvas(in), _log(in) {}

    void Initialize() override;

private:
    quill::Injected<IPopupsService> _popupsService;
    quill::Injected<IPopupsSceneCanvas> _popupsSceneCanvas;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
