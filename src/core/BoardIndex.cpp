/*
 * Gives access to a cell index's coordinates by number and turns it into text.
 */
#include "core/BoardIndex.h"

#include <stdexcept>

namespace quillmoor {

namespace {
// Because it is marked as never returning, the operators can end their default case with this call
// and need no return value.
[[noreturn]] void ThrowInvalidComponent() {
    throw std::out_of_range("Invalid BoardIndex index!");
}
} // namespace

std::int32_t BoardIndex::operator[](int component) const {
    switch (component) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        ThrowInvalidComponent();
    }
}

std::int32_t& BoardIndex::operator[](int component) {
    switch (component) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        ThrowInvalidComponent();
    }
}

std::string BoardIndex::ToString() const {
    return fmt::format("({}, {})", x, y);
}

} // namespace quillmoor
