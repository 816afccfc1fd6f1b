#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"

#include <boost/describe.hpp>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace quillmoor {

/// The authored template name of each bubble view class, "settings/BubblesViewTemplatesSettings.json".
struct BubblesViewTemplatesRecord {
    std::string NormalBubbleTemplate;
    std::string SmallBombBubbleTemplate;
    std::string LargeBombBubbleTemplate;
    std::string MediumBombBubbleTemplate;
    std::string MissionTargetBubbleTemplate;
    std::string FireBubbleTemplate;
    std::string IceBubbleTemplate;
    std::string ColorDestroyerBubbleTemplate;
};
BOOST_DESCRIBE_STRUCT(BubblesViewTemplatesRecord, (),
                      (NormalBubbleTemplate, SmallBombBubbleTemplate, LargeBombBubbleTemplate,
                       MediumBombBubbleTemplate, MissionTargetBubbleTemplate, FireBubbleTemplate,
                       IceBubbleTemplate, ColorDestroyerBubbleTemplate))

/// Names the template that the pool makes each bubble view class from.
class BubblesViewTemplatesSettings {
public:
    static constexpr const char* SETTINGS_FILE = "settings/BubblesViewTemplatesSettings.json";

    explicit BubblesViewTemplatesSettings(quill::Injector& in) : _content(in), _log(in) {}

    template <class TView>
    std::optional<std::string> GetTemplate() const {
        return GetTemplate(typeid(TView), quill::TypeName<TView>());
    }
    /// The template of a view class; a class without one logs an error naming it, and the field that
    /// would give it, and gives none. A name with no template file is a content error naming the field.
    std::optional<std::string> GetTemplate(std::type_index viewClass, const std::string& className) const;

private:
    quill::Injected<quill::ContentStore> _content;
    quill::Injected<quill::Log> _log;
    /// Each view class's field in the settings file and the template it names; filled on first use.
    mutable std::map<std::type_index, std::pair<const char*, std::string>> _templates;
};

} // namespace quillmoor
