/*
 * Checks the settings in one loop over their described members, so a new field is covered only
 * once it is added to the describe list in the header.
 */
#include "ingame/board/generators/BubblesGenerateSettings.h"

#include <boost/mp11.hpp>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

namespace quillmoor {

void BubblesGenerateSettings::Check(const quill::DataPath& where) const {
    boost::mp11::mp_for_each<
        boost::describe::describe_members<BubblesGenerateSettings, boost::describe::mod_public>>(
        [&](auto member) {
            const auto value = static_cast<double>(this->*member.pointer);
            // A NaN compares false with the bound, so it needs the `isfinite` test; a value of
            // exactly 10000 passes.
            if (!std::isfinite(value) || std::abs(value) > static_cast<double>(MAX_MAGNITUDE)) {
                where.Member(member.name)
                    .Fail(fmt::format("is {}, expected a number no larger than {} either way", value,
                                      MAX_MAGNITUDE));
            }
        });
}

} // namespace quillmoor
