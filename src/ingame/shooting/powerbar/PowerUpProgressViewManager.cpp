#include "ingame/shooting/powerbar/PowerUpProgressViewManager.h"

#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>

namespace quillmoor {

namespace {
/// The fill eases out, so that each group's share lands with a soft stop.
constexpr quill::Ease FILL_EASE = quill::Ease::OutCubic;
/// A full bar glows this long before a later fill may drain it.
constexpr double FULL_GLOW_HOLD_SECONDS = 0.6;

quill::Node* FindPart(const quill::Component& view, const std::string& path) {
    quill::Node* node = path.empty() ? nullptr : view.GetNode().Find(path);
    if (node == nullptr) {
        view.GetWorld().GetLog().Error("PowerUpProgressViewManager on {}: no node at \"{}\"",
                                       view.GetNode().Name(), path);
    }
    return node;
}
} // namespace

void PowerUpProgressViewManager::Awake() {
    if (const quill::Node* segments = FindPart(*this, _props.fillSegments)) {
        for (const auto& child : segments->Children()) {
            if (auto* renderer = child->GetComponent<quill::SpriteRenderer>()) {
                _segments.emplace_back(renderer);
                _segmentAlphas.push_back(renderer->GetColor().a);
            }
        }
    }
    _fullGlow = FindPart(*this, _props.fullGlow);
    if (quill::Node* target = FindPart(*this, _props.a2BTarget)) {
        _a2BTargetView = target->GetComponent<QoA2BService::A2BTargetView>();
    }
    _colorBubbleIndication = FindPart(*this, _props.colorBubbleIndication);
    _iceBubbleIndication = FindPart(*this, _props.iceBubbleIndication);
    _fireBubbleIndication = FindPart(*this, _props.fireBubbleIndication);
}

void PowerUpProgressViewManager::Start() {
    // The bar wraps the barrel, which stands over the power-character cells at the shooter's size.
    const float size = _cells->CellSize() * SHOOTER_SIZE_IN_CELLS;
    GetNode().SetWorldPosition(glm::vec3{_shooterPosition->ShooterPosition(), 0.0f});
    GetNode().SetLocalScale({size, size, 1.0f});

    for (quill::Node* icon :
         {_colorBubbleIndication.Get(), _iceBubbleIndication.Get(), _fireBubbleIndication.Get()}) {
        if (icon != nullptr) {
            icon->SetActive(false);
        }
    }
    // Without a level the scene is on its way back to the main screen, and the bar stays empty.
    if (const LevelData* level = _levelDataProvider->CurrentLevelData()) {
        switch (level->Pc) {
        case PcType::COLOR_DESTROYER:
            _powerUpBubbleIndication = _colorBubbleIndication;
            break;
        case PcType::MISSILE:
            _powerUpBubbleIndication = _iceBubbleIndication;
            break;
        case PcType::FIRE:
            _powerUpBubbleIndication = _fireBubbleIndication;
            break;
        case PcType::NONE:
            GetWorld().GetLog().Error("The power bar knows no power character {}",
                                      boost::describe::enum_to_string(level->Pc, "unnamed"));
            break;
        }
    }
    TogglePowerUpIndication(true);
    SetFill(0.0f);
}

void PowerUpProgressViewManager::SetFill(float value) {
    _drawnFill = std::clamp(value, 0.0f, 1.0f);
    const float lit = _drawnFill * static_cast<float>(_segments.size());
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        if (quill::SpriteRenderer* segment = _segments[i].Get()) {
            // The segment at the head of the fill fades in as the fill crosses it.
            const float coverage = std::clamp(lit - static_cast<float>(i), 0.0f, 1.0f);
            segment->SetAlpha(coverage * _segmentAlphas[i]);
        }
    }
    if (quill::Node* glow = _fullGlow.Get()) {
        glow->SetActive(_drawnFill >= 1.0f);
    }
}

quill::TaskHandle<> PowerUpProgressViewManager::SetPowerBarValueAsync(float fillValue) {
    _lastFill = Scope().Run(TweenFill(this, _lastFill, fillValue));
    return _lastFill;
}

quill::Task<> PowerUpProgressViewManager::TweenFill(PowerUpProgressViewManager* self,
                                                    quill::TaskHandle<> previous, float target) {
    // Fills are drawn one after another, so that a full bar is seen full before it drains.
    co_await previous;
    const float from = self->_previousFillValue;
    const float seconds = std::abs(target - from) / self->_props.fillSpeed;
    co_await self->_tweens->FloatTo([self](float value) { self->SetFill(value); }, from, target, seconds,
                                    FILL_EASE, quill::TweenGuard{quill::NodeRef{self->GetNode()}});
    self->SetFill(target);
    self->_previousFillValue = target;
    if (target >= 1.0f) {
        co_await quill::DelaySeconds(FULL_GLOW_HOLD_SECONDS);
    }
}

QoA2BService::A2BTargetRef PowerUpProgressViewManager::A2BTarget() {
    if (QoA2BService::A2BTargetView* target = _a2BTargetView.Get()) {
        return QoA2BService::A2BTargetRef{*target};
    }
    return QoA2BService::A2BTargetRef{
        std::make_shared<QoA2BService::NonAnimatedA2BTarget>(GetNode().WorldPosition())};
}

void PowerUpProgressViewManager::TogglePowerUpIndication(bool shouldShow) {
    if (quill::Node* icon = _powerUpBubbleIndication.Get()) {
        icon->SetActive(shouldShow);
    }
}

} // namespace quillmoor
