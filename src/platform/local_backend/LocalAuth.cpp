/*
 * Keeps a single account in slot 1 of the save and a copy of it in `_current`. The constructor
 * loads that copy at once, so a save with an account has a current user before any sign-in.
 * Signing in runs a job that finds or inserts the row, and its completion then refreshes the copy.
 */
#include "platform/local_backend/LocalAuth.h"

namespace quill {
namespace {

std::optional<CloudAccount> ReadAccount(BackendStore& store) {
    auto statement =
        store.Database().Prepare("SELECT id, display_name, is_anonymous FROM account WHERE slot = 1");
    if (!statement.Step()) {
        return std::nullopt;
    }
    return CloudAccount{
        .id = statement.Text(0), .displayName = statement.Text(1), .isAnonymous = statement.Integer(2) != 0};
}

} // namespace

LocalAuth::LocalAuth(BackendWorker& worker, std::function<std::string()> newId,
                     std::function<std::chrono::system_clock::time_point()> now)
    : _worker(worker), _newId(std::move(newId)), _now(std::move(now)),
      _current(_worker.ReadNow(ReadAccount)) {}

CloudOperation<CloudAccount> LocalAuth::SignInAnonymously() {
    // Made here, on the frame loop, so that a seeded run makes the same account.
    CloudAccount fresh{.id = _newId(), .displayName = "", .isAnonymous = true};
    const auto createdAt = StoredTime(_now());
    return _worker.Submit<CloudAccount>(
        BackendOperation::SIGN_IN, StoreAccess::Write,
        [fresh, createdAt](BackendStore& store) {
            // Checked inside the job, so a repeated sign-in returns the stored account and drops
            // its own fresh id.
            if (auto existing = ReadAccount(store)) {
                return *existing;
            }
            store.Database().Run("INSERT INTO account(slot, id, display_name, is_anonymous, created_ms) "
                                 "VALUES (1, ?, ?, 1, ?)",
                                 fresh.id, fresh.displayName, createdAt);
            return fresh;
        },
        [this](CloudAccount account) {
            // True for a first account or a different id; signing in again to the account already
            // loaded raises no event.
            const bool changed = !_current || _current->id != account.id;
            _current = account;
            if (changed) {
                // Raised after `_current` is set, so a listener that asks for `CurrentUser` sees
                // the new account.
                _stateChanged();
            }
            return account;
        });
}

} // namespace quill
