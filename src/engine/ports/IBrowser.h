#pragma once

#include <string>

namespace quill {

/// Opens an address in the player's browser.
class IBrowser {
public:
    virtual ~IBrowser() = default;
    /// False when no browser could be asked.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace quill
