#pragma once

#include "core/BoardIndex.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/board/cells/HoverCellsSpritesSettings.h"
#include "ingame/board/cells/InGameCellStateBase.h"

#include <glm/vec3.hpp>

namespace quill {
class ClipAnimation;
class SpriteRenderer;
} // namespace quill

namespace quillmoor {

/// One board cell's visual object: it owns the cell's state and shows its portal, mask and markers.
class InGameCellViewBase : public quill::Component {
public:
    /// A cell view's size per unit of cell size.
    static constexpr float ONE_UNIT_SIZE = 1.25f;
    /// Names of the parts every cell template holds below its root.
    static constexpr const char* PORTAL_PATH = "Portal";
    static constexpr const char* SHOT_TARGET_MARKER_PATH = "ShotTargetMarker";
    static constexpr const char* CELL_MASK_PATH = "CellMask";

    explicit InGameCellViewBase(quill::Node& node) : Component(node) {}

    virtual InGameCellStateBase& State() = 0;
    virtual const InGameCellStateBase& State() const = 0;

    /// Places the view on its cell and sizes it; the state takes the position and the index.
    void Init(glm::vec3 position, BoardIndex index, float cellSize);
    /// Sets the view's look once the board knows its cell; a portal sits a little higher on top of its
    /// column.
    virtual void InitView(bool isHighestCell);
    /// The reaction of a hover cell to a bubble passing through; other cells have none.
    virtual void PlayHoverAnimation() {}
    /// Shows or hides the marker that tells the cell is a target a shot can reach.
    void ToggleAvailableShotTargetMarker(bool shouldShow);
    /// Shows or hides the cell's mask, under which masked bubbles show.
    void ToggleMask(bool active);

    quill::Node* Portal() const { return _portal; }
    quill::Node* ShotTargetMarker() const { return _shotTargetMarker; }
    quill::Node* CellMask() const { return _cellMask; }

protected:
    void Awake() override;
    /// The portal shows while a new bubble is on its way into it.
    void LateUpdate() override;
    /// The template's part at `path`; a missing one is an authoring error.
    quill::Node* Part(const char* path) const;

private:
    quill::Node* _portal = nullptr;
    quill::Node* _shotTargetMarker = nullptr;
    quill::Node* _cellMask = nullptr;
};

/// A plain fill or non-fill cell.
class InGameNormalCellView final : public InGameCellViewBase {
public:
    using InGameCellViewBase::InGameCellViewBase;

    InGameCellStateBase& State() override { return _state; }
    const InGameCellStateBase& State() const override { return _state; }

private:
    InGameCellStateBase _state;
};

/// A paint hover cell: it paints the bubbles that pass through it in its colour, and shows that colour.
class PaintHoverCellView final : public InGameCellViewBase {
public:
    static constexpr const char* BACKGROUND_PATH = "Background";
    static constexpr const char* HOVER_CLIP = "PaintHoverOnHoverAnimation";

    PaintHoverCellView(quill::Node& node, quill::Injector& in)
        : InGameCellViewBase(node), _sprites(in), _log(in) {}

    InGameCellStateBase& State() override { return _state; }
    const InGameCellStateBase& State() const override { return _state; }
    InGameHoverCellState& HoverState() { return _state; }

    void InitView(bool isHighestCell) override;
    void PlayHoverAnimation() override;

protected:
    void Awake() override;

private:
    quill::Injected<HoverCellsSpritesSettings> _sprites;
    quill::Injected<quill::Log> _log;
    InGameHoverCellState _state;
    quill::SpriteRenderer* _background = nullptr;
};

/// A leafs hover cell: the bubbles that pass through it collect its leaves.
class LeafsHoverCellView final : public InGameCellViewBase {
public:
    static constexpr const char* HOVER_CLIP = "LeafsHoverOnHoverAnimation";

    LeafsHoverCellView(quill::Node& node, quill::Injector& in) : InGameCellViewBase(node), _log(in) {}

    InGameCellStateBase& State() override { return _state; }
    const InGameCellStateBase& State() const override { return _state; }
    InGameHoverCellState& HoverState() { return _state; }

    void PlayHoverAnimation() override;

private:
    quill::Injected<quill::Log> _log;
    InGameHoverCellState _state;
};

} // namespace quillmoor
