/*
 * Draws an item cell and, in the clickable kind, passes its press on to a stored callback. The
 * layout binds the background, icon and count label, while the quality frame and the marks are
 * created on first use and afterwards only updated or hidden. UIItemActionClick keeps its own
 * frame and marks, lined up with its button, apart from those of the base cell. Its initView fills
 * the cell and stores the callback, a press calls it, and clear drops it again.
 */
#include "manager/ui/uimain/Action/UIItemAction.h"

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"

UI_LAYOUT_CREATE(UIItemAction)
UI_LAYOUT_CREATE(UIItemActionClick)

namespace {

// Accepts a null node, so the setters work with a layout that lacks the part, and skips setVisible
// when nothing would change.
void showIfChanged(engine::Node* node, bool visible) {
    if (node && node->isVisible() != visible)
        node->setVisible(visible);
}

// A goods record's colour grade counts from 0; the frame's quality from 1.
int equipColorOfItem(int itemID) {
    engine::RefPtr<GoodsItem> goods(new GoodsItem());
    // Gives back the reference that new created, leaving the RefPtr as the only holder, so the
    // record is freed on return.
    goods->release();
    DBManager::getInstance()->queryGood(itemID, goods.get());
    return goods->f_born_color_grade + 1;
}

} // namespace

UIItemAction::~UIItemAction() = default;

// The names are the keys the layout's nodes are matched by, so renaming one here means renaming it
// in the layout as well.
const UILayoutMembers<UIItemAction>& UIItemAction::layoutMembers() {
    static const UILayoutMembers<UIItemAction> rows = {
        uiMember<&UIItemAction::m_pBackImage>("ItemActionBackImage"),
        uiMember<&UIItemAction::m_pIcon>("ItemActionIcon"),
        uiMember<&UIItemAction::m_pNumLabel>("ItemActionNum"),
    };
    return rows;
}

const UILayoutButtons<UIItemAction>& UIItemAction::layoutButtons() {
    static const UILayoutButtons<UIItemAction> rows;
    return rows;
}

engine::SelControlHandler UIItemAction::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void UIItemAction::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Clears whatever text the layout put in the label, so no count shows before one is set.
    if (m_pNumLabel)
        m_pNumLabel->setString("");
}

// A null texture is reported and ignored, which leaves the present background in place.
void UIItemAction::setItemBackImage(engine::Texture2D* pTexture) {
    if (!pTexture) {
        MyAssert("Classes/manager/ui/uimain/Action/UIItemAction", __LINE__, "setItemBackImage", "pTexture",
                 "%s", "");
        return;
    }
    if (m_pBackImage)
        m_pBackImage->setTexture(pTexture);
}

void UIItemAction::setItemBackImageVisible(bool visible) {
    showIfChanged(m_pBackImage.get(), visible);
}

// Loads a picture only when the id changes, so refreshing a cell with the same item costs no
// texture work. An id of 0 is recorded but leaves the sprite's picture alone; hiding the icon is
// up to setItemIconVisible. Going from 5 to 0 and back to 5 therefore sets the texture again.
void UIItemAction::setItemIconID(int iconID) {
    if (iconID == m_nIconID)
        return;
    m_nIconID = iconID;
    if (m_pIcon && iconID != 0)
        Utils::setTexture2DByIconID(m_pIcon.get(), iconID);
}

void UIItemAction::setItemIconByItemID(int itemID) {
    setItemIconID(DBManager::getInstance()->queryGoodBigIcon(itemID));
}

void UIItemAction::setItemIconVisible(bool visible) {
    showIfChanged(m_pIcon.get(), visible);
}

void UIItemAction::setItemNum(int count) {
    // Recorded before the label check, so the count is kept even in a layout without a label.
    m_nItemNum = count;
    if (!m_pNumLabel)
        return;
    // The quality frame is added to the cell at order 0, possibly after the label. Order 1 keeps
    // the number above it when the label is a direct child of the cell.
    if (m_pNumLabel->getParent())
        m_pNumLabel->getParent()->reorderChild(m_pNumLabel.get(), 1);
    m_pNumLabel->setString(std::to_string(count));
}

// Changes the text only; m_nItemNum keeps the last count given to setItemNum.
void UIItemAction::setItemNumString(const std::string& text) {
    if (m_pNumLabel)
        m_pNumLabel->setString(text);
}

void UIItemAction::setItemNumColor(const engine::Colour3B& colour) {
    if (m_pNumLabel)
        m_pNumLabel->setColor(colour);
}

void UIItemAction::setItemNumVisible(bool visible) {
    showIfChanged(m_pNumLabel.get(), visible);
}

// In the cell's own coordinates, as child positions need: a cell of 80 by 60 gives (40, 30).
engine::Point UIItemAction::centre() const {
    return engine::Point(getContentSize().width / 2, getContentSize().height / 2);
}

// The frame is created and centred once, so a later change of the cell's size does not move it. If
// creation fails, the next call tries again.
void UIItemAction::setEffectEquipColor(int equipColor) {
    if (!m_pEquipColor) {
        m_pEquipColor = EffectEquipColor::createEffectEquipColor();
        if (!m_pEquipColor)
            return;
        addChild(m_pEquipColor, 0);
        m_pEquipColor->setPosition(centre());
    }
    m_pEquipColor->setEquipColor(equipColor);
}

void UIItemAction::setEffectEquipColorWithGoodID(int itemID) {
    setEffectEquipColor(equipColorOfItem(itemID));
}

// Never creates the frame, so hiding it on a cell that has had no quality set does nothing.
void UIItemAction::setItemEquipColorVisible(bool visible) {
    if (m_pEquipColor)
        m_pEquipColor->setVisible(visible);
}

// Returns null when the frame name is not in the sprite frame cache, so the picture's sheet has to
// be loaded first. Callers test for the mark on each call and so retry after a failure.
engine::Sprite* UIItemAction::makeMark(const char* frameName, int zOrder, const engine::Point& position,
                                       const engine::Point& anchor) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame)
        return nullptr;
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrame(frame);
    if (!mark)
        return nullptr;
    addChild(mark, zOrder);
    mark->setAnchorPoint(anchor);
    mark->setPosition(position);
    return mark;
}

void UIItemAction::setBangdingVisible(bool visible) {
    if (!m_pBangding)
        m_pBangding = makeMark("bangding.png", 1, centre(), engine::Point(0.5f, 0.5f));
    if (m_pBangding)
        m_pBangding->setVisible(visible);
}

engine::Colour3B UIItemAction::getFontColor() const {
    if (m_pEquipColor)
        return m_pEquipColor->getFontColor();
    // Used until setEffectEquipColor has created a frame to take the colour from.
    return engine::Colour3B(255, 255, 254);
}

UIItemActionClick::~UIItemActionClick() = default;

const UILayoutMembers<UIItemActionClick>& UIItemActionClick::clickMembers() {
    static const UILayoutMembers<UIItemActionClick> rows = {
        uiMember<&UIItemActionClick::m_pButton>("UIClickBtn01"),
    };
    return rows;
}

bool UIItemActionClick::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    // The base cell gets the first chance at the name, so its three nodes are bound before the
    // button's table is searched.
    if (UIItemAction::onAssignCCBMemberVariable(target, memberName, node))
        return true;
    if (target != this)
        return false;
    for (const UILayoutMember<UIItemActionClick>& row : clickMembers()) {
        if (memberName != row.name)
            continue;
        if (!row.assign(*this, node))
            uilayout::reportWrongMemberClass(memberName);
        // The name counts as handled even when the node had the wrong class, since that has
        // already been reported.
        return true;
    }
    return false;
}

engine::SelMenuHandler UIItemActionClick::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SelControlHandler UIItemActionClick::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    // The selector name includes its trailing colon and must match exactly; any other name or
    // target resolves to null.
    if (target == this && selectorName == "onClickBtn01:")
        return engine::controlSelector(&UIItemActionClick::onClickButtonCallBack_UIClickBtn01);
    return nullptr;
}

// An itemID of -1 makes an empty cell by hiding the count and icon. Kind 0 looks up goods and also
// sets the quality frame; kind 1 looks up a skill's icon. The callback is only stored here and
// runs on a press.
void UIItemActionClick::initView(int itemID, int count, engine::Ref* target, SelCallFuncO callback,
                                 engine::Ref* userObject, int kind) {
    m_pTarget = target;
    m_pCallback = callback;
    m_pUserObject = userObject;
    if (itemID == -1) {
        if (getNumLabel())
            getNumLabel()->setVisible(false);
        if (getIcon())
            getIcon()->setVisible(false);
    } else {
        setItemNum(count);
        int iconID = 0;
        if (kind == 0) {
            iconID = DBManager::getInstance()->queryGoodBigIcon(itemID);
            setEquipColor(equipColorOfItem(itemID));
        } else if (kind == 1) {
            DBManager::getInstance()->querySkillIcon(itemID, iconID);
        }
        setItemIconID(iconID);
        if (getIcon())
            getIcon()->setVisible(true);
    }
    // Set for an empty cell too; clear is what resets it.
    m_bIsUse = true;
}

// Drops the callback and its user object, so a press does nothing until the next initView. The
// icon id is kept, so filling the cell with the same icon again only needs to make it visible.
void UIItemActionClick::clear() {
    m_pTarget = nullptr;
    m_pCallback = nullptr;
    m_pUserObject.reset();
    setItemNum(0);
    if (getIcon())
        getIcon()->setVisible(false);
    m_bIsUse = false;
}

// Despite the name, true shows the cell's parts and false hides them. The two marks also depend on
// their own flags: a bound item's mark goes with false and returns with true, while an unbound
// item's stays hidden both times. The button is disabled along with them, so a hidden cell takes
// no presses.
void UIItemActionClick::setIsHide(bool shown) {
    if (getIcon())
        getIcon()->setVisible(shown);
    if (getNumLabel())
        getNumLabel()->setVisible(shown);
    if (m_pButton)
        m_pButton->setEnabled(shown);
    if (m_pClickBangding)
        m_pClickBangding->setVisible(shown && m_bBinds);
    if (m_pNoUse)
        m_pNoUse->setVisible(shown && m_bNoUse);
    if (m_pClickEquipColor)
        m_pClickEquipColor->setVisible(shown);
}

// Copies the button's position and anchor so that the mark covers the button; without a button it
// is centred on the cell.
engine::Sprite* UIItemActionClick::makeButtonMark(const char* frameName) {
    if (!m_pButton)
        return makeMark(frameName, 0, centre(), engine::Point(0.5f, 0.5f));
    return makeMark(frameName, 0, m_pButton->getPosition(), m_pButton->getAnchorPoint());
}

void UIItemActionClick::setEquipColor(int equipColor) {
    if (!m_pClickEquipColor) {
        m_pClickEquipColor = EffectEquipColor::createEffectEquipColor();
        if (!m_pClickEquipColor)
            return;
        // Placed by the same rule as the marks, once at creation, so moving the button later does
        // not move the frame.
        m_pClickEquipColor->setPosition(m_pButton ? m_pButton->getPosition() : centre());
        if (m_pButton)
            m_pClickEquipColor->setAnchorPoint(m_pButton->getAnchorPoint());
        addChild(m_pClickEquipColor, 0);
    }
    m_pClickEquipColor->setEquipColor(equipColor);
}

void UIItemActionClick::setEquipBinds(bool bound) {
    // Remembered apart from the sprite, because setIsHide needs it to restore the mark after
    // hiding.
    m_bBinds = bound;
    if (!m_pClickBangding)
        m_pClickBangding = makeButtonMark("bangding.png");
    if (m_pClickBangding)
        m_pClickBangding->setVisible(bound);
}

// The argument says whether the item can be used, and the stored flag is its opposite: false sets
// m_bNoUse and shows the red mark, true hides it.
void UIItemActionClick::setEquipNoUse(bool usable) {
    m_bNoUse = !usable;
    if (!m_pNoUse)
        m_pNoUse = makeButtonMark("ui_item_red.png");
    if (m_pNoUse)
        m_pNoUse->setVisible(!usable);
}

void UIItemActionClick::onClickButtonCallBack_UIClickBtn01(engine::Ref*, engine::ControlEvent) {
    // Needs both the target and the callback; the user object is passed on as it is and may be
    // null.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(m_pUserObject.get());
}
