/*
 * Fills a chooser row from a table indexed by mode and turns its press into a call on the HUD
 * controller. initView comes first, because it stores the mode and controller that the press
 * handler reads later. setSelect touches only visibility and label colour, so it can be repeated
 * freely. A mode outside the table leaves the icons as they were, and a press then collapses the
 * quick layer without choosing a mode.
 */
#include "manager/ui/PKStateNode.h"

#include "common/utils/Language.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(PKStateNode)

namespace {
// The text that follows each mode's name.
constexpr int kNameSuffixText = 100029;
const engine::Colour3B kSelectedColour(246, 220, 154);
const engine::Colour3B kUnselectedColour(169, 169, 169);

// The index is the mode, so the order must not change: mode 2 takes text 2456, the banghui
// pictures and onclickbanghui. A row added here widens the range pkModeRow accepts.
const PKModeRow kPKModes[] = {
    {2309, "ui_interface_PK_btn_heping1.png", "ui_interface_PK_btn_heping2.png",
     &UIMainLogic::onClickButtonCallBack_onclickheping},
    {2967, "ui_interface_PK_btn_zudui1.png", "ui_interface_PK_btn_zudui2.png",
     &UIMainLogic::onClickButtonCallBack_onclickzudui},
    {2456, "ui_interface_PK_btn_banghui1.png", "ui_interface_PK_btn_banghui2.png",
     &UIMainLogic::onClickButtonCallBack_onclickbanghui},
    {2167, "ui_interface_PK_btn_quanti1.png", "ui_interface_PK_btn_quanti2.png",
     &UIMainLogic::onClickButtonCallBack_onclickquanti},
};

// A null sprite, or a name the frame cache can't find, leaves the current picture in place.
void setFrame(engine::Sprite* sprite, const char* name) {
    if (!sprite)
        return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}
} // namespace

const PKModeRow* pkModeRow(int mode) {
    if (mode < 0 || mode >= static_cast<int>(sizeof kPKModes / sizeof kPKModes[0]))
        return nullptr;
    return &kPKModes[mode];
}

PKStateNode::~PKStateNode() = default;

const UILayoutMembers<PKStateNode>& PKStateNode::layoutMembers() {
    static const UILayoutMembers<PKStateNode> rows = {
        uiMember<&PKStateNode::m_ponclickheping>("onclickheping"),
        uiMember<&PKStateNode::m_phepingBack>("hepingBack"),
        uiMember<&PKStateNode::m_phepingIconLight>("hepingIconLight"),
        uiMember<&PKStateNode::m_phepingIconGray>("hepingIconGray"),
        uiMember<&PKStateNode::m_phepingLabel>("hepingLabel"),
    };
    return rows;
}

// Empty because onResolveCCBCCControlSelector below resolves the row's single selector itself.
const UILayoutButtons<PKStateNode>& PKStateNode::layoutButtons() {
    static const UILayoutButtons<PKStateNode> rows;
    return rows;
}

engine::SelControlHandler PKStateNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    if (target != this || selectorName != "onclickheping:")
        return nullptr;
    return engine::controlSelector(&PKStateNode::onClickButtonCallBack_onclickheping);
}

void PKStateNode::initView(int mode, UIMainLogic* controller) {
    m_nMode = mode;
    std::string name;
    if (const PKModeRow* row = pkModeRow(mode)) {
        name = Language::GetText(row->nameText);
        setFrame(m_phepingIconLight.get(), row->normalPicture);
        setFrame(m_phepingIconGray.get(), row->otherPicture);
    }
    if (m_phepingLabel)
        m_phepingLabel->setString(name + Language::GetText(kNameSuffixText));
    setUIMainLogic(controller);
}

void PKStateNode::setUIMainLogic(UIMainLogic* controller) {
    if (controller)
        m_pUIMainLogic = controller;
}

void PKStateNode::setSelect(bool selected) {
    if (m_phepingIconLight)
        m_phepingIconLight->setVisible(selected);
    if (m_phepingBack)
        m_phepingBack->setVisible(selected);
    // Shown exactly when the light icon is hidden, so the two can share one place in the row.
    if (m_phepingIconGray)
        m_phepingIconGray->setVisible(!selected);
    if (m_phepingLabel)
        m_phepingLabel->setColor(selected ? kSelectedColour : kUnselectedColour);
}

void PKStateNode::onClickButtonCallBack_onclickheping(engine::Ref* sender, engine::ControlEvent event) {
    if (!m_pUIMainLogic)
        return;
    m_pUIMainLogic->closeAction();
    // The mode is looked up at press time, so a later initView also changes what the press
    // chooses.
    if (const PKModeRow* row = pkModeRow(m_nMode))
        (m_pUIMainLogic->*row->choose)(sender, event);
}
