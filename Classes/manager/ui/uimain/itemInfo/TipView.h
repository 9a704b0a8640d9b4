#pragma once
// The text of an item description: a tip view takes a goods row and, for a
// real item, its equipment record, writes every line into the labels of a
// description layout and lays the visible lines out from the top of the
// scroll view that shows them. A view owns no node: the description layout
// hands it its bound nodes for one fill and drops it.
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

class EquipDynamicInfo;
class GoodsItem;
class UIItemAction;

class TipView {
public:
    TipView() = default;
    virtual ~TipView() = default;

    // Name, icon, description, level, job, the binding line and the time
    // line; a null row only reports.
    virtual void showUI(GoodsItem* item, EquipDynamicInfo* info);
    virtual void updateUI(GoodsItem* item, EquipDynamicInfo* info);

    // Changes the node's visibility only when it differs; answers the flag.
    static bool setVisibleState(engine::Node* node, bool visible);

    engine::LabelTTF* m_pName = nullptr;
    UIItemAction* m_pIcon = nullptr;
    engine::LabelTTF* m_pDescribe = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pJob = nullptr;
    engine::LabelTTF* m_pBinding = nullptr;
    engine::LabelTTF* m_pTimeFlag = nullptr;
    engine::LabelTTF* m_pTime = nullptr;

protected:
    // The y of a node as a whole number; 0 for none.
    static int yOf(engine::Node* node);
    static void setY(engine::Node* node, int y);
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    static void setText(engine::LabelTTF* label, const std::string& text);
    // The content's bottom (the description's lower edge and a margin) becomes
    // the scroll content's lower end; a content shorter than the view takes
    // the view's size with the lines kept at its top, then the view scrolls to
    // its top.
    void fitScroll(engine::Node* scroll, const engine::Size& contentSize, engine::Node* container) const;
};
