#pragma once

#include "core/LevelData.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "master/shell/popups/IPopupsService.h"

#include <algorithm>
#include <memory>

namespace quillmoor {

/// Opens a first-time popup and waits, frame by frame, until it has closed again.
template <class TData, class TListener>
quill::Task<> OpenPopupAndWaitForClose(IPopupsService& popups, std::shared_ptr<TData> data,
                                       TListener& listener) {
    const PopupType type = data->PopupType();
    (void)popups.OpenPopup(std::move(data), listener);
    IPopupsService* service = &popups;
    co_await quill::WaitWhile([service, type] { return service->IsPopupOpened(type); });
}

/// Whether the level's mission has an element of the given type.
inline bool HasMissionElement(const LevelData* level, MissionElementType type) {
    if (level == nullptr) {
        return false;
    }
    const std::vector<MissionElementData>& elements = level->mission.missionElements;
    return std::any_of(elements.begin(), elements.end(),
                       [type](const MissionElementData& element) { return element.type == type; });
}

} // namespace quillmoor
