#pragma once

#include "core/CellType.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"

#include <boost/describe.hpp>
#include <optional>
#include <string>

namespace quillmoor {

/// The authored template names of the three kinds of cell view, "settings/CellsViewsTemplatesSettings.json".
struct CellsViewsTemplatesRecord {
    std::string NormalCellViewTemplate;
    std::string PaintHoverCellView;
    std::string LeafsHoverCellView;
};
BOOST_DESCRIBE_STRUCT(CellsViewsTemplatesRecord, (),
                      (NormalCellViewTemplate, PaintHoverCellView, LeafsHoverCellView))

/// Names the template that the board builds a cell of each type from.
class CellsViewsTemplatesSettings {
public:
    static constexpr const char* SETTINGS_FILE = "settings/CellsViewsTemplatesSettings.json";

    explicit CellsViewsTemplatesSettings(quill::Injector& in) : _content(in), _log(in) {}

    /// The cell type's template name; any other type logs its error and gives an empty name.
    std::string GetCellTemplate(CellType cellType) const;

private:
    const CellsViewsTemplatesRecord& Record() const;

    quill::Injected<quill::ContentStore> _content;
    quill::Injected<quill::Log> _log;
    mutable std::optional<CellsViewsTemplatesRecord> _record; // read on first use
};

} // namespace quillmoor
