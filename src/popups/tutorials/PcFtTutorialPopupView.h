#pragma once

#include "popups/tutorials/TutorialPopupViews.h"

namespace quillmoor {

/// The level's power character the first time the player meets it: one authored variant of the
/// picture and sentence per character, of which only the level's own shows.
class PcFtTutorialPopupView final
    : public TutorialPopupView<PcFtTutorialPopupData, PcFtTutorialPopupListenerBase> {
public:
    /// Paths below the view of each character's objects.
    struct Props : TutorialPopupView::Props {
        std::vector<std::string> fireObjects;
        std::vector<std::string> colorDestroyerObjects;
        std::vector<std::string> iceObjects;
    };
    BOOST_DESCRIBE_CLASS(Props, (TutorialPopupView::Props), (fireObjects, colorDestroyerObjects, iceObjects),
                         (), ())

    using TutorialPopupView::TutorialPopupView;
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::PcFtTutorialPopup; }

protected:
    void ShowPayload(const PcFtTutorialPopupData& data) override;

private:
    Props _props;
};

} // namespace quillmoor
