#pragma once

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/injection/Container.h"

#include <memory>
#include <string>

namespace quillmoor {

/// Reads an authored record from the content's settings folder ("settings/<name>.json") and binds it as
/// the one instance of its class in the container.
template <class TRecord>
void BindSettingsRecord(quill::Container& container, const char* name) {
    quill::ContentStore& content = container.Resolve<quill::ContentStore>();
    const std::string file = std::string{"settings/"} + name + ".json";
    container.BindInstance(std::make_shared<TRecord>(quill::ReadRecord<TRecord>(content.Read(file), file)));
}

} // namespace quillmoor
