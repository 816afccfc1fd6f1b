#pragma once

#include "core/BoardIndex.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/board/cells/IBoardTilesBuilder.h"
#include "ingame/board/cells/TileCornerType.h"

#include <boost/describe.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace quillmoor {

class ICellsDataProvider;

/// The four kinds of background tile.
enum class BoardTileKind { INNER, CORNER, INNER_CORNER, SIDE };

/// One background tile to lay: its kind, the grid vertex it is centred on and its turn about z.
struct BoardTilePlacement {
    BoardTileKind kind = BoardTileKind::INNER;
    glm::vec2 position{0.0f};
    /// Degrees, counter-clockwise, added to the template's own rotation.
    float rotation = 0.0f;

    bool operator==(const BoardTilePlacement&) const = default;
};

/// Lays the board's background once per level: corner, inner-corner, inner and side tiles around and
/// under the fill cells, each a copy of its template centred on a grid vertex.
///
/// Each tile's inner cell-sized square holds the quarters of the four cells that meet at its vertex.
/// Unturned, the corner tile has the board in its lower-left quarter (a right-up corner), the side tile in
/// its two lower quarters (the top edge), and the inner-corner template, before the builder's quarter turn,
/// everywhere but its lower-right quarter (its art is open upper-right, and the template turns it back a
/// quarter); turns are counter-clockwise.
class BoardTilesBuilder final : public quill::Component, public IBoardTilesBuilder {
public:
    struct Props {
        std::string innerTile;
        std::string cornerTile;
        std::string innerCornerTile;
        std::string sideTile;
        std::string tilesContainer; // path below this object that holds the tiles; "" for this object
        /// Path below this object of a sliced sprite laid under the whole grid, the play area from the
        /// board's top to the shooter; "" for none.
        std::string playArea;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (innerTile, cornerTile, innerCornerTile, sideTile, tilesContainer, playArea), (), ())

    /// A tile's scale per unit of cell size: a tile spans a cell's width plus its frame's margin.
    static constexpr float TILES_SCALE_FACTOR = 1.3231459856033325f;
    /// The play area reaches this far past the grid's outer cells, in cells.
    static constexpr float PLAY_AREA_MARGIN_CELLS = 0.2f;
    /// The inner-corner template is turned this far on top of each corner's own rotation.
    static constexpr float INNER_CORNER_TEMPLATE_ROTATION = 90.0f;

    /// Whether a cell exists and is a fill cell.
    using IsFillCell = std::function<bool(BoardIndex)>;
    /// A cell's world centre.
    using CellCenter = std::function<glm::vec2(BoardIndex)>;

    BoardTilesBuilder(quill::Node& node, quill::Injector& in);
    void Configure(const Props& props) { _props = props; }

    void BuildTiles() override;

    /// The outer corners of a fill cell, in laying order.
    static std::vector<TileCornerType> OuterCorners(BoardIndex cell, const IsFillCell& isFill);
    /// The inner corners of a fill cell, in laying order.
    static std::vector<TileCornerType> InnerCorners(BoardIndex cell, const IsFillCell& isFill);
    /// Every tile of a board, in laying order: corners, then inner tiles, then side tiles.
    static std::vector<BoardTilePlacement> PlanTiles(BoardIndex gridSize, float cellSize,
                                                     const IsFillCell& isFill, const CellCenter& cellCenter);

private:
    quill::Node& TilesContainer() const;
    void LayPlayArea() const;
    const std::string& TemplateOf(BoardTileKind kind) const;

    quill::Injector& _injector;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<quill::Log> _log;
    Props _props;
};

} // namespace quillmoor
