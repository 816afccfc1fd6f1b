#pragma once

#include "engine/ports/IBrowser.h"

#include <string_view>

namespace quill {

/// Hands web and mail addresses to the system's browser through SDL; any other scheme is refused.
class SdlBrowser final : public IBrowser {
public:
    bool OpenUrl(const std::string& url) override;

    /// True for http, https and mailto addresses with something after the scheme and no spaces or
    /// control characters, which could otherwise smuggle a second argument to the opener.
    static bool IsAllowedUrl(std::string_view url);
};

} // namespace quill
