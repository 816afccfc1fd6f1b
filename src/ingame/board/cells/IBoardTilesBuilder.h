#pragma once

namespace quillmoor {

/// Lays the board's background tiles around and under the fill cells, once per level.
class IBoardTilesBuilder {
public:
    virtual ~IBoardTilesBuilder() = default;
    virtual void BuildTiles() = 0;
};

} // namespace quillmoor
