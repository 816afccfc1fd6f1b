/*
 * Stores documents as JSON text in one table, keyed by collection and id. Each method copies its
 * arguments into a job for the worker, and the checks run inside that job, so a bad body or a
 * missing document does not throw at the call. `Set`, `Update` and `Delete` go through
 * `ReadDocument` before they write, which keeps a damaged text from being replaced or removed.
 */
#include "platform/local_backend/LocalDocuments.h"

#include <fmt/format.h>

namespace quill {
namespace {

// No row gives nothing, while a row with bad text still comes back, so `ReadDocument` can tell a
// missing document from a damaged one.
std::optional<std::string> ReadText(BackendStore& store, const std::string& collection,
                                    const std::string& id) {
    auto statement = store.Database().Prepare("SELECT body FROM documents WHERE collection = ? AND id = ?");
    statement.BindAll(collection, id);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Text(0);
}

/// The stored document, or nothing; a stored text that is not a JSON object is a failure naming the file.
std::optional<DataValue> ReadDocument(BackendStore& store, const std::string& collection,
                                      const std::string& id) {
    const auto text = ReadText(store, collection, id);
    if (!text) {
        return std::nullopt;
    }
    const auto name = fmt::format("{}/{}", collection, id);
    try {
        auto body = ParseData(*text, name);
        if (!body.IsObject()) {
            // Thrown only to reach the handler below, so that valid JSON of the wrong kind, such
            // as `[1, 2]`, is reported as damage like malformed text.
            throw ContentError(fmt::format("{}: expected an object, found {}", name, body.KindName()));
        }
        return body;
    } catch (const ContentError& error) {
        throw CloudError(fmt::format("The save could not be read: document {} in {} is damaged ({}); it was "
                                     "left as it is",
                                     name, store.File().string(), error.what()));
    }
}

// `ReadDocument` accepts nothing but objects. A bare number stored here would read as damaged from
// then on, and `Set` and `Delete` would refuse to touch it.
void RequireObject(const DataValue& body) {
    if (!body.IsObject()) {
        throw CloudError(fmt::format("A document must be an object, not {}", body.KindName()));
    }
}

// Inserts the row or, when the key exists, replaces its text; `excluded.body` is the text this
// insert brought. The whole body is replaced, so `Update` has to pass the merged document.
void Write(BackendStore& store, const std::string& collection, const std::string& id, const DataValue& body) {
    store.Database().Run("INSERT INTO documents(collection, id, body) VALUES (?, ?, ?) "
                         "ON CONFLICT(collection, id) DO UPDATE SET body = excluded.body",
                         collection, id, PrintData(body));
}

} // namespace

CloudOperation<std::string> LocalDocuments::Add(const std::string& collection, DataValue body) {
    // Made before the job is submitted, so ids follow the order of the calls and `_newId` stays on
    // the caller's thread.
    auto id = _newId();
    return _worker.Submit<std::string>(
        BackendOperation::DOCUMENTS_ADD, StoreAccess::Write, [collection, id, body](BackendStore& store) {
            RequireObject(body);
            // Has no conflict clause, unlike `Write`: an id already used in the collection fails
            // instead of replacing the other document.
            store.Database().Run("INSERT INTO documents(collection, id, body) VALUES (?, ?, ?)", collection,
                                 id, PrintData(body));
            return id;
        });
}

CloudOperation<> LocalDocuments::Set(const std::string& collection, const std::string& id, DataValue body) {
    return _worker.Submit<void>(BackendOperation::DOCUMENTS_SET, StoreAccess::Write,
                                [collection, id, body](BackendStore& store) {
                                    RequireObject(body);
                                    // Refuses to write over a damaged text, which stays for rescue.
                                    ReadDocument(store, collection, id);
                                    Write(store, collection, id, body);
                                });
}

CloudOperation<> LocalDocuments::Update(const std::string& collection, const std::string& id,
                                        DataValue::Object fields) {
    return _worker.Submit<void>(BackendOperation::DOCUMENTS_UPDATE, StoreAccess::Write,
                                [collection, id, fields](BackendStore& store) {
                                    auto body = ReadDocument(store, collection, id);
                                    if (!body) {
                                        throw CloudError(
                                            fmt::format("No document to update: {}/{}", collection, id));
                                    }
                                    // Merges at the top level: a stored `{a: 1, b: 2}` updated
                                    // with `{b: 3}` is written back as `{a: 1, b: 3}`.
                                    for (const auto& [name, value] : fields) {
                                        body->Set(name, value);
                                    }
                                    Write(store, collection, id, *body);
                                });
}

// A missing document is an empty result here, not a failure as in `Update`; a damaged one still
// fails.
CloudOperation<std::optional<DataValue>> LocalDocuments::Get(const std::string& collection,
                                                             const std::string& id) {
    return _worker.Submit<std::optional<DataValue>>(
        BackendOperation::DOCUMENTS_GET, StoreAccess::Read,
        [collection, id](BackendStore& store) { return ReadDocument(store, collection, id); });
}

CloudOperation<> LocalDocuments::Delete(const std::string& collection, const std::string& id) {
    return _worker.Submit<void>(
        BackendOperation::DOCUMENTS_DELETE, StoreAccess::Write, [collection, id](BackendStore& store) {
            // The result is dropped: the read is there to throw on a damaged text before the row
            // is lost. A missing document passes, and the statement below then deletes nothing.
            ReadDocument(store, collection, id);
            store.Database().Run("DELETE FROM documents WHERE collection = ? AND id = ?", collection, id);
        });
}

} // namespace quill
