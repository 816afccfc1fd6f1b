/*
 * Turns one HighlightData into a placed mask hole with an optional rim. Awake looks up the mask
 * and rim nodes; SetupView then visits the variant, hands the shape to the mask and calls the
 * matching Place overload, which either copies world values or fits the node to a rectangle's
 * corners through the game camera. A view can be set up repeatedly, since each call overwrites
 * shape and rim.
 */
#include "tutorials/overlay/TutorialHighlightView.h"

#include "QoServices/QoCore/SpriteRendererUtils.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"

namespace quillmoor {

void TutorialHighlightView::Awake() {
    quill::Node* mask = GetNode().Find(_props.mask);
    _mask = mask != nullptr ? mask->GetComponent<quill::SpriteMask>() : nullptr;
    if (!_mask) {
        _log->Error("TutorialHighlightView on {}: no sprite mask at \"{}\"", quill::NodePath(GetNode()),
                    _props.mask);
    }
    // An empty path means the template has no rim by choice, so nothing is looked up; unlike the
    // mask, an absent rim is not logged.
    _gradient = _props.gradient.empty() ? nullptr : GetNode().Find(_props.gradient);
}

void TutorialHighlightView::OnEnable() {
    if (auto* animation = GetNode().GetComponent<quill::ClipAnimation>();
        animation != nullptr && animation->HasClip(SHOW_ANIMATION)) {
        animation->Play(SHOW_ANIMATION);
    }
}

void TutorialHighlightView::SetupView(const HighlightData& data) {
    std::visit(
        [this](const auto& item) {
            _shape = item.Shape;
            if (quill::SpriteMask* mask = _mask.Get()) {
                mask->SetSprite(item.Shape);
            }
            // The alternative's type selects the overload at compile time, so a new kind of
            // highlight needs its own Place.
            Place(item);
            if (quill::Node* gradient = _gradient.Get()) {
                gradient->SetActive(item.ShowGradient);
            }
        },
        data);
}

void TutorialHighlightView::Place(const HighlightDataByWorldParams& data) {
    GetNode().SetWorldPosition({data.Position, 0.0f});
    // Depth scale stays 1: a flat node still has to map points back into its own space.
    GetNode().SetLocalScale({data.Scale, 1.0f});
}

void TutorialHighlightView::Place(const HighlightDataByUiParams& data) {
    const quill::Camera* camera = _gameCamera->Camera();
    const quill::Sprite* sprite = GetWorld().EngineContainer().Resolve<quill::SpriteStore>().Find(data.Shape);
    // On this return the node keeps its previous position and scale.
    if (camera == nullptr || sprite == nullptr) {
        _log->Error("TutorialHighlightView: cannot fit the hole \"{}\" over a rectangle without {}",
                    data.Shape, camera == nullptr ? "the game camera" : "its sprite");
        return;
    }
    // The mask sits unscaled at the view's origin, so fitting the view fits the mask.
    SpriteRendererUtils::FitToCorners(GetNode(), sprite->Size(), data.RectCorners, *camera);
}

bool TutorialHighlightView::IsGradientShown() const {
    const quill::Node* gradient = _gradient.Get();
    return gradient != nullptr && gradient->IsActiveSelf();
}

} // namespace quillmoor
