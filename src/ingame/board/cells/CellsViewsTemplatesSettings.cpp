/*
 * Turns a cell type into the name of the template its view is built from. The first lookup of a
 * known type reads the settings record and checks that each name in it has a template file; later
 * lookups use the stored record.
 */
#include "ingame/board/cells/CellsViewsTemplatesSettings.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/core/Log.h"

#include <boost/mp11.hpp>

#include <fmt/format.h>

namespace quillmoor {

const CellsViewsTemplatesRecord& CellsViewsTemplatesSettings::Record() const {
    if (!_record) {
        auto record =
            quill::ReadRecord<CellsViewsTemplatesRecord>(_content->Read(SETTINGS_FILE), SETTINGS_FILE);
        // A misspelt name would otherwise surface as a missing template, without the file that named it.
        boost::mp11::mp_for_each<
            boost::describe::describe_members<CellsViewsTemplatesRecord, boost::describe::mod_public>>(
            [&](auto member) {
                // The loop runs over the members listed in the record's describe macro, so a new
                // field is checked only once it is added there too.
                const std::string& name = record.*member.pointer;
                // A name is given without folder or extension: "Foo" is looked up as
                // "templates/Foo.json".
                const std::string file = fmt::format("templates/{}.json", name);
                if (!_content->Exists(file)) {
                    quill::DataPath{SETTINGS_FILE, member.name}.Fail(
                        fmt::format("names \"{}\", and there is no {}", name, file));
                }
            });
        // Stored only after the loop, so a check that leaves by an exception caches nothing and
        // the next call reads the file again.
        _record = std::move(record);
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
