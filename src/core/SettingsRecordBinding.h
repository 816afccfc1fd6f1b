#pragma once

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "engine/render/SpriteStore.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <memory>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace quillmoor {

/// A settings record whose values can be wrong in ways its fields' types cannot tell: `Check` throws a
/// `ContentError` naming the file and the field.
template <class TRecord>
concept CheckedSettingsRecord =
    requires(const TRecord& record, const quill::DataPath& where) { record.Check(where); };

/// A settings record whose every text field names a sprite, "<atlas>/<name>".
template <class TRecord>
concept SpriteNamingSettingsRecord = TRecord::NAMES_SPRITES;

/// Refuses a sprite name that no atlas has, naming the file and the field: found only when drawn, it
/// would be reported by the name alone.
template <SpriteNamingSettingsRecord TRecord>
void CheckSpriteNames(const TRecord& record, const quill::DataPath& where, quill::SpriteStore& sprites) {
    boost::mp11::mp_for_each<boost::describe::describe_members<TRecord, boost::describe::mod_public>>(
        [&](auto member) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record.*member.pointer)>,
                                         std::string>) {
                const std::string& name = record.*member.pointer;
                if (!sprites.Has(name)) {
                    where.Member(member.name).Fail(fmt::format("names \"{}\", which is no sprite", name));
                }
            }
        });
}

/// Reads an authored record from the content's settings folder ("settings/<name>.json"), checks it when
/// it can be checked, and binds it as the one instance of its class in the container.
template <class TRecord>
void BindSettingsRecord(quill::Container& container, const char* name) {
    quill::ContentStore& content = container.Resolve<quill::ContentStore>();
    const std::string file = std::string{"settings/"} + name + ".json";
    auto record = std::make_shared<TRecord>(quill::ReadRecord<TRecord>(content.Read(file), file));
    if constexpr (CheckedSettingsRecord<TRecord>) {
        record->Check(quill::DataPath{file, {}});
    }
    if constexpr (SpriteNamingSettingsRecord<TRecord>) {
        CheckSpriteNames(*record, quill::DataPath{file, {}}, container.Resolve<quill::SpriteStore>());
    }
    container.BindInstance(std::move(record));
}

} // namespace quillmoor
