/*
 * Looks up which template a bubble view class is built from and confirms that the template's file
 * exists. The first request reads the settings file into a map keyed by runtime type; later
 * requests use that map, so changes to the settings file after that are not seen. The pool asks
 * here only when it has no idle view to reuse, so a bad entry shows up at the first creation and
 * not at level load.
 */
#include "ingame/board/bubbles/BubblesViewTemplatesSettings.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/core/Log.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"

#include <fmt/format.h>

namespace quillmoor {

std::optional<std::string> BubblesViewTemplatesSettings::GetTemplate(std::type_index viewClass,
                                                                     const std::string& className) const {
    // This const method fills the mutable map without a lock, so the first call must not run
    // alongside another.
    if (_templates.empty()) {
        const auto record =
            quill::ReadRecord<BubblesViewTemplatesRecord>(_content->Read(SETTINGS_FILE), SETTINGS_FILE);
        // Keys match exact types: a class derived from a listed one finds nothing. The names are
        // copied out of the local record, while the field names are literals and can stay plain
        // pointers.
        _templates = {
            {typeid(NormalBubbleView), {"NormalBubbleTemplate", record.NormalBubbleTemplate}},
            {typeid(SmallBombBubbleView), {"SmallBombBubbleTemplate", record.SmallBombBubbleTemplate}},
            {typeid(LargeBombBubbleViewBase), {"LargeBombBubbleTemplate", record.LargeBombBubbleTemplate}},
            {typeid(MediumBombBubbleView), {"MediumBombBubbleTemplate", record.MediumBombBubbleTemplate}},
            {typeid(MissionTargetBubbleView),
             {"MissionTargetBubbleTemplate", record.MissionTargetBubbleTemplate}},
            {typeid(FireBubbleView), {"FireBubbleTemplate", record.FireBubbleTemplate}},
            {typeid(IceBubbleView), {"IceBubbleTemplate", record.IceBubbleTemplate}},
            {typeid(ColorDestroyerBubbleView),
             {"ColorDestroyerBubbleTemplate", record.ColorDestroyerBubbleTemplate}},
        };
    }
    const auto found = _templates.find(viewClass);
    if (found == _templates.end()) {
        _log->Error("No bubble view template for {}", className);
        return std::nullopt;
    }
    const auto& [field, name] = found->second;
    if (name.empty()) {
        _log->Error("No bubble view template for {}: {} gives none in {}", className, field, SETTINGS_FILE);
        return std::nullopt;
    }
    const std::string file = fmt::format("templates/{}.json", name);
    // A name of "ice" is checked as "templates/ice.json", but the caller gets back just "ice".
    if (!_content->Exists(file)) {
        quill::DataPath{SETTINGS_FILE, field}.Fail(
            fmt::format("names \"{}\", and there is no {}", name, file));
    }
    return name;
}

} // namespace quillmoor
