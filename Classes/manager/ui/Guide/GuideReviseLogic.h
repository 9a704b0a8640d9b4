#pragma once
// The registry of the guide's overlays: every overlay layout is loaded once,
// kept with its timeline player under a numeric key for the registry's
// lifetime, whether on screen or not.
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class LayoutAnimationManager;
class Node;
} // namespace engine
struct GuideOverlayButton;

// One overlay: its layout and the key it is kept under.
struct GuideOverlayRow {
    const char* layout;
    int key;
};

class GuideReviseLogic : public UIBaseLogic {
public:
    // The overlays in load order; a later row with a key replaces an earlier one.
    static const std::vector<GuideOverlayRow>& overlayRows();

    // Null when init fails; otherwise auto-released.
    static GuideReviseLogic* create();
    ~GuideReviseLogic() override;
    virtual bool init();

    // Loads one layout with the registry as owner and keeps it under the key;
    // a layout that does not load is reported and leaves the key as it was.
    void initCCBFILE(const char* path, int key);

    engine::Node* getGrayGuide(int key) const;
    engine::LayoutAnimationManager* getAnimationManager(int key) const;
    void removeGray(int key);

    // A task overlay's button: the debug line naming its handler, then, unless
    // the guide is switched off, the controller operation of its row.
    void onClickOverlayButton(const GuideOverlayButton& button, engine::Ref* sender,
                              engine::ControlEvent event);

private:
    engine::RefPtr<engine::IntDictionary> overlays;
    engine::RefPtr<engine::IntDictionary> timelines;
};
