#pragma once

#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <functional>

namespace quill {

/// Documents kept as JSON text in the save's `documents` table. A stored text that does not parse is
/// never replaced or removed: reading it fails with where it is, and writing over it is refused.
class LocalDocuments final : public ICloudDocuments {
public:
    LocalDocuments(BackendWorker& worker, std::function<std::string()> newId)
        : _worker(worker), _newId(std::move(newId)) {}

    CloudOperation<std::string> Add(const std::string& collection, DataValue body) override;
    CloudOperation<> Set(const std::string& collection, const std::string& id, DataValue body) override;
    CloudOperation<> Update(const std::string& collection, const std::string& id,
                            DataValue::Object fields) override;
    CloudOperation<std::optional<DataValue>> Get(const std::string& collection,
                                                 const std::string& id) override;
    CloudOperation<> Delete(const std::string& collection, const std::string& id) override;

private:
    BackendWorker& _worker;
    std::function<std::string()> _newId;
};

} // namespace quill
