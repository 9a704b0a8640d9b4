/*
 * Declares three layout-backed classes that UIBuffLogic fills and reads through their getters.
 * UIBuff is the window; the logic expects the container of its list to be a UIScrollBuff and the
 * container of its description view to be a UIScrollBuffContent, and reaches both by casts. The
 * getters lend plain pointers while the RefPtr members keep the nodes, and callers test them for
 * null before use.
 */
#pragma once
// The buff window: the paged list of the own buffs, the description area,
// the tip shown without buffs and the close button; a list row's models; the
// description's content. Presses go to the buff logic once it is set.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIBuffLogic;

class UIBuff : public UILayoutWindow<UIBuff, UIBuffLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/buff/UIBuff.ccbi";
    UI_LAYOUT_CREATOR(UIBuff)
    static const UILayoutMembers<UIBuff>& layoutMembers();
    static const UILayoutButtons<UIBuff>& layoutButtons();

    // A null logic is ignored, so this call can replace the logic but not clear it.
    void setUIBuffLogic(UIBuffLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    UI_BUTTON_HANDLER(BuffCloseBtn)

    CustomScrollView* getScrollBuff() const { return m_pScrollBuff.get(); }
    // Its content is moved on its own: the logic writes the text into the container's label and
    // sets the offset after adding a row.
    engine::ScrollView* getScrollBuffDescribe() const { return m_pScrollBuffDescribe.get(); }
    engine::LabelTTF* getBuffTips() const { return m_pBuffTips.get(); }
    CCSpriteButton* getBuffCloseBtn() const { return m_pBuffCloseBtn.get(); }

private:
    engine::RefPtr<CustomScrollView> m_pScrollBuff;
    engine::RefPtr<engine::ScrollView> m_pScrollBuffDescribe;
    engine::RefPtr<engine::LabelTTF> m_pBuffTips;
    engine::RefPtr<CCSpriteButton> m_pBuffCloseBtn;
};

UI_LAYOUT_LOADER(UIBuff, engine::LayerLoader)

class UIScrollBuff : public UILayoutWindow<UIScrollBuff, UIBuffLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/buff/UIScrollBuff.ccbi";
    UI_LAYOUT_CREATOR(UIScrollBuff)
    static const UILayoutMembers<UIScrollBuff>& layoutMembers();
    static const UILayoutButtons<UIScrollBuff>& layoutButtons();

    // Set by the logic on the template row in the list; a null is ignored here as well.
    void setUIBuffLogic(UIBuffLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    UI_BUTTON_HANDLER(BuffIconBtn)

    engine::LabelTTF* getBuffNameLabel() const { return m_pBuffNameLabel.get(); }
    // This label is only a model: its font, colour, anchor and position are copied to the
    // countdown of each new row, and its own text is emptied.
    engine::LabelTTF* getBuffTimeLabel() const { return m_pBuffTimeLabel.get(); }
    CustomSpriteButton* getBuffIconBtn() const { return m_pBuffIconBtn.get(); }
    // Gives the size, anchor and starting position of the rows. The logic hides this node but adds
    // the rows to the UIScrollBuff itself, so they stay visible.
    engine::Node* getBuffNode() const { return m_pBuffNode.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pBuffNameLabel;
    engine::RefPtr<engine::LabelTTF> m_pBuffTimeLabel;
    engine::RefPtr<CustomSpriteButton> m_pBuffIconBtn;
    engine::RefPtr<engine::Node> m_pBuffNode;
};

UI_LAYOUT_LOADER(UIScrollBuff, engine::LayerLoader)

class UIScrollBuffContent : public UILayoutWindow<UIScrollBuffContent, UIBuffLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/buff/UIScrollBuffContent.ccbi";
    UI_LAYOUT_CREATOR(UIScrollBuffContent)
    static const UILayoutMembers<UIScrollBuffContent>& layoutMembers();
    static const UILayoutButtons<UIScrollBuffContent>& layoutButtons();

    // Receives the text of the selected buff, or an empty string when there are no buffs.
    engine::LabelTTF* getBuffDescribeLabel() const { return m_pBuffDescribeLabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pBuffDescribeLabel;
};

UI_LAYOUT_LOADER(UIScrollBuffContent, engine::LayerLoader)
