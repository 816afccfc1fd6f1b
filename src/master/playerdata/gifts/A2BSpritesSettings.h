#pragma once

#include <boost/describe.hpp>

namespace quillmoor {

/// The flying-reward sprites the master scene provides; the items' own pictures come from
/// `SkusSpriteSettings`, so it holds nothing yet.
struct A2BSpritesSettings {};
BOOST_DESCRIBE_STRUCT(A2BSpritesSettings, (), ())

} // namespace quillmoor
