/*
 * Builds an item's text form from the enum name of its kind and its formatted amount.
 */
#include "master/playerdata/economy/AmountedSku.h"

#include "QoServices/QoCore/InvariantNumberFormat.h"
#include "engine/content/Record.h"

namespace quillmoor {

std::string AmountedSku::ToString() const {
    return quill::EnumName(SkuType) + "_" + InvariantNumberFormat::FormatFloat(Amount);
}

} // namespace quillmoor
