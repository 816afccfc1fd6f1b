#pragma once

#include "engine/animation/Animator.h"
#include "engine/injection/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/shooting/powerbar/IPcAvatarManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "tutorials/InGameTutorialSettings.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// One power character's avatar: the animated character, or the no-power-character icon on levels
/// before the power bar appears, fitted into the mission panel's round frame.
class PcAvatarView final : public quill::Component {
public:
    /// The avatar's animator trigger that plays its "power ready" pose.
    static constexpr const char* POWER_UP_TRIGGER = "PowerUp";

    struct Props {
        PcType pcType = PcType::NONE;
        std::string pcAvatarAnimatorController; // node with the character's animator
        std::string noPcIcon;
        std::string avatarPosition;
        std::string sizeContainer; // node whose sprite renderer covers the frame
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (pcType, pcAvatarAnimatorController, noPcIcon, avatarPosition, sizeContainer), (),
                         ())

    PcAvatarView(quill::Node& node, quill::Injector& in)
        : Component(node), _gameCamera(in), _levelDataProvider(in), _tutorialSettings(in) {}
    void Configure(const Props& props) { _props = props; }

    PcType Type() const { return _props.pcType; }
    void Init(const RectCorners& frameCorners);
    glm::vec2 AvatarPosition() const;
    void PlayPowerUpAnimation();

private:
    quill::Node* Part(const std::string& path) const;

    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<ILevelDataProvider> _levelDataProvider;
    quill::Injected<InGameTutorialSettings> _tutorialSettings;
    Props _props;
};

/// Shows the level's power character in the mission panel's avatar frame.
class PcAvatarManager final : public quill::Component, public IPcAvatarManager {
public:
    PcAvatarManager(quill::Node& node, quill::Injector& in) : Component(node), _missionPanelView(in) {}

    glm::vec2 PcAvatarPosition() const override;
    void Init(PcType pcType) override;
    quill::TaskHandle<> PlayPowerUpAnimation(glm::vec2 powerUpBubblePosition) override;

    PcAvatarView* ActiveAvatar() const { return _activePcAvatarView.Get(); }

private:
    quill::Injected<IMissionPanelView> _missionPanelView;
    quill::ComponentRef<PcAvatarView> _activePcAvatarView;
};

} // namespace quillmoor
