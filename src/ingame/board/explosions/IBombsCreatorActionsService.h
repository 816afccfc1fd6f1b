#pragma once

#include "core/BoardIndex.h"
#include "core/BombType.h"

#include <utility>
#include <vector>

namespace quillmoor {

/// Decides the bomb a match group leaves, and where.
class IBombsCreatorActionsService {
public:
    virtual ~IBombsCreatorActionsService() = default;
    /// The bomb's size and cell; for a bomb it has already marked that cell's bubble. (`NA`, Zero) otherwise.
    virtual std::pair<BombType, BoardIndex> OnMatchExploding(const std::vector<BoardIndex>& group) = 0;
};

/// The bomb creator's data: it keeps none.
class IBombsCreatorDataProvider {
public:
    virtual ~IBombsCreatorDataProvider() = default;
};
class IBombsCreatorDataSetter {
public:
    virtual ~IBombsCreatorDataSetter() = default;
};

} // namespace quillmoor
