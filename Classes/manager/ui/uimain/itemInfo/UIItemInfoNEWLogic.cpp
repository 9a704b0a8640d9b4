/*
 * Fills and opens the item information popup when a callback event asks for it, and turns its
 * button presses into bag actions or events for other windows. onEvent restores the full button
 * set, keeps the window that sent the request, shows one of six layers and fills its scroll. Menu
 * presses look up the pressed bag cell again through that kept window, while the forge and
 * character inlay buttons use the goods id and position stored by showEquip. hideUI lets go of the
 * window and of the cell tracking, so a handler must read what it needs from them first.
 */
#include "manager/ui/uimain/itemInfo/UIItemInfoNEWLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/graphics/TextureCache.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/items/PackageItem.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/horse/UIScrollInfoSkill2.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo02.h"
#include "manager/ui/uimain/package/UIPack.h"

using namespace iteminfo;

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/itemInfo/UIItemInfoNEWLogic";

// The popup's own events; 194 closes an open item tip from the bag, the
// warehouse and the character window.
constexpr int kClose = 197;
constexpr int kShowItem = 198;
constexpr int kShowEquip = 199;
constexpr int kShowSkill = 200;
constexpr int kCloseCharacter = 268;
constexpr int kOpenForgeStarUp = 287;
// Id of the text shown when the pressed cell no longer holds the described goods.
constexpr int kStaleCellText = 786;
// Goods of this f_kind close the popup after MENU_USE; other kinds leave it open.
constexpr int kEquipmentKind = 2;
// Goods of this f_kind get UIInfoLayer04N1Btn05 instead of UIInfoLayer04N1Btn01; both buttons run
// MENU_USE.
constexpr int kOwnUseKind = 86;
// Times Utils::getUIScaleLow(), this is how far left the reduced set moves layer 5's two movable
// buttons.
constexpr int kLowScaleOffset = 219;

// The buttons whose positions the reduced set moves, in remembered order.
constexpr Button kMovable[UIItemInfoNEWLogic::kRememberedButtons] = {
    UIInfoLayer04N1Btn03, UIInfoLayer04N1Btn04, UIInfoLayer04N2Btn03,
    UIInfoLayer04N2Btn04, UIInfoLayer05Btn03,   UIInfoLayer05Btn04,
};

// The six layers the first int chooses from.
constexpr Layer kLayerOf[] = {UIInfoLayer01, UIInfoLayer02, UIInfoLayer03,
                              UIInfoLayer04, UIInfoLayer05, UIInfoLayer06};

// Sets the scale together with the visibility, so a shown node ends at scale 1 whatever scale it
// had before. Null is ignored, which lets callers pass a getter's result directly.
void showNode(engine::Node* node, bool visible) {
    if (!node)
        return;
    node->setVisible(visible);
    node->setScale(visible ? 1.0f : 0.0f);
}

// Puts the ints into nParam1 in list order, so {goodsId, count, cell} arrives as nParam1[0], [1]
// and [2]. The list must fit into nParam1. The payload is a local whose address holds only until
// raise returns.
void raise(int event, std::initializer_list<int> ints = {}) {
    Events::EVENTPARAM param;
    int i = 0;
    for (int value : ints)
        param.nParam1[i++] = value;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

// A piece's quality grade: one above the number of its appended attributes.
int equipGrade(const EquipDynamicInfo& info) {
    std::vector<std::string> entries;
    Utils::split(info.appendText, ";", entries);
    // Three entries between the semicolons give grade 4; no entries give 1, the lowest grade.
    return 1 + static_cast<int>(entries.size());
}

} // namespace

UIItemInfoNEWLogic::~UIItemInfoNEWLogic() = default;

bool UIItemInfoNEWLogic::init() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIItemInfoNEWLogic::onEvent);
    // The cast gives the list a single element type, since an enumerator and ints together would
    // not deduce one. The cell-count event is left out: it is registered only while a bag cell is
    // followed.
    for (int id : {static_cast<int>(Events::CE_UI_ITEMINFO_CLOSE), kClose, kShowItem, kShowEquip, kShowSkill})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
    return true;
}

// Call this while the buttons still stand at their layout positions: both branches of
// InitFunctionUI compute from the values stored here, so a shifted button would be remembered
// shifted. The skill content belongs to the former view's scroll and is dropped with it.
void UIItemInfoNEWLogic::setUIItemInfoNew(UIItemInfoNEW* view) {
    m_pView = view;
    m_pSkillContent = nullptr;
    if (!view)
        return;
    for (int i = 0; i < kRememberedButtons; ++i)
        if (engine::Control* button = view->getButton(kMovable[i]))
            m_arrPositions[i] = button->getPosition();
}

int UIItemInfoNEWLogic::onEvent(Events::EventInfo& info) {
    // Runs before each event is handled, so that a reduced set left by an earlier piece of
    // equipment does not carry over to the next item.
    InitFunctionUI(0);
    const Events::EVENTPARAM* param = info.executeParam;
    switch (info.eventID) {
    case Events::CE_UI_ITEMINFO_CLOSE:
    case kClose:
        hideUI();
        break;
    case kShowItem:
        // Payload of an item: nParam1[0] is the layer, [1] the goods id and [5] the binding
        // override; pParam[3] is the optional equipment record and pParam[6] the window that
        // asked.
        if (!param)
            break;
        // Must be set before showUI, whose tracking finds the pressed cell through this window.
        m_pSourceWindow = static_cast<engine::Ref*>(param->pParam[6]);
        showUI(param->nParam1[0], false);
        showItem(param->nParam1[0], param->nParam1[1],
                 static_cast<EquipDynamicInfo*>(static_cast<engine::Ref*>(param->pParam[3])),
                 param->nParam1[5]);
        break;
    case kShowEquip: {
        if (!param)
            break;
        // The described piece comes in pParam[1] and the one beside it in pParam[2]. An object of
        // another type ends up as null, just like an empty slot.
        auto* piece = dynamic_cast<EquipDynamicInfo*>(static_cast<engine::Ref*>(param->pParam[1]));
        // A missing record leaves the popup as it is.
        if (!piece)
            break;
        // Set only after the piece is known to exist, so a request without one does not replace
        // the window an open popup relies on.
        m_pSourceWindow = static_cast<engine::Ref*>(param->pParam[6]);
        showUI(param->nParam1[0], false);
        // For equipment nParam1[5] is the button state, not a binding override; the value 2 also
        // turns on the worn badge of layer 2.
        setShowButton(param->nParam1[5]);
        // A non-zero nParam1[3] now cuts the button set down; it has to follow the reset at the
        // top of the method, which would undo it.
        InitFunctionUI(param->nParam1[3]);
        showEquip(param->nParam1[5] == 2, param->nParam1[7], param->nParam1[0], piece,
                  dynamic_cast<EquipDynamicInfo*>(static_cast<engine::Ref*>(param->pParam[2])));
        break;
    }
    case kShowSkill:
        if (!m_pView || !param)
            break;
        // Opened here because showSkill only fills the content. Tracking is switched off in the
        // next call, as a skill has no bag cell to follow.
        m_pView->setIsClickAndVisible(true, true);
        showUI(param->nParam1[0], true);
        showSkill(param->nParam1[1], param->nParam1[2]);
        break;
    default:
        engine::checkLine(kSource, "onEvent", __LINE__);
        break;
    }
    return 1;
}

int UIItemInfoNEWLogic::onTrackedCountChanged(Events::EventInfo& info) {
    const Events::EVENTPARAM* param = info.executeParam;
    if (!param) {
        MyAssert(kSource, __LINE__, "onEvent", "param", "no payload");
        return 1;
    }
    // Goods, count and cell must all match. With goods 500 followed in cell 12, the payload (500,
    // 0, 12) closes the popup, while (500, 3, 12) and (500, 0, 13) leave it open.
    if (param->nParam1[0] == m_nTrackedGoodsId && param->nParam1[1] < 1 &&
        param->nParam1[2] == m_nTrackedCell)
        hideUI();
    return 1;
}

void UIItemInfoNEWLogic::showUI(int layer, bool noTracking) {
    // Layer numbers start at 1 and the table at 0: layer 4 shows kLayerOf[3], UIInfoLayer04. A
    // number outside 1 to 6 hides all six. Which half of layer 4 appears is settled later by
    // showItem or showEquip.
    if (m_pView)
        for (int k = 1; k <= 6; ++k)
            showNode(m_pView->getLayer(kLayerOf[k - 1]), k == layer);
    if (!noTracking)
        trackPackageItem();
}

// The dynamic_cast gives null for a window that is not a bag grid, and so neither tracking nor the
// menu actions do anything for a popup opened from elsewhere.
UIPack* UIItemInfoNEWLogic::sourcePack() const {
    return dynamic_cast<UIPack*>(
        static_cast<engine::Node*>(dynamic_cast<engine::Node*>(m_pSourceWindow.get())));
}

PackageGoods* UIItemInfoNEWLogic::pressedRecord(UIPack* pack, GoodsItem** row) const {
    PackageItem* slot = pack ? pack->getSelectItem() : nullptr;
    GoodsItem* goods = slot ? slot->getGoodsItem() : nullptr;
    PackageGoods* record = slot ? slot->getPackageGoods() : nullptr;
    // The slot must agree with itself first: its record has to name the same goods as its row and
    // the same cell as its tag.
    if (!goods || !record || record->getId() != goods->f_id || record->getIndex() != slot->getTag())
        return nullptr;
    // The grid's store must still hold these goods at the cell: a cell whose
    // record the server replaced is not the one the player pressed.
    engine::IntDictionary* cells = pack->getItems();
    auto* current = cells ? cells->objectForKeyAs<BaseGoods>(record->getIndex()) : nullptr;
    // Ids are compared, not pointers. If the slot says goods 500 in cell 12 and the store now has
    // 700 there, the result is null; another record of goods 500 in that cell still passes.
    if (!current || current->getId() != record->getId())
        return nullptr;
    // Written only on success, so a caller may read the row only after getting a non-null record.
    if (row)
        *row = goods;
    return record;
}

// Takes the goods id and the cell from the pressed record rather than from the event, so it has an
// effect only when the popup was opened from a bag grid with a valid pressed cell.
void UIItemInfoNEWLogic::trackPackageItem() {
    PackageGoods* record = pressedRecord(sourcePack(), nullptr);
    if (!record)
        return;
    m_nTrackedGoodsId = record->getId();
    m_nTrackedCell = record->getIndex();
    trackPackageItemChangeEvent(true);
}

void UIItemInfoNEWLogic::trackPackageItemChangeEvent(bool on) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIItemInfoNEWLogic::onTrackedCountChanged);
    const auto id = Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID;
    if (!on) {
        Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
        return;
    }
    // The popup can be shown again without being hidden in between; the count check keeps a single
    // registration, which one removal in hideUI then matches.
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(id, this, handler) == 0)
        Events::EventInterface::PushCallbackEvent(id, this, handler);
}

// Can run again on a popup that is already closed. The last equipment's goods id and position are
// left alone, because the forge and inlay buttons read them after raising kClose.
void UIItemInfoNEWLogic::hideUI() {
    if (m_pView)
        m_pView->setIsClickAndVisible(false, true);
    m_nTrackedGoodsId = 0;
    m_nTrackedCell = 0;
    m_pSourceWindow.reset();
    trackPackageItemChangeEvent(false);
}

void UIItemInfoNEWLogic::showItem(int layer, int goodsId, EquipDynamicInfo* info, int bindingOverride) {
    if (!m_pView)
        return;
    GoodsItem* record = GoodsItem::createGoods();
    DBManager::getInstance()->queryGood(goodsId, record);
    // The override replaces the database value: 1 is stored as 2, 0 as 1 and -1 as -1. Any other
    // number keeps what the query delivered.
    if (bindingOverride == 1)
        record->f_binding = 2;
    else if (bindingOverride == 0)
        record->f_binding = 1;
    else if (bindingOverride == -1)
        record->f_binding = -1;

    // Stays null for layers other than 1 and 4, which then get no item text although the popup
    // still opens.
    CustomScrollView* scroll = nullptr;
    if (layer == 1) {
        // Layer 1 has one scroll per use: the first for items, the second for equipment, the third
        // for skills. All three are set, since the previous show may have left another one
        // visible.
        showNode(m_pView->getScroll(UIInfoLayer01UIScroll01), true);
        showNode(m_pView->getScroll(UIInfoLayer01UIScroll02), false);
        showNode(m_pView->getScroll(UIInfoLayer01UIScroll03), false);
        scroll = m_pView->getScroll(UIInfoLayer01UIScroll01);
    } else if (layer == 4) {
        showNode(m_pView->getLayer(UIInfoLayer04N1), true);
        showNode(m_pView->getLayer(UIInfoLayer04N2), false);
        scroll = m_pView->getScroll(UIInfoLayer04N1UIScroll01);
    }
    if (scroll) {
        scroll->topContent();
        if (auto* content = dynamic_cast<UIScrollItemInfo01*>(scroll->getContainer())) {
            content->setItem(record, info);
            // The stored grade is raised by one, so 0 becomes 1, the same lowest value that
            // equipGrade passes for equipment.
            if (UIItemAction* icon = content->getIcon())
                icon->setEffectEquipColor(record->f_born_color_grade + 1);
        }
    }
    // Exactly one of the two use buttons is shown. This has to come after the reset in onEvent,
    // which makes UIInfoLayer04N1Btn01 visible for each event.
    uiset::shown(m_pView->getButton(UIInfoLayer04N1Btn01), record->f_kind != kOwnUseKind);
    uiset::shown(m_pView->getButton(UIInfoLayer04N1Btn05), record->f_kind == kOwnUseKind);
    m_pView->setIsClickAndVisible(true, true);
}

// Without a record, or when the scroll holds no UIScrollItemInfo02, the old content stays
// untouched. The view is not tested here, so the caller must have done that, as showEquip does.
void UIItemInfoNEWLogic::fillEquip(Scroll which, GoodsItem* record, EquipDynamicInfo* info, bool badge) {
    CustomScrollView* scroll = m_pView->getScroll(which);
    auto* content = scroll ? dynamic_cast<UIScrollItemInfo02*>(scroll->getContainer()) : nullptr;
    if (!content || !info)
        return;
    UIItemAction* icon = content->getIcon();
    // Used as the text colour when the content has no icon to take it from.
    engine::Colour3B colour(255, 255, 254);
    if (icon) {
        icon->setEffectEquipColor(equipGrade(*info));
        // Read after the grade is set, so that the text gets the icon's colour for this piece and
        // not for the one shown before.
        colour = icon->getFontColor();
    }
    scroll->topContent();
    content->setEquip(record, info, colour);
    if (engine::Node* worn = content->getZhuangbei()) {
        worn->setVisible(badge);
        // Draw order counts among siblings, so one above the icon's order puts the badge over the
        // icon when both have the same parent.
        if (badge && icon && worn->getParent())
            worn->getParent()->reorderChild(worn, icon->getZOrder() + 1);
    }
}

void UIItemInfoNEWLogic::showEquip(bool worn, int firstWorn, int layer, EquipDynamicInfo* info,
                                   EquipDynamicInfo* info2) {
    if (!info || !m_pView)
        return;
    // Stored before any layer is filled; the forge and character inlay buttons send these two
    // values on later.
    m_nEquipGoodsId = info->itemId;
    m_nEquipPosition = info->position;
    GoodsItem* record = GoodsItem::createGoods();
    DBManager::getInstance()->queryGood(m_nEquipGoodsId, record);
    // The compared or worn piece's own row.
    auto second = [&]() {
        // Without a second piece this row stays unfilled, and fillEquip leaves the second scroll
        // alone because info2 is null.
        GoodsItem* other = GoodsItem::createGoods();
        if (info2)
            DBManager::getInstance()->queryGood(info2->itemId, other);
        return other;
    };
    // Layers 1, 2 and 4 describe one piece; 3, 5 and 6 set two side by side, the second of which
    // carries the worn badge.
    switch (layer) {
    case 1:
        showNode(m_pView->getScroll(UIInfoLayer01UIScroll01), false);
        showNode(m_pView->getScroll(UIInfoLayer01UIScroll02), true);
        showNode(m_pView->getScroll(UIInfoLayer01UIScroll03), false);
        fillEquip(UIInfoLayer01UIScroll02, record, info, false);
        break;
    case 2:
        // The badge appears only if the event's button state was 2, the state that also shows the
        // take-off button.
        fillEquip(UIInfoLayer02UIScroll01, record, info, worn);
        break;
    case 3:
        fillEquip(UIInfoLayer03UIScroll01, record, info, false);
        fillEquip(UIInfoLayer03UIScroll02, second(), info2, true);
        break;
    case 4:
        showNode(m_pView->getLayer(UIInfoLayer04N1), false);
        showNode(m_pView->getLayer(UIInfoLayer04N2), true);
        fillEquip(UIInfoLayer04N2UIScroll01, record, info, false);
        break;
    case 5:
        fillEquip(UIInfoLayer05UIScroll01, record, info, false);
        fillEquip(UIInfoLayer05UIScroll02, second(), info2, true);
        break;
    case 6:
        // Only here does firstWorn count: it decides whether the first piece has the badge as
        // well.
        fillEquip(UIInfoLayer06UIScroll01, record, info, firstWorn != 0);
        fillEquip(UIInfoLayer06UIScroll02, second(), info2, true);
        break;
    default:
        break;
    }
    m_pView->setIsClickAndVisible(true, true);
}

void UIItemInfoNEWLogic::showSkill(int skillId, int rate) {
    DBManager* db = DBManager::getInstance();
    // An id below 1 changes nothing in the scrolls; the event handler has already opened the view
    // by then.
    if (!db || !m_pView || skillId < 1)
        return;
    std::string name;
    std::string description;
    int iconId = 0;
    db->querySkillMsg(skillId, name, iconId, description);
    showNode(m_pView->getScroll(UIInfoLayer01UIScroll01), false);
    showNode(m_pView->getScroll(UIInfoLayer01UIScroll02), false);
    CustomScrollView* scroll = m_pView->getScroll(UIInfoLayer01UIScroll03);
    showNode(scroll, true);
    if (!scroll)
        return;
    scroll->topContent();
    // A borrowed pointer into the view's scroll, valid no longer than the view; setUIItemInfoNew
    // clears it when the view changes.
    m_pSkillContent = dynamic_cast<UIScrollInfoSkill2*>(scroll->getContainer());
    if (!m_pSkillContent)
        return;
    if (engine::LabelTTF* label = m_pSkillContent->getName())
        label->setString(name);
    // The rate is in hundredths of a percent: 1250 reads 12.5% and 0 reads 0.0%. A negative rate
    // means none, which hides both the number and its caption.
    const bool rated = rate >= 0;
    if (rated && m_pSkillContent->getRate()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%s", rate / 100.0, "%");
        m_pSkillContent->getRate()->setString(text);
    }
    uiset::shown(m_pSkillContent->getRateCaption(), rated);
    uiset::shown(m_pSkillContent->getRate(), rated);
    if (engine::LabelTTF* label = m_pSkillContent->getDescription())
        label->setString(description);
    if (engine::Sprite* icon = m_pSkillContent->getIcon()) {
        char file[96];
        // Only the first number varies: icon 7 gives images/icon1/7-09_0_00_00_00_0_0_1_0.png. If
        // no texture comes back, the icon keeps its former picture.
        std::snprintf(file, sizeof file, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", iconId, 9,
                      0, 0, 0, 0, 0, 0, 1, 0);
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
            icon->initWithTexture(texture);
    }
}

void UIItemInfoNEWLogic::setShowButton(int state) {
    if (!m_pView)
        return;
    // A state other than 1 or 2 hides both buttons.
    uiset::shown(m_pView->getButton(UIInfoLayer02Btn01), state == 2);
    uiset::shown(m_pView->getButton(UIInfoLayer02Btn02), state == 1);
}

// Positions are computed from the remembered ones and never from the current ones, so repeated
// calls do not make the buttons drift. All non-zero modes give the same reduced set.
void UIItemInfoNEWLogic::InitFunctionUI(int mode) {
    if (!m_pView)
        return;
    auto button = [this](Button which) { return m_pView->getButton(which); };
    // Sets visibility to the second argument, so hide(list, true) shows the buttons.
    auto hide = [&](std::initializer_list<Button> list, bool visible) {
        for (Button which : list)
            uiset::shown(button(which), visible);
    };
    auto enable = [&](std::initializer_list<Button> list, bool enabled) {
        for (Button which : list)
            if (engine::Control* control = button(which))
                control->setEnabled(enabled);
    };
    auto place = [&](Button which, float x, float y) {
        if (engine::Control* control = button(which))
            control->setPosition(engine::Point(x, y));
    };
    // Indexed in the order of kMovable: 0 and 1 belong to UIInfoLayer04N1, 2 and 3 to
    // UIInfoLayer04N2, 4 and 5 to UIInfoLayer05.
    const engine::Point* at = m_arrPositions.data();
    // Undoes everything the reduced branch below changes. A button newly hidden, moved or disabled
    // there must be restored here too, or it stays that way for later items.
    if (mode == 0) {
        hide({UIInfoLayer05Btn06, UIInfoLayer04N2Btn06}, true);
        enable({UIInfoLayer02Btn04}, true);
        hide({UIInfoLayer04N1Btn01, UIInfoLayer04N1Btn02, UIInfoLayer04N2Btn01, UIInfoLayer04N2Btn02,
              UIInfoLayer04N2Btn05, UIInfoLayer05Btn01, UIInfoLayer05Btn02, UIInfoLayer05Btn05},
             true);
        for (int i = 0; i < kRememberedButtons; ++i)
            place(kMovable[i], at[i].x, at[i].y);
        enable({UIInfoLayer02Btn01, UIInfoLayer02Btn02, UIInfoLayer03Btn01}, true);
        return;
    }
    engine::Control* chat = button(UIInfoLayer04N1Btn03);
    // One button's size serves both halves of layer 4. With a height of 60, a button remembered at
    // y 40 moves to 70.
    const float h = chat ? chat->getContentSize().height : 0;
    const float w = chat ? chat->getContentSize().width : 0;
    hide({UIInfoLayer04N1Btn01, UIInfoLayer04N1Btn02}, false);
    place(UIInfoLayer04N1Btn03, at[0].x, at[0].y + h / 2);
    place(UIInfoLayer04N1Btn04, at[1].x, at[1].y + h / 2);
    hide({UIInfoLayer04N2Btn01, UIInfoLayer04N2Btn02}, false);
    // Both buttons are centred on the remembered x of the first, 0.7 widths to either side: x 200
    // and width 100 give 130 and 270. Each keeps its own remembered y as the base.
    place(UIInfoLayer04N2Btn03, at[2].x - 0.7f * w, at[2].y + h / 2);
    place(UIInfoLayer04N2Btn04, at[2].x + 0.7f * w, at[3].y + h / 2);
    hide({UIInfoLayer04N2Btn05, UIInfoLayer05Btn01, UIInfoLayer05Btn02}, false);
    const float s = Utils::getUIScaleLow() * kLowScaleOffset;
    engine::Control* chat5 = button(UIInfoLayer05Btn03);
    engine::Control* destroy5 = button(UIInfoLayer05Btn04);
    // Both buttons move left by s. HD assets then bring the second back right by a third of its
    // height; otherwise the first goes a further half width left.
    if (CustomAssetManager::sharedAssetManager()->m_bIsHD) {
        place(UIInfoLayer05Btn03, at[4].x - s, at[4].y);
        place(UIInfoLayer05Btn04, at[5].x - s + (destroy5 ? destroy5->getContentSize().height / 3 : 0),
              at[5].y);
    } else {
        place(UIInfoLayer05Btn03, at[4].x - s - (chat5 ? chat5->getContentSize().width / 2 : 0), at[4].y);
        place(UIInfoLayer05Btn04, at[5].x - s, at[5].y);
    }
    hide({UIInfoLayer05Btn05, UIInfoLayer05Btn06, UIInfoLayer04N2Btn06}, false);
    // These are disabled rather than hidden, so their visibility remains what setShowButton made
    // it.
    enable({UIInfoLayer02Btn01, UIInfoLayer02Btn02, UIInfoLayer03Btn01, UIInfoLayer02Btn04}, false);
}

void UIItemInfoNEWLogic::onClickItemMenuEvent(int action) {
    UIPack* pack = sourcePack();
    if (!m_pView || !pack)
        return;
    GoodsItem* row = nullptr;
    PackageGoods* record = pressedRecord(pack, &row);
    // The cell changed after the popup opened: the player is told and the popup closes, with no
    // action sent for goods that are no longer there.
    if (!record) {
        UIShowMsg(kStaleCellText) << UIShowMsg::SHOWMSG;
        hideUI();
        return;
    }
    // Copied before acting, because the action may alter the record and hideUI lets go of the
    // window it was reached through.
    const int goodsId = record->getId();
    const int count = record->getCount();
    const int cell = record->getIndex();
    const int quality = record->getQuality();
    const int kind = row->f_kind;
    switch (action) {
    case MENU_USE:
        pack->useItem(goodsId, cell);
        // An item stays described until its cell empties; equipment leaves the bag.
        if (kind != kEquipmentKind)
            return;
        break;
    case MENU_DESTROY:
        raise(Events::CE_UI_PACKAGEDESTROY_OPEN, {goodsId, count, cell});
        break;
    case MENU_SPLIT:
        raise(Events::CE_UI_PACKAGESPLIT_OPEN, {goodsId, count, cell});
        break;
    case MENU_RESOLVE:
        // The bag remembers the piece, so that a confirmation box from the
        // server confirms exactly this one.
        pack->setResolvePiece(cell, goodsId);
        ItemPacket::requestItemResolve(cell, goodsId, 0);
        break;
    case MENU_CHAT: {
        Player* player = FightManager::getInstance()->getCurrentPlayer();
        auto* hud = dynamic_cast<UIMain_0316*>(m_pView->getParent());
        UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
        // Chat needs the current player and a UIMain_0316 as the view's parent. If either is
        // absent nothing is linked and the bag stays open, but the popup still closes.
        if (!player || !logic) {
            MyAssert(kSource, __LINE__, "onClickItemMenuEvent", "player && parent",
                     "no player or main screen");
            break;
        }
        logic->selectChatItem(goodsId, player->getID(), cell, player->getHorseId(), quality);
        raise(Events::CE_UI_PACKAGE_CLOSE);
        break;
    }
    case MENU_INLAY:
        raise(Events::CE_UI_PACKAGE_CLOSE);
        break;
    case MENU_CLOSE7:
    case MENU_CLOSE9:
        break;
    default:
        MyAssert(kSource, __LINE__, "onClickItemMenuEvent", "action", "no menu action %d", action);
        break;
    }
    // Reached by every action except the use of non-equipment, the unknown and close-only ones
    // included.
    hideUI();
    // The inlay window opens last, after the bag and the popup have closed, and works from the
    // copied id and cell.
    if (action == MENU_INLAY)
        raise(Events::CE_UI_PACKAGEINLAY_OPEN, {goodsId, cell});
}

const std::vector<UIItemInfoNEWLogic::ButtonRow>& UIItemInfoNEWLogic::buttonTable() {
    using A = ButtonAct;
    // Built on the first call and shared afterwards. Each name in ITEMINFO_BUTTONS has one row,
    // spelled exactly alike because the lookup goes by text; the last column is read only for Menu
    // rows.
    static const std::vector<ButtonRow> rows = {
        {"UIInfoLayer01CloseBtn", A::Close, 0},
        {"UIInfoLayer02CloseBtn", A::Close, 0},
        {"UIInfoLayer03CloseBtn", A::Close, 0},
        {"UIInfoLayer04N1CloseBtn", A::Close, 0},
        {"UIInfoLayer04N2CloseBtn", A::Close, 0},
        {"UIInfoLayer05CloseBtn", A::Close, 0},
        {"UIInfoLayer06CloseBtn", A::Close, 0},
        {"UIInfoLayer04N1Btn01", A::Menu, MENU_USE},
        {"UIInfoLayer04N1Btn05", A::Menu, MENU_USE},
        {"UIInfoLayer04N2Btn01", A::Menu, MENU_USE},
        {"UIInfoLayer05Btn01", A::Menu, MENU_USE},
        {"UIInfoLayer04N1Btn02", A::Menu, MENU_SPLIT},
        {"UIInfoLayer04N1Btn03", A::Menu, MENU_CHAT},
        {"UIInfoLayer04N2Btn03", A::Menu, MENU_CHAT},
        {"UIInfoLayer05Btn03", A::Menu, MENU_CHAT},
        {"UIInfoLayer04N1Btn04", A::Menu, MENU_DESTROY},
        {"UIInfoLayer04N2Btn04", A::Menu, MENU_DESTROY},
        {"UIInfoLayer05Btn04", A::Menu, MENU_DESTROY},
        {"UIInfoLayer04N2Btn02", A::Menu, MENU_INLAY},
        {"UIInfoLayer05Btn02", A::Menu, MENU_INLAY},
        {"UIInfoLayer04N2Btn05", A::Menu, MENU_RESOLVE},
        {"UIInfoLayer05Btn05", A::Menu, MENU_RESOLVE},
        {"UIInfoLayer02Btn01", A::TakeOff, 0},
        {"UIInfoLayer02Btn02", A::PutOn, 0},
        {"UIInfoLayer03Btn01", A::PutOn, 0},
        {"UIInfoLayer02Btn04", A::ForgeFromCharacter, 0},
        {"UIInfoLayer03Btn03", A::ForgeFromCharacter, 0},
        {"UIInfoLayer04N2Btn06", A::ForgeFromBag, 0},
        {"UIInfoLayer05Btn06", A::ForgeFromBag, 0},
        {"UIInfoLayer02Btn03", A::InlayFromCharacter, 0},
        {"UIInfoLayer03Btn02", A::InlayFromCharacter, 0},
    };
    return rows;
}

void UIItemInfoNEWLogic::onButton(const char* name) {
    const auto& rows = buttonTable();
    // Turning the row's name into a std::string makes this compare characters; two char pointers
    // would be compared by address.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [name](const ButtonRow& r) { return std::string(r.name) == name; });
    if (row == rows.end()) {
        engine::checkLine(kSource, name, __LINE__);
        return;
    }
    switch (row->act) {
    case ButtonAct::Close:
        hideUI();
        break;
    case ButtonAct::Menu:
        onClickItemMenuEvent(row->menu);
        break;
    case ButtonAct::TakeOff:
        hideUI();
        raise(Events::CE_UI_UNINSTALL_EQUIP);
        break;
    case ButtonAct::PutOn:
        hideUI();
        raise(Events::CE_UI_INSTALL_EQUIP);
        break;
    case ButtonAct::ForgeFromCharacter:
    case ButtonAct::ForgeFromBag:
        // Closes the window the piece was shown from: the bag for the bag's buttons, the character
        // window for the others.
        raise(row->act == ButtonAct::ForgeFromBag ? Events::CE_UI_PACKAGE_CLOSE : kCloseCharacter);
        // Comes back through onEvent, which resets the buttons and hides the popup;
        // m_nEquipPosition survives that and is sent next.
        raise(kClose);
        raise(kOpenForgeStarUp, {m_nEquipPosition});
        break;
    case ButtonAct::InlayFromCharacter:
        raise(kCloseCharacter);
        raise(kClose);
        // Same payload order as MENU_INLAY in the bag, with the equipment position standing where
        // the cell would be.
        raise(Events::CE_UI_PACKAGEINLAY_OPEN, {m_nEquipGoodsId, m_nEquipPosition});
        break;
    }
}

// Each handler only passes on its own name as text, so what a button does is decided by its table
// row alone.
#define ITEMINFO_LOGIC_DEFINE(Name)                                                                          \
    void UIItemInfoNEWLogic::onClickButtonCallBack_##Name(engine::Ref* /*sender*/,                           \
                                                          engine::ControlEvent /*event*/) {                  \
        onButton(#Name);                                                                                     \
    }
// Defines the handlers from the same list that declares them in the class, so a name added there
// also needs a row in buttonTable.
ITEMINFO_BUTTONS(ITEMINFO_LOGIC_DEFINE)
#undef ITEMINFO_LOGIC_DEFINE
