#pragma once

#include "core/SkuType.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteStore.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The picture of each kind of item, by sprite name, as the designers set it.
struct SkusSpriteNames {
    std::string Coin;
    std::string UnlimitedLife;
    std::string BoostLine;
    std::string BoostRemoveCell;
    std::string BoostColumn;
    std::string BoostFillPowerUp;
};
BOOST_DESCRIBE_STRUCT(SkusSpriteNames, (),
                      (Coin, UnlimitedLife, BoostLine, BoostRemoveCell, BoostColumn, BoostFillPowerUp))

/// The designer-set pictures of the items, for gift and purchase popups and for reward flights.
class SkusSpriteSettings {
public:
    SkusSpriteSettings(SkusSpriteNames names, quill::SpriteStore& sprites, quill::Log& log)
        : _names(std::move(names)), _sprites(sprites), _log(log) {}

    const SkusSpriteNames& Names() const { return _names; }
    /// The kind's sprite; null when its atlas lacks it, and null with an error for a kind without one.
    const quill::Sprite* GetSprite(SkuType type) const;

private:
    SkusSpriteNames _names;
    quill::SpriteStore& _sprites;
    quill::Log& _log;
};

} // namespace quillmoor
