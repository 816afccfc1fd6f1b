#pragma once

#include "engine/ports/IBrowser.h"

#include <string>
#include <vector>

namespace quill {

/// A browser that only remembers what it was asked to open.
class RecordingBrowser final : public IBrowser {
public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace quill
