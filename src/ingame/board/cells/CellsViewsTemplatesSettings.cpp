#include "ingame/board/cells/CellsViewsTemplatesSettings.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/core/Log.h"

namespace quillmoor {

const CellsViewsTemplatesRecord& CellsViewsTemplatesSettings::Record() const {
    if (!_record) {
        _record = quill::ReadRecord<CellsViewsTemplatesRecord>(_content->Read(SETTINGS_FILE), SETTINGS_FILE);
    }
    return *_record;
}

std::string CellsViewsTemplatesSettings::GetCellTemplate(CellType cellType) const {
    switch (cellType) {
    case CellType::NORMAL:
        return Record().NormalCellViewTemplate;
    case CellType::PAINT_HOVER:
        return Record().PaintHoverCellView;
    case CellType::LEAFS_HOVER:
        return Record().LeafsHoverCellView;
    }
    _log->Error("Not familiar with cell type: {}", quill::EnumName(cellType));
    return {};
}

} // namespace quillmoor
