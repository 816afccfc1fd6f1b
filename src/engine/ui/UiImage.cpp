/*
 * Draws an image as quads: stretched, nine-sliced, or partly filled along an axis or around the
 * centre. EmitGraphic resolves the sprite and picks the path; the filled and stretched paths end
 * in AddPart, which cuts the same fractions out of the rectangle and the sprite. The looked-up
 * sprite is cached until SetSprite gets a different name.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

namespace quill {

namespace {

constexpr float FULL_TURN_DEGREES = 360.0f;

/// A part of the image in fractions of its rectangle: left, bottom, right, top.
using Fraction = glm::vec4;

// With an area 200 wide starting at -100, a part from 0.25 to 0.75 starts at -50 and is 100 wide.
// The fractions also go to the batcher as they are, so picture and rectangle are cut alike.
void AddPart(QuadBatcher& batcher, const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
             const UiRect& area, Fraction part, Color color) {
    const glm::vec4 local{area.position.x + part.x * area.size.x, area.position.y + part.y * area.size.y,
                          (part.z - part.x) * area.size.x, (part.w - part.y) * area.size.y};
    batcher.AddSpritePart(state, sprite, transform, local, part, color);
}

/// The largest part of the rectangle with the sprite's shape, placed by the pivot.
UiRect FitAspect(UiRect area, glm::vec2 spriteSize, glm::vec2 pivot) {
    // A sprite without a usable size has no shape to keep, and the division below needs a height
    // above zero.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) {
        return area;
    }
    const float spriteRatio = spriteSize.x / spriteSize.y;
    // A 200 by 100 sprite in a 100 by 100 area has ratio 2 against 1, so the height shrinks to 50;
    // with pivot 0.5 the bottom edge rises by 25. The caller must pass an area with a height above
    // zero.
    if (spriteRatio > area.size.x / area.size.y) {
        const float height = area.size.x / spriteRatio;
        area.position.y += (area.size.y - height) * pivot.y;
        area.size.y = height;
    } else {
        const float width = area.size.y * spriteRatio;
        area.position.x += (area.size.x - width) * pivot.x;
        area.size.x = width;
    }
    return area;
}

// Angles run counter-clockwise from the right edge, as std::atan2 measures them.
float StartAngleDegrees(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right:
        return 0.0f;
    case FillOrigin::Top:
        return 90.0f;
    case FillOrigin::Left:
        return 180.0f;
    default:
        return -90.0f;
    }
}

} // namespace

void UiImage::Configure(const Props& props) {
    SetSprite(props.sprite);
    _color = props.color;
    _type = props.imageType;
    _fillMethod = props.fillMethod;
    _fillOrigin = props.fillOrigin;
    _fillAmount = props.fillAmount;
    _fillClockwise = props.fillClockwise;
    _preserveAspect = props.preserveAspect;
    _raycastTarget = props.raycastTarget;
    _maskInteraction = props.maskInteraction;
}

// Setting the same name again keeps the cached sprite and does not repeat the error for a missing
// one.
void UiImage::SetSprite(std::string name) {
    if (name != _spriteName) {
        _spriteName = std::move(name);
        _sprite = nullptr;
        _missingLogged = false;
    }
}

bool UiImage::AnimateProperty(std::string_view property, float value) {
    if (property == "fillAmount") {
        // Stored as given and clamped only in EmitFilled, so an overshooting tween at 1.1 draws a
        // full image while FillAmount returns 1.1.
        _fillAmount = value;
        return true;
    }
    return Graphic::AnimateProperty(property, value);
}

const Sprite* UiImage::Resolve(SpriteStore& sprites) {
    if (_spriteName.empty()) {
        return &sprites.White();
    }
    if (_sprite == nullptr) {
        _sprite = sprites.Find(_spriteName);
        // The search is repeated on each call while it fails, but the error is logged once per
        // name.
        if (_sprite == nullptr && !_missingLogged) {
            _missingLogged = true;
            GetWorld().GetLog().Error("{}: no sprite named {}", GetNode().Name(), _spriteName);
        }
    }
    return _sprite;
}

void UiImage::EmitGraphic(QuadBatcher& batcher, SpriteStore& sprites, float groupAlpha) {
    const RectTransform* rect = GetRectTransform();
    const Color color = DrawColor(groupAlpha);
    // Checked before Resolve, so a fully transparent image neither looks up its sprite nor logs a
    // missing one.
    if (rect == nullptr || color.a <= 0.0f) {
        return;
    }
    const Sprite* sprite = Resolve(sprites);
    UiRect area = rect->Rect();
    // FitAspect divides by the area's height and relies on this check.
    if (sprite == nullptr || area.size.x <= 0.0f || area.size.y <= 0.0f) {
        return;
    }
    const QuadState state{sprite->texture, MaterialKind::Sprite, Stencil(), 1};
    const glm::mat4 transform = GetNode().WorldMatrix();
    // A sliced image ignores _preserveAspect; one whose sprite has no border falls through and is
    // stretched like a simple one.
    if (_type == ImageType::Sliced && sprite->HasBorder()) {
        // The batcher keeps borders at their size in sprite units; scaling its space keeps them in canvas
        // units.
        const glm::vec2 origin = area.position + sprite->pivot * area.size;
        const glm::mat4 sliceSpace =
            glm::scale(glm::translate(transform, glm::vec3{origin, 0.0f}),
                       glm::vec3{CANVAS_UNITS_PER_SPRITE_UNIT, CANVAS_UNITS_PER_SPRITE_UNIT, 1.0f});
        // An area 300 wide is passed as 3 sprite units, which sliceSpace scales back to 300.
        batcher.AddSlicedSprite(state, *sprite, sliceSpace, area.size / CANVAS_UNITS_PER_SPRITE_UNIT, color);
        return;
    }
    if (_preserveAspect) {
        area = FitAspect(area, sprite->pixelSize, rect->Pivot());
    }
    if (_type == ImageType::Filled) {
        EmitFilled(batcher, state, *sprite, transform, area, color);
    } else {
        AddPart(batcher, state, *sprite, transform, area, {0.0f, 0.0f, 1.0f, 1.0f}, color);
    }
}

void UiImage::EmitFilled(QuadBatcher& batcher, const QuadState& state, const Sprite& sprite,
                         const glm::mat4& transform, const UiRect& area, Color color) const {
    const float amount = std::clamp(_fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    switch (_fillMethod) {
    case FillMethod::Horizontal: {
        // An amount of 0.25 covers 0.75 to 1 from the right and 0 to 0.25 from any other origin.
        const bool fromRight = _fillOrigin == FillOrigin::Right;
        AddPart(batcher, state, sprite, transform, area,
                {fromRight ? 1.0f - amount : 0.0f, 0.0f, fromRight ? 1.0f : amount, 1.0f}, color);
        break;
    }
    case FillMethod::Vertical: {
        const bool fromTop = _fillOrigin == FillOrigin::Top;
        AddPart(batcher, state, sprite, transform, area,
                {0.0f, fromTop ? 1.0f - amount : 0.0f, 1.0f, fromTop ? 1.0f : amount}, color);
        break;
    }
    case FillMethod::Radial360:
        // At a full turn both edges of the sector coincide, so one quad replaces the columns.
        if (amount >= 1.0f) {
            AddPart(batcher, state, sprite, transform, area, {0.0f, 0.0f, 1.0f, 1.0f}, color);
        } else {
            EmitRadial(batcher, state, sprite, transform, area, color, amount);
        }
        break;
    }
}

void UiImage::EmitRadial(QuadBatcher& batcher, const QuadState& state, const Sprite& sprite,
                         const glm::mat4& transform, const UiRect& area, Color color, float amount) const {
    // Quads carry one texture rectangle each, so the sector is cut into columns of the image; in each
    // column the sector's edges are found exactly at the column's middle.
    const float start = StartAngleDegrees(_fillOrigin);
    // Angles are taken in the unit square around the image's centre, not in canvas units. From
    // Top, clockwise, an amount of 0.125 sweeps 45 degrees and so ends at the top right corner
    // whatever the image's proportions.
    const float sweep = amount * FULL_TURN_DEGREES;
    const float end = _fillClockwise ? start - sweep : start + sweep;
    const auto inside = [&](float x, float y) {
        const float angle = std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
        // Measures how far the point lies past the start in the fill's direction. Clockwise from
        // 90, an angle of 0 gives 90, and 180 gives -90, which becomes 270 because std::fmod keeps
        // the sign.
        float turned = std::fmod(_fillClockwise ? start - angle : angle - start, FULL_TURN_DEGREES);
        if (turned < 0.0f) {
            turned += FULL_TURN_DEGREES;
        }
        return turned <= sweep;
    };
    using Spans = std::vector<glm::vec2>; // covered stretches of a column, bottom to top, from -0.5 to 0.5
    const auto columnSpans = [&](float x) {
        std::vector<float> cuts{-0.5f, 0.5f};
        for (const float edge : {start, end}) {
            const float radians = edge * std::numbers::pi_v<float> / 180.0f;
            // An edge is a ray from the centre, so it cuts only columns on its own side; without
            // this test the tangent would add its mirror image on the other side.
            if (std::cos(radians) * x > 0.0f) {
                const float y = x * std::tan(radians);
                // Drops crossings above or below the image, among them those of a vertical edge,
                // whose tangent is huge.
                if (std::abs(y) < 0.5f) {
                    cuts.push_back(y);
                }
            }
        }
        std::sort(cuts.begin(), cuts.end());
        Spans spans;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            // No edge crosses a stretch between two neighbouring cuts, so its middle decides for
            // the whole of it. Equal cuts give an empty stretch, which is skipped.
            if (cuts[i + 1] > cuts[i] && inside(x, (cuts[i] + cuts[i + 1]) * 0.5f)) {
                if (!spans.empty() && spans.back().y == cuts[i]) {
                    spans.back().y = cuts[i + 1];
                } else {
                    spans.emplace_back(cuts[i], cuts[i + 1]);
                }
            }
        }
        return spans;
    };
    // Neighbouring columns covered alike share their quads.
    float runStart = 0.0f;
    // Starts with the middle of column 0; the loop below begins at column 1.
    Spans run = columnSpans(0.5f / RADIAL_COLUMNS - 0.5f);
    // Reads run and runStart by reference, so it must be called before either is replaced. A run
    // without spans draws nothing.
    const auto flush = [&](float runEnd) {
        for (const glm::vec2 span : run) {
            // Adding 0.5 turns heights measured from the centre into fractions from the bottom.
            AddPart(batcher, state, sprite, transform, area, {runStart, span.x + 0.5f, runEnd, span.y + 0.5f},
                    color);
        }
    };
    for (int column = 1; column < RADIAL_COLUMNS; ++column) {
        const float left = static_cast<float>(column) / RADIAL_COLUMNS;
        Spans spans = columnSpans(left + 0.5f / RADIAL_COLUMNS - 0.5f);
        if (spans != run) {
            flush(left);
            runStart = left;
            run = std::move(spans);
        }
    }
    // The loop draws a run only when the next one differs, so the last run is still pending here.
    flush(1.0f);
}

} // namespace quill
