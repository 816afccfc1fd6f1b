/*
 * Holds the state of two renderers, one that draws a sprite and one that writes a sprite into the
 * stencil as a mask. Each copies a Props record through Configure and reads the copy when Emit is
 * called, so a change made through a setter shows in the next Emit. SpriteRenderer also keeps a
 * pointer to a sprite owned by the SpriteStore, so the store must live as long as the renderer
 * draws.
 */
#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace quill {

enum class SpriteDrawMode { Simple, Sliced };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced)

enum class SpriteMaterial { Sprite, Fill };
BOOST_DESCRIBE_ENUM(SpriteMaterial, Sprite, Fill)

/// Draws one sprite at its node: whole, or sliced to a size; tinted; optionally as a flat fill colour.
class SpriteRenderer : public Renderer {
public:
    struct Props {
        std::string sprite;
        Color color = Color::White();
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        // Drawing uses it in Sliced mode only; left empty, the sprite is drawn whole even in that
        // mode.
        std::optional<glm::vec2> size;
        bool flipX = false;
        bool flipY = false;
        std::string sortingLayer = "Default";
        int order = 0;
        MaskInteraction maskInteraction = MaskInteraction::None;
        SpriteMaterial material = SpriteMaterial::Sprite;
    };
    // Boost.Describe reports only the members listed here, so a new field in Props has to be added
    // to the list too.
    BOOST_DESCRIBE_CLASS(Props, (),
                         (sprite, color, drawMode, size, flipX, flipY, sortingLayer, order, maskInteraction,
                          material),
                         (), ())

    explicit SpriteRenderer(Node& node) : Renderer(node) {}
    void Configure(const Props& props);

    const std::string& SpriteName() const { return _spriteName; }
    /// Changes the picture by name; an empty name draws nothing.
    void SetSprite(std::string name);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// The sliced size, or the sprite's own size in world units.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size) { _size = size; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }
    SpriteMaterial Material() const { return _material; }
    void SetMaterial(SpriteMaterial material) { _material = material; }

    // Knows color.r, color.g, color.b, and color.a under the second name alpha; for other names it
    // returns false and changes nothing.
    bool AnimateProperty(std::string_view property, float value) override;
    void Emit(QuadBatcher& batcher, RenderContext& context) override;

private:
    // Looks the name up when no sprite is cached and returns the cached pointer otherwise; null
    // for an empty or unknown name.
    const Sprite* Resolve(SpriteStore& sprites);

    std::string _spriteName;
    // Owned by the store; null until Resolve finds it, and cleared by SetSprite when the name
    // changes.
    const Sprite* _sprite = nullptr;
    bool _missingLogged = false;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    std::optional<glm::vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    SpriteMaterial _material = SpriteMaterial::Sprite;
};

/// Marks where masked sprites may show: its sprite's opaque pixels, for every camera that draws it.
class SpriteMask : public Renderer {
public:
    struct Props {
        std::string sprite;
        // When set, the mask's sprite is sliced to this size; otherwise it keeps its own.
        std::optional<glm::vec2> size;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (sprite, size), (), ())

    explicit SpriteMask(Node& node) : Renderer(node) {}
    void Configure(const Props& props);
    void SetSprite(std::string name);
    const std::string& SpriteName() const { return _spriteName; }

    bool IsMask() const override { return true; }
    void Emit(QuadBatcher& batcher, RenderContext& context) override;

private:
    std::string _spriteName;
    std::optional<glm::vec2> _size;
};

} // namespace quill
