/*
 * Turns sprite nodes into quads. Configure and the setters only store state; the store is first
 * consulted in Emit, which resolves the name, builds the quad state from the sprite's texture and
 * passes both to the batcher with the node's world matrix. SpriteRenderer keeps the resolved
 * pointer until its name changes, while SpriteMask looks its sprite up at each Emit.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"

namespace quill {

void SpriteRenderer::Configure(const Props& props) {
    SetSprite(props.sprite);
    _color = props.color;
    _drawMode = props.drawMode;
    _size = props.size;
    _flipX = props.flipX;
    _flipY = props.flipY;
    SetSortingLayer(props.sortingLayer);
    SetSortingOrder(props.order);
    _maskInteraction = props.maskInteraction;
    _material = props.material;
}

// Only a different name drops the cached pointer and re-arms the missing-sprite message, so
// configuring again with the same name does not repeat either.
void SpriteRenderer::SetSprite(std::string name) {
    if (name != _spriteName) {
        _spriteName = std::move(name);
        _sprite = nullptr;
        _missingLogged = false;
    }
}

const Sprite* SpriteRenderer::Resolve(SpriteStore& sprites) {
    if (_sprite == nullptr && !_spriteName.empty()) {
        _sprite = sprites.Find(_spriteName);
        // After a failed lookup the pointer stays null and the next Emit asks the store again, but
        // the error is logged once until the name changes.
        if (_sprite == nullptr && !_missingLogged) {
            _missingLogged = true;
            GetWorld().GetLog().Error("{}: no sprite named {}", GetNode().Name(), _spriteName);
        }
    }
    return _sprite;
}

// Reads the cached sprite without looking it up, so before the first Emit a Simple renderer
// reports the size it was given, or zero.
glm::vec2 SpriteRenderer::Size() const {
    if (_size && _drawMode == SpriteDrawMode::Sliced) {
        return *_size;
    }
    return _sprite != nullptr ? _sprite->Size() : _size.value_or(glm::vec2{0.0f});
}

bool SpriteRenderer::AnimateProperty(std::string_view property, float value) {
    if (property == "color.a" || property == "alpha") {
        _color.a = value;
    } else if (property == "color.r") {
        _color.r = value;
    } else if (property == "color.g") {
        _color.g = value;
    } else if (property == "color.b") {
        _color.b = value;
    } else {
        return false;
    }
    return true;
}

void SpriteRenderer::Emit(QuadBatcher& batcher, RenderContext& context) {
    const Sprite* sprite = Resolve(context.sprites);
    // Resolve has already run by now, so even a fully transparent renderer gets its atlas page
    // loaded.
    if (sprite == nullptr || _color.a <= 0.0f) {
        return;
    }
    const MaterialKind material =
        _material == SpriteMaterial::Fill ? MaterialKind::Fill : MaterialKind::Sprite;
    const QuadState state = StateFor(_maskInteraction, sprite->texture, material);
    const glm::mat4 transform = GetNode().WorldMatrix();
    if (_drawMode == SpriteDrawMode::Sliced && _size) {
        batcher.AddSlicedSprite(state, *sprite, transform, *_size, _color);
    } else {
        batcher.AddSprite(state, *sprite, transform, _color, _flipX, _flipY);
    }
}

void SpriteMask::Configure(const Props& props) {
    _spriteName = props.sprite;
    _size = props.size;
}

void SpriteMask::SetSprite(std::string name) {
    _spriteName = std::move(name);
}

void SpriteMask::Emit(QuadBatcher& batcher, RenderContext& context) {
    const Sprite* sprite = context.sprites.Find(_spriteName);
    if (sprite == nullptr) {
        return;
    }
    const QuadState state{sprite->texture, MaterialKind::Sprite, StencilMode::WriteMask, 1};
    // A mask has no draw mode: having a size is what makes it sliced.
    if (_size) {
        batcher.AddSlicedSprite(state, *sprite, GetNode().WorldMatrix(), *_size, Color::White());
    } else {
        batcher.AddSprite(state, *sprite, GetNode().WorldMatrix(), Color::White());
    }
}

} // namespace quill
