#pragma once

namespace quill {
class SpriteRenderer;
} // namespace quill

namespace quillmoor {

/// One pooled dot of the aim line.
struct AimPieceView {
    /// The dot's sprite renderer, on a node under the aim's container, which lives as long as the shooter.
    quill::SpriteRenderer* Sprite = nullptr;
    bool InUse = false;
};

} // namespace quillmoor
