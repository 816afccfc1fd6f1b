#pragma once

#include "engine/ui/Graphic.h"

#include <boost/describe.hpp>
#include <string>

namespace quill {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

/// Where a fill starts: a horizontal fill grows from the left unless it starts Right, a vertical one
/// from the bottom unless it starts Top, and a radial one from the centre of the named edge.
enum class FillOrigin { Bottom, Right, Top, Left };
BOOST_DESCRIBE_ENUM(FillOrigin, Bottom, Right, Top, Left)

/// A sprite shown in a node's rectangle: stretched (Simple), nine-sliced with its border kept in canvas
/// units (Sliced), or partly shown (Filled). Without a sprite name it is a flat rectangle of its colour.
class UiImage : public Graphic {
public:
    /// Canvas units per world unit of a sprite: a sprite of 100 pixels per unit shows its pixels one to
    /// one on a canvas at its reference resolution, which is how slice borders are sized.
    static constexpr float CANVAS_UNITS_PER_SPRITE_UNIT = 100.0f;
    /// Columns a partial radial fill is cut into; its edge steps by at most one column's width.
    static constexpr int RADIAL_COLUMNS = 48;

    struct Props {
        std::string sprite;
        Color color = Color::White();
        ImageType imageType = ImageType::Simple; // "type" names the component in content
        FillMethod fillMethod = FillMethod::Horizontal;
        FillOrigin fillOrigin = FillOrigin::Bottom;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
        bool preserveAspect = false;
        bool raycastTarget = true;
        MaskInteraction maskInteraction = MaskInteraction::None;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (sprite, color, imageType, fillMethod, fillOrigin, fillAmount, fillClockwise,
                          preserveAspect, raycastTarget, maskInteraction),
                         (), ())

    explicit UiImage(Node& node) : Graphic(node) {}
    void Configure(const Props& props);

    const std::string& SpriteName() const { return _spriteName; }
    /// Changes the picture by name; an empty name draws a flat rectangle.
    void SetSprite(std::string name);
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }
    bool IsFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    /// Adds "fillAmount" to the colour properties.
    bool AnimateProperty(std::string_view property, float value) override;
    void EmitGraphic(QuadBatcher& batcher, SpriteStore& sprites, float groupAlpha) override;

private:
    const Sprite* Resolve(SpriteStore& sprites);
    void EmitFilled(QuadBatcher& batcher, const QuadState& state, const Sprite& sprite,
                    const glm::mat4& transform, const UiRect& area, Color color) const;
    void EmitRadial(QuadBatcher& batcher, const QuadState& state, const Sprite& sprite,
                    const glm::mat4& transform, const UiRect& area, Color color, float amount) const;

    std::string _spriteName;
    const Sprite* _sprite = nullptr;
    bool _missingLogged = false;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace quill
