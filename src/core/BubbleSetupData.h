#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleColor.h"
#include "core/BubbleLifeCycleType.h"
#include "core/BubbleType.h"
#include "engine/content/Record.h"

#include <memory>

namespace quillmoor {

/// How a bubble starts: its kind, the life cycle it enters, its cell and its colour.
struct BubbleSetupData {
    BubbleType type{};
    BubbleLifeCycleType lifeCycle{};
    BoardIndex startPositionOnGrid;
    BubbleColor color{};

    BubbleSetupData() = default;
    BubbleSetupData(BubbleType bubbleType, BubbleLifeCycleType bubbleLifeCycle, BoardIndex startPosition,
                    BubbleColor bubbleColor)
        : type(bubbleType), lifeCycle(bubbleLifeCycle), startPositionOnGrid(startPosition),
          color(bubbleColor) {}
};
BOOST_DESCRIBE_STRUCT(BubbleSetupData, (), (type, lifeCycle, startPositionOnGrid, color))

} // namespace quillmoor

namespace quill {

/// A bubble record that may be absent: null or a missing field reads as no record.
template <>
struct DataTraits<std::shared_ptr<quillmoor::BubbleSetupData>> {
    static void Read(const DataValue& data, std::shared_ptr<quillmoor::BubbleSetupData>& out,
                     const DataPath& where, const ReadOptions& options) {
        if (data.IsNull()) {
            out.reset();
            return;
        }
        auto bubble = std::make_shared<quillmoor::BubbleSetupData>();
        ReadData(data, *bubble, where, options);
        out = std::move(bubble);
    }
    static DataValue Write(const std::shared_ptr<quillmoor::BubbleSetupData>& value,
                           const WriteOptions& options) {
        return value ? WriteData(*value, options) : DataValue{};
    }
};

} // namespace quill
