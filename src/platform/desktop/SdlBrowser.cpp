/*
 * Checks an address before passing it to SDL: its bytes must be printable and it must start with
 * an allowed scheme. A refused address and a failed open both come back as false.
 */
#include "platform/desktop/SdlBrowser.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL.h>

namespace quill {
namespace {

constexpr std::array<std::string_view, 3> ALLOWED_SCHEMES = {"http://", "https://", "mailto:"};
constexpr unsigned char FIRST_PRINTABLE = 0x21; // past the space
constexpr unsigned char DELETE = 0x7F;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test keeps `std::equal` from reading past a shorter text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // `std::tolower` is undefined for negative values, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool SdlBrowser::IsAllowedUrl(std::string_view url) {
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= FIRST_PRINTABLE && byte != DELETE;
    });
    if (!printable) {
        return false;
    }
    return std::any_of(ALLOWED_SCHEMES.begin(), ALLOWED_SCHEMES.end(), [url](std::string_view scheme) {
        return StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size();
    });
}

bool SdlBrowser::OpenUrl(const std::string& url) {
    return IsAllowedUrl(url) && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace quill
