#pragma once

#include <functional>
#include <set>
#include <string>

#include <dlfcn.h>
#include <link.h>

namespace quill::testing {

/// Runs `open` and keeps every shared library it loaded in memory until the process ends.
/// Mesa's software driver holds one-time allocations in a library that is unloaded with the last
/// GL window; unloaded, its globals no longer reach them and leak checking would report them in every
/// test that opens a display. Kept loaded, they stay reachable and the tests' own leaks stay visible.
inline void KeepingLoadedLibraries(const std::function<void()>& open) {
    const auto loaded = [] {
        std::set<std::string> paths;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* out) {
                if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                    static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
                }
                return 0;
            },
            &paths);
        return paths;
    };
    const std::set<std::string> before = loaded();
    open();
    for (const std::string& path : loaded()) {
        if (!before.contains(path)) {
            // NOLOAD only promotes a library already in memory to one that is never unloaded.
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace quill::testing
