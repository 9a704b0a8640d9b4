#pragma once
// The in-game heads-up display: one layer for the process, read from its
// layout file, binding the layout's nodes by name, resolving its 64 button
// selectors and handing every press and touch set to its controller
// UIMainLogic. The layer carries no game logic; the controller reads and
// changes its members.
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/PKStateNode.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIInstanceCount.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMainButtons.h"
#include "manager/ui/UIMainMembers.h"
// The function badges and reward panels the HUD layout places.
#include "manager/ui/uimain/Reward/CountdownReward.h"
#include "manager/ui/uimain/Reward/XinshoulibaoEffect.h"
#include "manager/ui/uimain/badges/Badges.h"
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"

class UIMainLogic;

// What the HUD asks of a task-track row (the row class implements it).
class UIMainTaskTrackRow {
public:
    virtual ~UIMainTaskTrackRow() = default;
    virtual void setTask(int taskId, const std::string& first, const std::string& second) = 0;
    virtual void clearTask() = 0;
    virtual void selectTask(bool select) = 0;
    virtual void setTeleportVisible(bool visible) = 0;
};

class UIMain_0316 : public UIBaseLayer,
                    public engine::MemberVariableAssigner,
                    public engine::SelectorResolver,
                    public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIMain_0316)
    // Out of line: the controller it holds is only declared here.
    UIMain_0316();

    static constexpr const char* kLayoutPath = "20130603/Files/Main/UIMain_0316.ccbi";
    static constexpr const char* kTaskTrackPath = "20130603/Files/Main/UIMainTaskTrack.ccbi";
    static constexpr int kTouchPriority = -9999;

    // Reads the layout on first use (timing both the read and the set-up in
    // the log) and builds the controller; null when the read fails, and the
    // next call reads again.
    static UIMain_0316* getInstance();
    // The layer when it has been built, without building it.
    static UIMain_0316* getExistingInstance();
    // Removes the layer from its parent, releases it and forgets it.
    static void purgeSharedUIMain();
    // Kept for its callers: the layer lives to the end of the process.
    static void releaseUIMain() {}
    // The layout's bound members, in binding order.
    static const UILayoutMembers<UIMain_0316>& layoutMembers();

    ~UIMain_0316() override;

    // The layer's own set-up, then touches on.
    bool init() override;
    // A standard (multi-touch) delegate below every window, so that the HUD
    // sees each touch set whatever claimed it.
    void registerWithTouchDispatcher() override;
    // The layer's own handling, then the controller's.
    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

    // Creates the controller when none is set, sets up the PK rows with it
    // and has it make the gray cover.
    void initUIMainLayer();
    // Ignores null.
    void setUIMainLogic(UIMainLogic* logic);
    UIMainLogic* getUIMainLogic() const { return m_pUIMainLogic.get(); }

    // For this layer as owner: binds each member of the tables (empty, after
    // the check line, for a node of another class) and answers true; any
    // other name is not this layer's.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;
    // Resolves nothing.
    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const std::string& selectorName) override;
    // For this layer as owner, the button callback of a selector of the
    // button table; anything else resolves to nothing.
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    // The layout's start state.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The holder of the tip icons: made on first use, the window's size,
    // centred on the layer.
    engine::Node* getTipIconNode();
    // Removes every tip icon (nothing before the holder exists).
    void removeAllTipIcon();
    // Shows the task list (true) or the team (false) and highlights its tab button.
    void setTrackLayer(bool showTasks);

    // Task-track rows, in the container of tasklayer.
    // Loads rows up to n, or removes rows from the end down to n; then the
    // content size follows.
    void setTaskTrackNumber(int count);
    int getTaskTrackMax() const { return static_cast<int>(m_vecTaskTrack.size()); }
    // An index outside the rows is ignored.
    void setTaskTrack(int index, int taskId, const std::string& first, const std::string& second);
    void clearTaskTrack();
    void selectTaskTrack(int index, bool select);
    // Scrolls so that the row becomes the top row where the content allows.
    void selectTaskTrackOffset(int index);
    // At least two rows high; an offset past the new end moves back.
    void updateTaskTrackContentSize();
    // Row i from the top.
    void updateTaskTrackPositions();
    // The rows' teleport buttons show with the guide's cloud or in test mode.
    void updateTaskTrackTeleportVisible();
    engine::Node* getTaskTrackRow(int index) const;

    // The button callbacks: nothing without a controller; otherwise the
    // quick layer collapses first (except where the table says not) and the
    // controller's operation of the same name runs.
#define UIMAIN_DECLARE_BUTTON(Name, Selector, Collapses)                                                     \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    UIMAIN_BUTTONS(UIMAIN_DECLARE_BUTTON)
#undef UIMAIN_DECLARE_BUTTON

    // The bound members, m_p plus the layout name (empty when the layout
    // lacks the node or it is of another class). The controller works on
    // them directly, checking each before use.
#define UIMAIN_DECLARE_MEMBER(Name, Class) engine::RefPtr<Class> m_p##Name;
    UIMAIN_MEMBERS(UIMAIN_DECLARE_MEMBER)
#undef UIMAIN_DECLARE_MEMBER
    // Layout name "KillFuctionmain " (with its trailing blank).
    engine::RefPtr<CCSpriteButton> m_pKillFuctionmain;

private:
    engine::RefPtr<UIMainLogic> m_pUIMainLogic;
    engine::RefPtr<engine::Node> m_pTipIconNode;
    std::vector<engine::RefPtr<engine::Node>> m_vecTaskTrack;
};

UI_LAYOUT_LOADER(UIMain_0316, engine::LayerLoader)
