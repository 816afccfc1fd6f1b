#pragma once

#include "QoServices/QoPopupsService/PopupContracts.h"
#include "QoServices/QoPopupsService/PopupsService.h"
#include "master/shell/popups/PopupType.h"

namespace quillmoor {

// The game's popups contracts: the kit's, closed over `PopupType`. The game's service adds nothing to
// the interface, so it is the kit's interface itself and callers of either reach the one service.
using IPopupsService = QoPopupsService::IPopupsService<PopupType>;
using IPopupData = QoPopupsService::IPopupData<PopupType>;
using IPopupListener = QoPopupsService::IPopupListener<PopupType>;

} // namespace quillmoor
