#pragma once

#include "core/InGameBoostType.h"
#include "core/PcType.h"
#include "master/shell/popups/IPopupsService.h"

#include <cstdint>

namespace quillmoor {

// The five first-time popups: what opens each, and what its close button reports. Each tutorial that
// opens one waits until it has closed.

/// Dragging to aim and releasing to shoot; carries nothing.
class DragTutorialPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::DragTutorialPopup; }
};

/// The level's power character, the first time the player meets it.
class PcFtTutorialPopupData final : public IPopupData {
public:
    explicit PcFtTutorialPopupData(quillmoor::PcType pcType) : PcType(pcType) {}
    quillmoor::PopupType PopupType() const override { return PopupType::PcFtTutorialPopup; }

    const quillmoor::PcType PcType;
};

/// How bombs are made; carries nothing.
class BombsCreationTutorialPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::BombsCreationTutorialPopup; }
};

/// A boost and the amount of it that the player is given the first time.
class InGameBoostFtTutorialPopupData final : public IPopupData {
public:
    InGameBoostFtTutorialPopupData(InGameBoostType boostType, std::int32_t boostAmount)
        : BoostType(boostType), BoostAmount(boostAmount) {}
    quillmoor::PopupType PopupType() const override { return PopupType::InGameBoostFtTutorialPopup; }

    const InGameBoostType BoostType;
    const std::int32_t BoostAmount;
};

/// The leafs mission; carries nothing.
class LeafsMissionFtTutorialPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::LeafsMissionFtTutorialPopup; }
};

/// A first-time popup's listener: the opening and the close button.
template <class TData, PopupType TYPE>
class TutorialPopupListenerBase : public QoPopupsService::PopupListener<quillmoor::PopupType, TData> {
public:
    quillmoor::PopupType PopupType() const override { return TYPE; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitClick() = 0;
};

class DragTutorialPopupListenerBase
    : public TutorialPopupListenerBase<DragTutorialPopupData, PopupType::DragTutorialPopup> {};
class PcFtTutorialPopupListenerBase
    : public TutorialPopupListenerBase<PcFtTutorialPopupData, PopupType::PcFtTutorialPopup> {};
class BombsCreationTutorialPopupListenerBase
    : public TutorialPopupListenerBase<BombsCreationTutorialPopupData,
                                       PopupType::BombsCreationTutorialPopup> {};
class InGameBoostFtTutorialPopupListenerBase
    : public TutorialPopupListenerBase<InGameBoostFtTutorialPopupData,
                                       PopupType::InGameBoostFtTutorialPopup> {};
class LeafsMissionFtTutorialPopupListenerBase
    : public TutorialPopupListenerBase<LeafsMissionFtTutorialPopupData,
                                       PopupType::LeafsMissionFtTutorialPopup> {};

} // namespace quillmoor
