#include "ingame/board/bubbles/BubblesViewTemplatesSettings.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/core/Log.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"

namespace quillmoor {

std::optional<std::string> BubblesViewTemplatesSettings::GetTemplate(std::type_index viewClass,
                                                                     const std::string& className) const {
    if (_templates.empty()) {
        const auto record =
            quill::ReadRecord<BubblesViewTemplatesRecord>(_content->Read(SETTINGS_FILE), SETTINGS_FILE);
        _templates = {
            {typeid(NormalBubbleView), record.NormalBubbleTemplate},
            {typeid(SmallBombBubbleView), record.SmallBombBubbleTemplate},
            {typeid(LargeBombBubbleViewBase), record.LargeBombBubbleTemplate},
            {typeid(MediumBombBubbleView), record.MediumBombBubbleTemplate},
            {typeid(MissionTargetBubbleView), record.MissionTargetBubbleTemplate},
            {typeid(FireBubbleView), record.FireBubbleTemplate},
            {typeid(IceBubbleView), record.IceBubbleTemplate},
            {typeid(ColorDestroyerBubbleView), record.ColorDestroyerBubbleTemplate},
        };
    }
    const auto found = _templates.find(viewClass);
    if (found == _templates.end() || found->second.empty()) {
        _log->Error("No bubble view template for {}", className);
        return std::nullopt;
    }
    return found->second;
}

} // namespace quillmoor
