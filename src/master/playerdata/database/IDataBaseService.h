#pragma once

#include "engine/content/Record.h"
#include "engine/tasks/Task.h"

#include <boost/core/demangle.hpp>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace quillmoor {

/// Stored documents number their enumerations.
inline constexpr quill::WriteOptions STORED_DOCUMENT_WRITE{quill::EnumStyle::Number};
/// Stored documents skip fields they do not know, so that an older build reads a newer save.
inline constexpr quill::ReadOptions STORED_DOCUMENT_READ{quill::UnknownFields::Skip};

/// A record as the document database stores it.
template <class T>
quill::DataValue ToStoredDocument(const T& record) {
    return quill::WriteData(record, STORED_DOCUMENT_WRITE);
}

/// The game's only door to the cloud document database, and the cloud backend's start-up.
/// Writes run in the service's own scope and never fail to their caller: each logs one line for its
/// outcome. A read raises its failure, for the caller to retry.
class IDataBaseService {
public:
    virtual ~IDataBaseService() = default;

    /// Starts the backend: crash reports, analytics, remote settings and push messaging.
    virtual quill::TaskHandle<> InitializeDatabaseAsync() = 0;
    /// Adds a document under an id the database chooses.
    virtual quill::TaskHandle<> AddAsync(std::string collection, quill::DataValue data) = 0;
    /// Writes the whole document, replacing what was there.
    virtual quill::TaskHandle<> SetAsync(std::string collection, std::string document,
                                         quill::DataValue data) = 0;
    /// Replaces the named top-level fields of an existing document and leaves the others.
    virtual quill::TaskHandle<> UpdateAsync(std::string collection, std::string document,
                                            quill::DataValue::Object fields) = 0;
    virtual quill::TaskHandle<> DeleteDocumentAsync(std::string collection, std::string document) = 0;

    /// As `SetAsync` and `UpdateAsync`, for a caller that keeps what failed and writes it again: a
    /// success logs its line, a failure is not logged but handed back as its message.
    virtual quill::TaskHandle<std::optional<std::string>>
    TrySetAsync(std::string collection, std::string document, quill::DataValue data) = 0;
    virtual quill::TaskHandle<std::optional<std::string>>
    TryUpdateAsync(std::string collection, std::string document, quill::DataValue::Object fields) = 0;

    /// The stored document, or nothing when there is none. Logs nothing; a failed read raises
    /// "GetSnapshotAsync failed. Exception ...".
    virtual quill::Task<std::optional<quill::DataValue>> GetDocumentAsync(std::string collection,
                                                                          std::string document) = 0;

    /// The stored document read over `blank`, whose values stand for the fields the document lacks;
    /// nothing when there is no document. A failed read or conversion raises as `GetDocumentAsync` does.
    template <class T>
    quill::Task<std::optional<T>> GetSnapshotAsync(std::string collection, std::string document, T blank) {
        const std::optional<quill::DataValue> stored = co_await GetDocumentAsync(collection, document);
        if (!stored) {
            co_return std::nullopt;
        }
        try {
            quill::ReadData(*stored, blank, quill::DataPath{collection + "/" + document, {}},
                            STORED_DOCUMENT_READ);
        } catch (const std::exception& error) {
            throw std::runtime_error(SnapshotFailure(error));
        }
        co_return std::optional<T>{std::move(blank)};
    }

    /// The error text of a failed read, naming the failure's type and message.
    static std::string SnapshotFailure(const std::exception& error) {
        return "GetSnapshotAsync failed. Exception " + boost::core::demangle(typeid(error).name()) + ": " +
               error.what();
    }
};

} // namespace quillmoor
