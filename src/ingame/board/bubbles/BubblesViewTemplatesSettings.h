#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"

#include <boost/describe.hpp>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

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
    /// The template of a view class; a class without one logs an error naming it and gives none.
    std::optional<std::string> GetTemplate(std::type_index viewClass, const std::string& className) const;

private:
    quill::Injected<quill::ContentStore> _content;
    quill::Injected<quill::Log> _log;
    mutable std::map<std::type_index, std::string> _templates; // filled on first use
};

} // namespace quillmoor
