#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// The named sorting layers, drawn in the order they were added; "Default" is first.
class SortingLayers {
public:
    SortingLayers() : _names{"Default"} {}

    void Add(std::string name) { _names.push_back(std::move(name)); }
    std::optional<int> IndexOf(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};

} // namespace quill
