/*
 * Turns the shape of the board's fill cells into a background of tiles, each centred on a point
 * where four cells meet. PlanTiles does the geometry without touching the scene: it reads the
 * shape through two callbacks and returns placements, with corners found by OuterCorners and
 * InnerCorners. BuildTiles feeds it from the cells provider, instantiates a template for each
 * placement and then sizes the play area sprite, so the provider must already hold the level's
 * grid. A vertex touched by fill cells gets one tile, chosen by which of its four cells are
 * filled; two fill cells touching only diagonally give it two corner tiles.
 */
#include "ingame/board/cells/BoardTilesBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ingame/board/cells/ICellsDataProvider.h"

namespace quillmoor {

namespace {

constexpr float NO_TURN = 0.0f;
constexpr float QUARTER_TURN = 90.0f;
constexpr float HALF_TURN = 180.0f;
constexpr float THREE_QUARTER_TURN = 270.0f;

/// Where a corner of a cell lies, as a step from its centre in half cells, and how far its tile turns.
struct CornerGeometry {
    glm::vec2 halfStep;
    float rotation;
};

// Right-up is the unturned case, and NONE shares its result instead of failing. The other turns
// follow from rotating the template's filled lower-left quarter counter-clockwise: after 90
// degrees it lies at the lower right, which is where a cell lies when seen from its own left-up
// corner.
CornerGeometry GeometryOf(TileCornerType corner) {
    switch (corner) {
    case TileCornerType::LEFT_BOTTOM_CORNER:
        return {{-1.0f, -1.0f}, HALF_TURN};
    case TileCornerType::LEFT_UP_CORNER:
        return {{-1.0f, 1.0f}, QUARTER_TURN};
    case TileCornerType::RIGHT_BOTTOM_CORNER:
        return {{1.0f, -1.0f}, THREE_QUARTER_TURN};
    case TileCornerType::RIGHT_UP_CORNER:
    case TileCornerType::NONE:
        break;
    }
    return {{1.0f, 1.0f}, NO_TURN};
}

} // namespace

BoardTilesBuilder::BoardTilesBuilder(quill::Node& node, quill::Injector& in)
    : Component(node), _injector(in), _cells(in), _log(in) {}

// A corner is outer when both neighbours beside it are not fill. The diagonal neighbour is not
// consulted, so two fill cells that touch only at a corner both report it. A lone fill cell yields
// four corners; one with a fill neighbour only on its right yields the two left ones.
std::vector<TileCornerType> BoardTilesBuilder::OuterCorners(BoardIndex cell, const IsFillCell& isFill) {
    const bool left = isFill(cell + BoardIndex::Left);
    const bool right = isFill(cell + BoardIndex::Right);
    const bool up = isFill(cell + BoardIndex::Up);
    const bool down = isFill(cell + BoardIndex::Down);
    std::vector<TileCornerType> corners;
    if (!left) {
        if (!down) {
            corners.push_back(TileCornerType::LEFT_BOTTOM_CORNER);
        }
        if (!up) {
            corners.push_back(TileCornerType::LEFT_UP_CORNER);
        }
    }
    if (!right) {
        if (!down) {
            corners.push_back(TileCornerType::RIGHT_BOTTOM_CORNER);
        }
        if (!up) {
            corners.push_back(TileCornerType::RIGHT_UP_CORNER);
        }
    }
    return corners;
}

// A corner is inner when both neighbours beside it are fill but the diagonal cell between them is
// not. Only the cell opposite the gap passes that test, so a notch gets one tile: with (0,0),
// (1,0) and (0,1) filled and (1,1) empty, (0,0) reports its right-up corner and the other two
// report nothing at that vertex.
std::vector<TileCornerType> BoardTilesBuilder::InnerCorners(BoardIndex cell, const IsFillCell& isFill) {
    const bool left = isFill(cell + BoardIndex::Left);
    const bool right = isFill(cell + BoardIndex::Right);
    std::vector<TileCornerType> corners;
    if (isFill(cell + BoardIndex::Down)) {
        if (left && !isFill(cell + BoardIndex::Down + BoardIndex::Left)) {
            corners.push_back(TileCornerType::LEFT_BOTTOM_CORNER);
        }
        if (right && !isFill(cell + BoardIndex::Down + BoardIndex::Right)) {
            corners.push_back(TileCornerType::RIGHT_BOTTOM_CORNER);
        }
    }
    if (isFill(cell + BoardIndex::Up)) {
        if (left && !isFill(cell + BoardIndex::Up + BoardIndex::Left)) {
            corners.push_back(TileCornerType::LEFT_UP_CORNER);
        }
        if (right && !isFill(cell + BoardIndex::Up + BoardIndex::Right)) {
            corners.push_back(TileCornerType::RIGHT_UP_CORNER);
        }
    }
    return corners;
}

// The predicate is also asked about indexes one step outside the grid, from -1 up to gridSize, and
// has to answer false there for the outer edge to be closed. A grid with a zero or negative side
// gives an empty plan.
std::vector<BoardTilePlacement> BoardTilesBuilder::PlanTiles(BoardIndex gridSize, float cellSize,
                                                             const IsFillCell& isFill,
                                                             const CellCenter& cellCenter) {
    const float h = cellSize * 0.5f;
    // Each call walks the whole grid again, column by column with y rising. Three separate walks
    // are what keep corners, inner tiles and sides in three unbroken runs in the result.
    const auto forEachFillCell = [&](const std::function<void(BoardIndex, glm::vec2)>& visit) {
        for (std::int32_t x = 0; x < gridSize.x; ++x) {
            for (std::int32_t y = 0; y < gridSize.y; ++y) {
                if (isFill({x, y})) {
                    visit({x, y}, cellCenter({x, y}));
                }
            }
        }
    };
    std::vector<BoardTilePlacement> tiles;
    // The half step is scaled by half a cell, which lands on a grid vertex: with cellSize 2 and a
    // centre at (5, 3), the left-up corner goes to (4, 4).
    const auto placeCorner = [&](BoardTileKind kind, TileCornerType corner, glm::vec2 c) {
        const CornerGeometry geometry = GeometryOf(corner);
        tiles.push_back({kind, c + geometry.halfStep * h, geometry.rotation});
    };

    forEachFillCell([&](BoardIndex cell, glm::vec2 c) {
        for (const TileCornerType corner : OuterCorners(cell, isFill)) {
            placeCorner(BoardTileKind::CORNER, corner, c);
        }
        for (const TileCornerType corner : InnerCorners(cell, isFill)) {
            placeCorner(BoardTileKind::INNER_CORNER, corner, c);
        }
    });
    // Four cells share the vertex in the middle of a filled two-by-two block. Only the block's
    // lower-left cell claims it, so the tile is laid once.
    forEachFillCell([&](BoardIndex cell, glm::vec2 c) {
        if (isFill(cell + BoardIndex::Right) && isFill(cell + BoardIndex::Up) &&
            isFill(cell + BoardIndex::Up + BoardIndex::Right)) {
            tiles.push_back({BoardTileKind::INNER, c + glm::vec2{h, h}, NO_TURN});
        }
    });
    // A side tile spans two neighbouring cells along an edge and sits where they meet. One of the
    // two owns it, the left cell on top and bottom edges and the lower cell on left and right
    // edges; otherwise the pair would lay it twice. A top edge three cells long gets two side
    // tiles, and corner tiles close its ends.
    forEachFillCell([&](BoardIndex cell, glm::vec2 c) {
        const auto fill = [&](BoardIndex step) { return isFill(cell + step); };
        const BoardIndex upRight = BoardIndex::Up + BoardIndex::Right;
        const BoardIndex downRight = BoardIndex::Down + BoardIndex::Right;
        const BoardIndex upLeft = BoardIndex::Up + BoardIndex::Left;
        // Both cells beyond the edge must be empty. If one of them were filled, the vertex would
        // have three fill cells and belong to an inner corner.
        if (!fill(BoardIndex::Up) && !fill(upRight) && fill(BoardIndex::Right)) {
            tiles.push_back({BoardTileKind::SIDE, c + glm::vec2{h, h}, NO_TURN});
        }
        if (!fill(BoardIndex::Down) && !fill(downRight) && fill(BoardIndex::Right)) {
            tiles.push_back({BoardTileKind::SIDE, c + glm::vec2{h, -h}, HALF_TURN});
        }
        // Three quarters of a turn counter-clockwise swings the template's filled lower half to
        // the left, where the cells of a right edge lie.
        if (!fill(BoardIndex::Right) && !fill(upRight) && fill(BoardIndex::Up)) {
            tiles.push_back({BoardTileKind::SIDE, c + glm::vec2{h, h}, THREE_QUARTER_TURN});
        }
        if (!fill(BoardIndex::Left) && !fill(upLeft) && fill(BoardIndex::Up)) {
            tiles.push_back({BoardTileKind::SIDE, c + glm::vec2{-h, h}, QUARTER_TURN});
        }
    });
    return tiles;
}

// A path that finds nothing is logged but does not stop the build, so callers get a usable node in
// every case.
quill::Node& BoardTilesBuilder::TilesContainer() const {
    if (_props.tilesContainer.empty()) {
        return GetNode();
    }
    quill::Node* found = GetNode().Find(_props.tilesContainer);
    if (found == nullptr) {
        _log->Error("{}: no tiles container at \"{}\"; the tiles go under the builder itself",
                    GetNode().Name(), _props.tilesContainer);
        return GetNode();
    }
    return *found;
}

const std::string& BoardTilesBuilder::TemplateOf(BoardTileKind kind) const {
    switch (kind) {
    case BoardTileKind::CORNER:
        return _props.cornerTile;
    case BoardTileKind::INNER_CORNER:
        return _props.innerCornerTile;
    case BoardTileKind::SIDE:
        return _props.sideTile;
    case BoardTileKind::INNER:
        break;
    }
    return _props.innerTile;
}

void BoardTilesBuilder::BuildTiles() {
    const ICellsDataProvider& cells = *_cells;
    const float cellSize = cells.CellSize();
    const auto isFill = [&cells](BoardIndex index) {
        const InGameCellStateBase* cell = cells.GetCell(index);
        // Places without a cell count as not fill, which gives PlanTiles the empty border it
        // expects around the board.
        return cell != nullptr && cell->IsFillCell;
    };
    const auto cellCenter = [&cells](BoardIndex index) { return cells.BoardIndexToPosition(index); };
    // The tile's z scale stays 1 so that its matrix keeps an inverse for whatever sits below it.
    const float scale = cellSize * TILES_SCALE_FACTOR;
    quill::Node& container = TilesContainer();
    for (const BoardTilePlacement& tile : PlanTiles(cells.GridSize(), cellSize, isFill, cellCenter)) {
        quill::Node& node = GetWorld().Instantiate(TemplateOf(tile.kind), &container, &_injector);
        const float templateTurn =
            tile.kind == BoardTileKind::INNER_CORNER ? INNER_CORNER_TEMPLATE_ROTATION : 0.0f;
        node.SetLocalScale(glm::vec3{scale, scale, 1.0f});
        // The template's own rotation is read before it is overwritten, so the turns add up. An
        // inner corner at left-up ends 90 + 90 = 180 degrees past its template.
        node.SetLocalRotation(node.LocalRotation() + templateTurn + tile.rotation);
        // The plan is made from world cell centres, so the position is set in world space and an
        // offset of the container does not shift the tiles.
        node.SetWorldPosition(glm::vec3{tile.position, 0.0f});
    }
    LayPlayArea();
}

void BoardTilesBuilder::LayPlayArea() const {
    if (_props.playArea.empty()) {
        return;
    }
    quill::Node* node = GetNode().Find(_props.playArea);
    quill::SpriteRenderer* sprite = node != nullptr ? node->GetComponent<quill::SpriteRenderer>() : nullptr;
    if (sprite == nullptr) {
        _log->Error("{}: no sprite for the play area at \"{}\"", GetNode().Name(), _props.playArea);
        return;
    }
    const ICellsDataProvider& cells = *_cells;
    const BoardIndex last = cells.GridSize() - BoardIndex{1, 1};
    const glm::vec2 first = cells.BoardIndexToPosition({0, 0});
    const glm::vec2 opposite = cells.BoardIndexToPosition(last);
    // Taking the minimum and maximum per axis keeps the size from going negative whichever way the
    // positions run.
    const glm::vec2 low = glm::min(first, opposite);
    const glm::vec2 high = glm::max(first, opposite);
    // Half a cell leads from an outer cell's centre to its edge, and the margin goes past it. For
    // three columns of cell size 2 the centres span 4 and the reach is 1.4, so the width is 4 +
    // 2.8 = 6.8: the columns' own 6 plus 0.4 on each side.
    const float reach = cells.CellSize() * (0.5f + PLAY_AREA_MARGIN_CELLS);
    const glm::vec2 scale{node->WorldScale()};
    sprite->SetDrawMode(quill::SpriteDrawMode::Sliced);
    // The node's world scale is divided out so that the sprite covers the intended world area:
    // under a scale of 2, half the size is set.
    sprite->SetSize((high - low + glm::vec2{2.0f * reach}) / scale);
    node->SetWorldPosition(glm::vec3{(low + high) * 0.5f, 0.0f});
}

} // namespace quillmoor
