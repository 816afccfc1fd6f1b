#pragma once

#include "master/playerdata/userstate/IUserStateService.h"

#include <optional>
#include <string>
#include <vector>

namespace quillmoor::testing {

/// Remembers which sections were written back, in order, instead of writing a document.
class RecordingUserStateService final : public IUserStateService {
public:
    std::optional<quill::CloudAccount> GetUser() const override { return std::nullopt; }
    const UserState* GetUserState() const override { return nullptr; }
    bool HasInitialized() const override { return true; }
    void SyncUserState(const UserStateSection& section) override { synced.push_back(section.StateId()); }
    quill::TaskHandle<> InitAsync() override { return {}; }

    std::vector<std::string> synced;
};

} // namespace quillmoor::testing
