#pragma once

#include "engine/scene/Component.h"
#include "mainscreen/entry/PostLoadMainScreenSceneCommandAsync.h"

namespace quillmoor {

/// Starts the main screen's entry sequence when the scene's objects start; nobody awaits it.
class MainScreenSceneInitiator final : public quill::Component {
public:
    MainScreenSceneInitiator(quill::Node& node, quill::Injector& in) : Component(node), _postLoad(in) {}

protected:
    void Start() override { (void)_postLoad->Create()->Execute(); }

private:
    quill::Injected<PostLoadMainScreenSceneCommandAsync::Factory> _postLoad;
};

} // namespace quillmoor
