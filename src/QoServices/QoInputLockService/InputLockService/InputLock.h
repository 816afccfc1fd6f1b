#pragma once

#include "engine/content/Record.h"

#include <string>
#include <vector>

namespace QoInputLockService {

/// One held lock, handed to its taker as the only key that releases it.
template <class TTag>
struct InputLock {
    std::string Guid;
    std::vector<TTag> InputLockTags;
    std::string LockOwner = "InputLockService";

    /// The names of its tags joined by ",", as in "POPUPS,SHOOTER".
    std::string ToString() const {
        std::string text;
        for (const TTag tag : InputLockTags) {
            text += text.empty() ? "" : ",";
            text += quill::EnumName(tag);
        }
        return text;
    }
};

} // namespace QoInputLockService
