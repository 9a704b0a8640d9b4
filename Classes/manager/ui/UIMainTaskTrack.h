#pragma once
// One row of the HUD's task track: the quest's title coloured by its state,
// its next target, the row button that tracks it, the teleport button, the
// glow of a quest that can be handed in and the selection outline.
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMain_0316.h"

class CNodeStroke;

class UIMainTaskTrack : public UILayoutWindow<UIMainTaskTrack>,
                        public UIMainTaskTrackRow,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kGlowSequence = "Clickani01";
    UI_LAYOUT_CREATOR(UIMainTaskTrack)
    UIMainTaskTrack();
    ~UIMainTaskTrack() override;
    static const UILayoutMembers<UIMainTaskTrack>& layoutMembers();
    static const UILayoutButtons<UIMainTaskTrack>& layoutButtons();

    // Stores the quest, sets both texts, colours the title and shows or
    // hides the glow by the quest's state.
    void setTask(int taskId, const std::string& title, const std::string& target) override;
    void selectTask(bool select) override;
    void setTeleportVisible(bool visible) override { updateTeleportVisible(visible); }
    void updateTeleportVisible(bool visible);
    void clearTask() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    UI_BUTTON_HANDLER(MainTaskTrackbtn01)
    UI_BUTTON_HANDLER(MainTaskTrackbtn02)

    int getTaskId() const { return m_nTaskId; }
    engine::LabelTTF* getTitle() const { return m_pMainTaskTrackName.get(); }
    engine::LabelTTF* getTarget() const { return m_pMainTaskTrackTarget.get(); }
    engine::Node* getGlow() const { return m_pTaskTrackEffect.get(); }
    CNodeStroke* getStroke() const { return m_pStroke.get(); }

private:
    void playGlow();

    engine::RefPtr<engine::LabelTTF> m_pMainTaskTrackName;
    engine::RefPtr<engine::LabelTTF> m_pMainTaskTrackTarget;
    engine::RefPtr<engine::Control> m_pMainTaskTrackbtn01;
    engine::RefPtr<engine::Control> m_pMainTaskTrackbtn02;
    engine::RefPtr<engine::Node> m_pTaskTrackEffect;
    engine::RefPtr<CNodeStroke> m_pStroke;
    int m_nTaskId = -1;
};

UI_LAYOUT_LOADER(UIMainTaskTrack, engine::LayerLoader)
