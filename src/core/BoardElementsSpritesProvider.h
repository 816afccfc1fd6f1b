#pragma once

#include "core/BombType.h"
#include "core/BubbleColor.h"
#include "core/BubbleType.h"
#include "core/PcType.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/render/SpriteStore.h"

namespace quillmoor {

/// The sprites of bubbles, bombs, key bubbles, power-character aims, spawner cells and leafs for
/// everything drawn outside the board's own views. All of them are looked up together on first use;
/// a sprite that is missing stays empty (null), and the caller shows nothing.
class BoardElementsSpritesProvider {
public:
    explicit BoardElementsSpritesProvider(quill::Injector& in) : _sprites(in), _log(in) {}

    const quill::Sprite* GetBubbleSprite(BubbleType type, BubbleColor color, BombType bombType);
    const quill::Sprite* GetPowerUpAimSprite(PcType pcType);
    const quill::Sprite* LeafMissionItem();
    const quill::Sprite* GetBubblesSpawnerCellSprite(BubbleType type, BubbleColor color);
    const quill::Sprite* GetLeafsSpawnerCellSprite();

private:
    void EnsureInitialized();
    const quill::Sprite* ColorSprite(BubbleColor color, const quill::Sprite* const (&byColor)[6]);

    quill::Injected<quill::SpriteStore> _sprites;
    quill::Injected<quill::Log> _log;
    bool _hasInitialized = false;
    const quill::Sprite* _naBubble = nullptr;
    const quill::Sprite* _yellowBubble = nullptr;
    const quill::Sprite* _orangeBubble = nullptr;
    const quill::Sprite* _blueBubble = nullptr;
    const quill::Sprite* _pinkBubble = nullptr;
    const quill::Sprite* _greenBubble = nullptr;
    const quill::Sprite* _purpleBubble = nullptr;
    const quill::Sprite* _keyBubble = nullptr;
    const quill::Sprite* _smallBomb = nullptr;
    const quill::Sprite* _mediumBomb = nullptr;
    const quill::Sprite* _largeBomb = nullptr;
    const quill::Sprite* _firePowerUpAim = nullptr;
    const quill::Sprite* _icePowerUpAim = nullptr;
    const quill::Sprite* _colorDestroyerPowerUpAim = nullptr;
    const quill::Sprite* _yellowBubblesSpawnerCell = nullptr;
    const quill::Sprite* _orangeBubblesSpawnerCell = nullptr;
    const quill::Sprite* _blueBubblesSpawnerCell = nullptr;
    const quill::Sprite* _pinkBubblesSpawnerCell = nullptr;
    const quill::Sprite* _greenBubblesSpawnerCell = nullptr;
    const quill::Sprite* _purpleBubblesSpawnerCell = nullptr;
    const quill::Sprite* _leafsSpawnerCell = nullptr;
    const quill::Sprite* _leafMissionItem = nullptr;
};

} // namespace quillmoor
