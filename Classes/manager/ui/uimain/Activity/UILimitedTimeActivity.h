#pragma once
// The limited-time activity window: the activity list on the left, and for
// the picked activity its remark, a pane with its time, description and
// reward slots (each with a text, up to four awards and a claim button).
// UITimeActivityLogic fills it.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UITimeActivityLogic;

class UILimitedTimeActivity : public UILayoutWindow<UILimitedTimeActivity, UITimeActivityLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UILimitedTimeActivity.ccbi";

    UI_LAYOUT_CREATOR(UILimitedTimeActivity)
    ~UILimitedTimeActivity() override;
    static const UILayoutMembers<UILimitedTimeActivity>& layoutMembers();
    static const UILayoutButtons<UILimitedTimeActivity>& layoutButtons();

    // A null logic is ignored.
    void setUITimeActivityLogic(UITimeActivityLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    void detachLogic() { m_pLogic = nullptr; }
    UI_BUTTON_HANDLER(UILimitedTimeActivityBtn)

    CustomScrollView* getList() const { return m_pUIScrollLimitedTimeActivity01.get(); }
    CustomScrollView* getDetail() const { return m_pUIScrollLimitedTimeActivity02.get(); }
    engine::LabelTTF* getRemark() const { return m_pUIScrollLimitedTimeActivityDescribe.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUILimitedTimeActivityBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollLimitedTimeActivity01;
    engine::RefPtr<CustomScrollView> m_pUIScrollLimitedTimeActivity02;
    engine::RefPtr<engine::LabelTTF> m_pUIScrollLimitedTimeActivityDescribe;
};
UI_LAYOUT_LOADER(UILimitedTimeActivity, engine::LayerLoader)

// The detail pane's content: a header with the time, the description, and
// the slot rows stacked in node 4.
class UILimitedTimeActivityScroll : public UILayoutWindow<UILimitedTimeActivityScroll>,
                                    public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UILimitedTimeActivityScroll.ccbi";
    // A piece of description of this many bytes takes one more line.
    static constexpr int kBytesPerLine = 60;

    UI_LAYOUT_CREATOR(UILimitedTimeActivityScroll)
    static const UILayoutMembers<UILimitedTimeActivityScroll>& layoutMembers();
    static const UILayoutButtons<UILimitedTimeActivityScroll>& layoutButtons();
    // The description label gets room for about thirty characters a line.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Shows the text, counts its lines and gives the label their height.
    void setTactivityText(const std::string& text);
    void updateSize();
    void updatePosition();
    void updateLayout();

    int getLineCount() const { return m_nLineCount; }
    engine::LabelTTF* getTime() const { return m_pLimitedTimeScrollNode1Time.get(); }
    engine::LabelTTF* getDescribe() const { return m_pLimitedTimeScrollNode1Describe.get(); }
    engine::Node* getRows() const { return m_pLimitedTimeScrollNode4.get(); }

private:
    float lineHeight() const;

    int m_nLineCount = 0;
    engine::RefPtr<engine::Node> m_pLimitedTimeScrollNode1;
    engine::RefPtr<engine::LabelTTF> m_pLimitedTimeScrollNode1Time;
    engine::RefPtr<engine::LabelTTF> m_pLimitedTimeScrollNode1Describe;
    engine::RefPtr<engine::Node> m_pLimitedTimeScrollNode2;
    engine::RefPtr<engine::Node> m_pLimitedTimeScrollNode3;
    engine::RefPtr<engine::Node> m_pLimitedTimeScrollNode4;
};
UI_LAYOUT_LOADER(UILimitedTimeActivityScroll, engine::LayerLoader)

// One reward slot: its text, four award cells, the claim button and the
// claimed mark.
class CustomTimeActivity : public UILayoutWindow<CustomTimeActivity> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Action/CustomTimeActivity.ccbi";
    static constexpr int kCells = 4;
    using Callback = void (engine::Ref::*)(engine::Ref*);

    UI_LAYOUT_CREATOR(CustomTimeActivity)
    static const UILayoutMembers<CustomTimeActivity>& layoutMembers();
    static const UILayoutButtons<CustomTimeActivity>& layoutButtons();

    // The claim button calls the target back with the user object, which
    // the row keeps.
    void initView(engine::Ref* target, Callback callback, engine::Ref* userObject);
    // State 0 or 1: the claim button, enabled at 1; any other: the claimed mark.
    void setTactivityText(const std::string& text, int state);
    UI_BUTTON_HANDLER(UILimitedTimeActivityList01Btn01)

    CustomLabelTTFLink* getText() const { return m_pUILTActivityList01Txt01.get(); }
    UIItemActionClick* getCell(int i) const { return m_arrCells[i].get(); }
    CCSpriteButton* getClaimBtn() const { return m_pUILimitedTimeActivityList01Btn01.get(); }
    engine::Sprite* getClaimedMark() const { return m_pCustomTimeActivityPic.get(); }
    engine::Ref* getUserObject() const { return m_pUserData.get(); }

private:
    engine::Ref* m_pTarget = nullptr; // outlives its rows
    Callback m_pCallback = nullptr;
    engine::RefPtr<engine::Ref> m_pUserData;
    engine::RefPtr<CustomLabelTTFLink> m_pUILTActivityList01Txt01;
    std::array<engine::RefPtr<UIItemActionClick>, kCells> m_arrCells;
    engine::RefPtr<CCSpriteButton> m_pUILimitedTimeActivityList01Btn01;
    engine::RefPtr<engine::Sprite> m_pCustomTimeActivityPic;
    engine::RefPtr<engine::Node> m_pCTANode01;
};
UI_LAYOUT_LOADER(CustomTimeActivity, engine::LayerLoader)
