/*
 * Connects the board's types to the engine in three separate steps: component types go to the
 * registry, drawing layers to the sorting layers, and settings and services to the container. Each
 * function works only on the object it is given and keeps no state of its own. The strings are the
 * names that content uses, so they must stay in step with content even when a class is renamed.
 */
#include "ingame/board/BoardComponents.h"

#include "core/SettingsRecordBinding.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/board/bubbles/BombAnimationsManager.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/BubblesFactory.h"
#include "ingame/board/bubbles/BubblesLifeCycleManager.h"
#include "ingame/board/bubbles/BubblesPoolService.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"
#include "ingame/board/cells/BoardTilesBuilder.h"
#include "ingame/board/cells/CellsViewsTemplatesSettings.h"
#include "ingame/board/cells/HoverCellsSpritesSettings.h"
#include "ingame/board/cells/InGameCellViews.h"

namespace quillmoor {

void RegisterBoardComponents(quill::ComponentRegistry& registry) {
    registry.Register<NormalBubbleView>("NormalBubbleView");
    registry.Register<MissionTargetBubbleView>("MissionTargetBubbleView");
    registry.Register<FireBubbleView>("FireBubbleView");
    registry.Register<IceBubbleView>("IceBubbleView");
    registry.Register<ColorDestroyerBubbleView>("ColorDestroyerBubbleView");
    registry.Register<SmallBombBubbleView>("SmallBombBubbleView");
    registry.Register<MediumBombBubbleView>("MediumBombBubbleView");
    // The name drops the "Base" of the class, so content says "LargeBombBubbleView".
    registry.Register<LargeBombBubbleViewBase>("LargeBombBubbleView");
    registry.Register<BubblesFactory, IBubblesFactory>("BubblesFactory");
    registry.Register<BubblesPoolService>("BubblesPoolService");
    // The second type is the interface the component implements, here the one that declares
    // PlayBombAnimation.
    registry.Register<BombAnimationsManager, IBombAnimationsManager>("BombAnimationsManager");
    registry.Register<BombAnimationBehaviour>("BombAnimationBehaviour");
    registry.Register<BoardTilesBuilder, IBoardTilesBuilder>("BoardTilesBuilder");
    registry.Register<InGameNormalCellView>("InGameNormalCellView");
    registry.Register<PaintHoverCellView>("PaintHoverCellView");
    registry.Register<LeafsHoverCellView>("LeafsHoverCellView");
}

void RegisterBoardSortingLayers(quill::SortingLayers& layers) {
    // The array's order is the order in which missing layers are added, so moving an entry changes
    // what draws above what.
    for (const char* layer : {"BoardBubbles", "BoardEffects", "Shooter"}) {
        // A layer that is already there is left in place and not added a second time.
        if (!layers.IndexOf(layer)) {
            layers.Add(layer);
        }
    }
}

void InstallBoardViews(quill::Container& container) {
    // The type says what the record is read into and the string which record it is; the two match
    // here only by convention.
    BindSettingsRecord<NormalBubblesColorsSpritesSettings>(container, "NormalBubblesColorsSpritesSettings");
    BindSettingsRecord<HoverCellsSpritesSettings>(container, "HoverCellsSpritesSettings");
    BindSettingsRecord<BombsExplosionsViewSettings>(container, "BombsExplosionsViewSettings");
    container.Bind<BubblesViewTemplatesSettings>();
    container.Bind<CellsViewsTemplatesSettings>();
    // Bound together with its interface, IBubblesLifeCycleManager.
    container.Bind<BubblesLifeCycleManager, IBubblesLifeCycleManager>();
}

} // namespace quillmoor
