#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/ports/IDisplay.h"
#include "engine/ports/IImageCodec.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quill {

/// Sprites by name, "<atlas>/<name>", from the baked atlases; an atlas is read on first use.
class SpriteStore {
public:
    SpriteStore(ContentStore& content, IDisplay& display, IImageCodec& codec, Log& log);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    /// The sprite, or null when no atlas has it.
    const Sprite* Find(std::string_view name);
    /// A one-pixel white sprite, for flat rectangles.
    const Sprite& White();

private:
    void LoadAtlas(const std::string& atlas);

    ContentStore& _content;
    IDisplay& _display;
    IImageCodec& _codec;
    Log& _log;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
    std::map<std::string, bool, std::less<>> _atlases; // loaded, or failed once
    std::vector<TextureId> _textures;
    std::unique_ptr<Sprite> _white;
};

} // namespace quill
