/*
 * Runs the character window: it builds and binds the pages, switches between them and drives the
 * equipment face with its paged bag list. setUI has to bind a view before begin can fill the lists
 * and open page 0; from then on tabs and events go through showView, which hides the current page
 * before it shows the next. Bag and worn goods come from the shared goods store and are drawn
 * through cell arrays and slot maps keyed by equip point. Missing equipment attributes are
 * requested, and the reply re-enters the same look-up. Closing takes the nodes down first and then
 * clears the plain pointers to them.
 */
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

#include <cstdio>

#include "Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotShoujiPacket.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CCRollView.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/StaticVariable.h"
#include "data/item/ItemPacket.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute01.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute06.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute07.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute08.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"
#include "manager/ui/uimain/attribute/UIPlayerSpaceName.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerAttributeLeft.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult.h"
#include "manager/ui/uimain/realm/UIRealm.h"

using namespace charwin;

namespace {

constexpr const char* kPage0Layout = "20130603/Files/Attribute/UIPlayerAttribute01.ccbi";
constexpr const char* kPage2Layout = "20130603/Files/Attribute/UIPlayerAttribute06.ccbi";
constexpr const char* kMarkerFrame = "ui_item_chosen.png";
constexpr const char* kBindFrame = "bangding.png";

constexpr int kItemTip = 199;
constexpr int kItemTipClose = 194;
constexpr int kAchievementOpen = 329;
constexpr int kEquipLookUp = 50102;
constexpr int kEquipLookError = 50132;
constexpr int kWornGoods = 1;
constexpr int kBagGoods = 2;
constexpr int kEquipmentKind = 2;
// The own piece worn at 15 is asked for as 16.
constexpr int kJadePoint = 15;
constexpr int kAskedJadePoint = 16;
constexpr int kLastWornPoint = 70;
constexpr int kMoveToBody = 1;
constexpr int kMoveToBag = 2;
constexpr int kFacingDown = 4;
constexpr int kRealmClosedText = 100295;
constexpr int kWingClosedText = 100296;
constexpr int kCimeliaClosedText = 100324;

// The fire sprites of the equipment face: tag, place, mirrored, scale and
// frame delay.
struct FireRow {
    int tag;
    float x, y;
    bool mirrored;
    float scale;
    float delay;
};
// The delays differ slightly so the fires do not run in step: 12 frames take 0.96 s at 0.08 and
// 0.936 s at 0.078. The tags must stay distinct, since reFire finds the sprites by them.
constexpr FireRow kFires[] = {
    {1230, 128, 244, false, 1.0f, 0.08f},
    {1231, 180, 268, true, 0.6f, 0.079f},
    {1232, 305, 265, false, 0.6f, 0.081f},
    {1233, 356, 240, true, 1.0f, 0.078f},
};
constexpr int kFireFrames = 12;

// The worn slots: equip point and the page's button and icon.
struct SlotRow {
    int point;
    engine::RefPtr<CCSpriteButton> UIPlayerAttribute01::*button;
    engine::RefPtr<engine::Sprite> UIPlayerAttribute01::*icon;
};
// Expands PA01_SLOTS into one row for each slot, pairing m_pName with m_pName_tx. The same list
// generates the press handlers further down, so buttons, icons and handlers share one set of equip
// points.
const std::vector<SlotRow>& slotTable() {
#define ROW(Name, Point) {Point, &UIPlayerAttribute01::m_p##Name, &UIPlayerAttribute01::m_p##Name##_tx},
    static const std::vector<SlotRow> rows = {PA01_SLOTS(ROW)};
#undef ROW
    return rows;
}

// The bag list's cells: button and icon.
struct CellRow {
    engine::RefPtr<CCSpriteButton> UIPlayerAttribute01::*button;
    engine::RefPtr<engine::Sprite> UIPlayerAttribute01::*icon;
};
// The row order is the cell number that the generated press handlers pass on. If kPageSize grows
// without new rows here, the missing ones are null member pointers, which bindEquipment would then
// apply to the page.
const CellRow kCells[UIPlayerAttributeLogic::kPageSize] = {
    {&UIPlayerAttribute01::m_pUIPA02_01Itemicon01Btn, &UIPlayerAttribute01::m_pUIPA02_01Itemicon01},
    {&UIPlayerAttribute01::m_pUIPA02_01Itemicon02Btn, &UIPlayerAttribute01::m_pUIPA02_01Itemicon02},
    {&UIPlayerAttribute01::m_pUIPA02_01Itemicon03Btn, &UIPlayerAttribute01::m_pUIPA02_01Itemicon03},
    {&UIPlayerAttribute01::m_pUIPA02_01Itemicon04Btn, &UIPlayerAttribute01::m_pUIPA02_01Itemicon04},
    {&UIPlayerAttribute01::m_pUIPA02_01Itemicon05Btn, &UIPlayerAttribute01::m_pUIPA02_01Itemicon05},
};

GoodsData* store() {
    return DataManager::getInstance()->getGoodsData();
}

// Null when there is no goods store, so callers have to check before walking the entries.
engine::IntDictionary* goodsOf(int type) {
    GoodsData* goods = store();
    return goods ? goods->getGoods(static_cast<GoodsType>(type)) : nullptr;
}

// The goods model's kind and equip point; false when the model is unknown.
bool modelOf(int goodsId, int& kind, int& point) {
    // The row is a scratch object that the query fills. The two outputs are written only on
    // success, which is why callers set them to 0 beforehand.
    engine::RefPtr<GoodsItem> row(GoodsItem::createGoods());
    DBManager* db = DBManager::getInstance();
    if (!row || !db || !db->queryGood(goodsId, row.get()))
        return false;
    kind = row->f_kind;
    point = row->f_position;
    return true;
}

// An unknown model gives 0, the same value that m_nSlotFilter uses for no filter.
int equipPointOf(int goodsId) {
    int kind = 0;
    int point = 0;
    return modelOf(goodsId, kind, point) ? point : 0;
}

BaseGoods* wornAt(int point) {
    GoodsData* goods = store();
    return goods ? goods->getEquipPoint(static_cast<ITEM_EQUIPPOINT>(point)) : nullptr;
}

// A quality frame at the node's place in its parent (z 2) and a hidden bind
// mark over the frame (z 3).
void makeFrameAndMark(engine::Node* button, bool scaleMark, engine::RefPtr<EffectEquipColor>& frame,
                      engine::RefPtr<engine::Sprite>& mark) {
    // Both references are emptied first, so that an early return leaves nothing from an earlier
    // window behind.
    frame.reset();
    mark.reset();
    if (!button || !button->getParent())
        return;
    frame.reset(EffectEquipColor::createEffectEquipColor());
    if (!frame)
        return;
    // The frame becomes a sibling of the button and not its child, so the button's position can be
    // copied as it is.
    button->getParent()->addChild(frame.get(), 2);
    frame->setPosition(button->getPosition());
    mark.reset(frameSprite(kBindFrame));
    if (!mark)
        return;
    if (scaleMark)
        Utils::setUINodeScaleToLow(mark.get());
    frame->getParent()->addChild(mark.get(), 3);
    mark->setPosition(frame->getPosition());
    // refreshPlayerEquipment and showEquipPage show the mark later, for goods whose binding is not
    // 0.
    mark->setVisible(false);
}

} // namespace

// ---- The frame ----

const std::vector<UIPlayerAttributeLogic::EventRow>& UIPlayerAttributeLogic::eventTable() {
    using L = UIPlayerAttributeLogic;
    // init registers onEvent for each row and onEvent finds the handler by the event id, so a new
    // event needs just a row and a method.
    static const std::vector<EventRow> rows = {
        {208, "the first game-scene entry: the demon pot collect request", &L::onFirstSceneEntry, nullptr},
        {267, "open on the treasure page", &L::onOpenOnCimelia, nullptr},
        {268, "close", &L::onClose, nullptr},
        {269, "the guide: activate the first treasure", &L::onCimeliaActivate, nullptr},
        {270, "the guide: send the first treasure to fight", &L::onCimeliaFight, nullptr},
        {271, "call the first treasure back", &L::onCimeliaRecall, nullptr},
        {281, "open on the realm page", &L::onOpenRealm, nullptr},
        {283, "wear the selected bag equipment", &L::onInstall, nullptr},
        {282, "take off the selected worn equipment", &L::onUninstall, nullptr},
        {331, "the soul points changed: the demon pot page", &L::onPotRefresh, nullptr},
        {348, "the title change reply", &L::onTitleChanged, nullptr},
        {352, "the soul progress changed: the demon pot gauges", &L::onPotProgress, nullptr},
        {350, "the summons reply: the result window", &L::onSummonResult, nullptr},
        {351, "the one-key reply: the HUD's result list", &L::onOneKeyResult, nullptr},
        {266, "the realm item count reply", &L::onGoodsCounts, nullptr},
        {468, "the wing's stage: the wing page", &L::onWingShown, nullptr},
        {469, "open on the wing page", &L::onOpenOnWing, nullptr},
        {470, "a browsed wing stage: the wing page", &L::onWingBrowsed, nullptr},
        {13, "a bag count changed: the realm item or the wing material", &L::onItemCountChanged, nullptr},
    };
    return rows;
}

// The reference made by new goes to the caller on success. When init fails it is released here and
// the caller gets null.
engine::Ref* UIPlayerAttributeLogic::createLogic() {
    auto* logic = new UIPlayerAttributeLogic();
    if (!logic->init()) {
        logic->release();
        return nullptr;
    }
    return logic;
}

UIPlayerAttributeLogic::UIPlayerAttributeLogic() = default;

// A window holds its logic, so none is left when the logic goes; a wing
// retry may still be scheduled.
UIPlayerAttributeLogic::~UIPlayerAttributeLogic() {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        static_cast<engine::SelSchedule>(&UIPlayerAttributeLogic::intervalAction), this);
}

// Registers one handler for the whole table and makes the selection marker, which lives as long as
// the logic and moves from button to button. A marker that could not be made does not fail init:
// the methods that use it test for null.
bool UIPlayerAttributeLogic::init() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEvent);
    for (const EventRow& row : eventTable())
        Events::EventInterface::PushCallbackEvent(row.event, this, handler);
    m_pMarker.reset(frameSprite(kMarkerFrame));
    return true;
}

// Walks the whole table without stopping at the first match and skips rows without an action. The
// answer is 1 whether or not a row matched.
int UIPlayerAttributeLogic::onEvent(Events::EventInfo& info) {
    for (const EventRow& row : eventTable())
        if (row.event == info.eventID && row.action)
            (this->*row.action)(info);
    return 1;
}

void UIPlayerAttributeLogic::onFirstSceneEntry(Events::EventInfo&) {
    // A return to a game scene raises the count above 1, so the request goes out for the first
    // entry alone.
    if (StaticVariable::s_uEnterSceneCount != 1)
        return;
    Packets::CGRefiningMonsterpotShoujiPacket packet;
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::onOpenOnCimelia(Events::EventInfo&) {
    hideOrShowAttribute(true);
    // begin has to run before the tab handler, because it ends on the equipment page and would
    // otherwise replace the treasure page. If the treasure system is still closed, the handler
    // shows its notice and the equipment page stays.
    begin();
    onClickButtonCallBack_UIAttribute_lianti_fb(
        m_pLeftContainer ? m_pLeftContainer->m_pUIAttribute_lianti_fb.get() : nullptr,
        engine::kControlEventTouchUpInside);
}

void UIPlayerAttributeLogic::onClose(Events::EventInfo&) {
    onClickButtonCallBack_UIAttribute_close(nullptr, engine::kControlEventTouchUpInside);
}

void UIPlayerAttributeLogic::onOpenRealm(Events::EventInfo&) {
    openRealm();
}

void UIPlayerAttributeLogic::onUninstall(Events::EventInfo&) {
    uninstallEquip();
}

void UIPlayerAttributeLogic::onInstall(Events::EventInfo&) {
    installEquip();
}

void UIPlayerAttributeLogic::onTitleChanged(Events::EventInfo& info) {
    // The reply comes for every player in view; only the own change moves
    // the chooser.
    if (!m_pUIPlayerSpaceName || !info.executeParam)
        return;
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    if (!own || info.executeParam->nParam1[0] != own->m_nPlayerID)
        return;
    changeSpaceName(m_nChosenSpaceName);
}

void UIPlayerAttributeLogic::onOpenOnWing(Events::EventInfo&) {
    hideOrShowAttribute(true);
    onClickButtonCallBack_UIAttribute_lianti_xhsy(
        m_pLeftContainer ? m_pLeftContainer->m_pUIAttribute_lianti_xhsy.get() : nullptr,
        engine::kControlEventTouchUpInside);
}

// Binds a new view and its pages in a fixed order: the equipment binding and the fires need page 0
// loaded. A layout that gives no node of the expected type leaves its pointer null, and the steps
// for that page are skipped. With a null view just the pointer is stored.
void UIPlayerAttributeLogic::setUI(UIPlayerAttribute* view) {
    // 1. The view.
    m_pUIPlayerAttribute = view;
    if (!view)
        return;
    setShown(view->m_puparrow.get(), false);
    setShown(view->m_pDownarrow.get(), false);

    // 2. Page 0, above the window.
    m_vecShown.clear();
    m_vecAll.clear();
    m_pUIPlayerAttribute01 =
        dynamic_cast<UIPlayerAttribute01*>(CCBLoader::GetMe()->GetNode(kPage0Layout, this));
    if (m_pUIPlayerAttribute01) {
        // Page 0 goes through the UI manager and not under the view as page 2 does, so
        // hideOrShowAttribute must also take it out with removeUI.
        UIManager::getInstance()->addUI(view, m_pUIPlayerAttribute01.get());
        m_pUIPlayerAttribute01->setLogic(this);
    }

    // 3. The divine-power digits.
    bindShenTongDigits();

    // 4. Page 2, hidden.
    m_pUIPlayerAttribute06 =
        dynamic_cast<UIPlayerAttribute06*>(CCBLoader::GetMe()->GetNode(kPage2Layout, this));
    if (m_pUIPlayerAttribute06) {
        view->addChild(m_pUIPlayerAttribute06);
        m_pUIPlayerAttribute06->setLogic(this);
        m_pUIPlayerAttribute06->setVisible(false);
    }

    // 5. The equipment slots and frames.
    bindEquipment();
    if (m_pUIPlayerAttribute01) {
        setShown(m_pUIPlayerAttribute01->m_pUIAttributeMiddle_5.get(), false);
        setShown(m_pUIPlayerAttribute01->m_pUIAttributeMiddle_6.get(), false);
    }

    // 6. The left strip, top-aligned and fixed.
    m_vecLeftStrips.clear();
    m_nLeftIndex = 0;
    m_pLeftContainer = nullptr;
    if (CustomScrollView* strip = view->m_pUIScrollPlayerAttributeLeft.get()) {
        m_pLeftContainer = dynamic_cast<UIScrollPlayerAttributeLeft*>(strip->getContainer());
        if (m_pLeftContainer) {
            m_pLeftContainer->setLogic(this);
            // Lines up the top edges: for a view 300 high and a container 500 high, y is 300 - 500
            // = -200, so the surplus hangs out below.
            m_pLeftContainer->setPosition(
                engine::Point(0, strip->getViewSize().height - m_pLeftContainer->getContentSize().height));
        }
        strip->setHideEvent(true);
        strip->setMoveState(false);
        m_vecLeftStrips.push_back(strip);
        strip->setVisible(false);
        // Scale 0 goes together with the hidden strip; showLeftButton sets both back when it shows
        // one.
        if (engine::Node* container = strip->getContainer())
            container->setScale(0);
    }

    // 7. The page titles, hidden.
    m_vecTitles.clear();
    // The titles are kept in the order of the pages, because showView uses the page number as the
    // index into this list.
    for (const auto& title : view->m_pPlayerAttributeName) {
        m_vecTitles.push_back(title.get());
        setShown(title.get(), false);
    }

    // 8. The fires of the equipment face.
    if (m_pUIPlayerAttribute01 && m_pUIPlayerAttribute01->m_pPlayerAttributeEquipLayer) {
        for (const FireRow& fire : kFires) {
            // The sprites start without a picture. reFire later finds them by tag and gives them
            // their animation.
            engine::Sprite* sprite = engine::Sprite::create();
            sprite->setPosition(engine::Point(fire.x, fire.y));
            sprite->setFlipX(fire.mirrored);
            sprite->setScale(fire.scale);
            m_pUIPlayerAttribute01->m_pPlayerAttributeEquipLayer->addChild(sprite, 0, fire.tag);
        }
    }

    // 9. The realm panel, hidden.
    bindRealm(view);
    // 10 and 11. Pages 3 and 4, hidden.
    bindCimelia(view);
    bindWing(view);
}

// Clears the plain pointers into a window that is going away, so that later events find null and
// return. A view that is not the bound one is ignored, so an old window cannot clear the pointers
// of its successor.
void UIPlayerAttributeLogic::forgetWindow(UIPlayerAttribute* view) {
    if (view != m_pUIPlayerAttribute)
        return;
    // Page 0 may hold the last reference to this logic.
    engine::RefPtr<UIPlayerAttributeLogic> self(this);
    m_pUIPlayerAttribute = nullptr;
    m_pUIPlayerAttribute01 = nullptr;
    m_pUIPlayerAttribute06 = nullptr;
    m_pUIRealm = nullptr;
    m_pUIPlayerAttribute07 = nullptr;
    m_pUIPlayerAttribute08 = nullptr;
    m_pWingLuckTime = nullptr;
    m_pWing = nullptr;
    // The wing's repeat state and its scheduled retry are dropped here as well, since
    // intervalAction would otherwise still run after the wing page is gone.
    m_bWingRepeat = false;
    m_nWingRetry = 0;
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        static_cast<engine::SelSchedule>(&UIPlayerAttributeLogic::intervalAction), this);
    m_pLeftContainer = nullptr;
    m_vecLeftStrips.clear();
    m_vecTitles.clear();
    m_pSelectedLeftButton = nullptr;
    // The figures were children of the window's pages. Null makes the next refreshPlayerEquipment
    // create a new one for the new window.
    m_pEquipFigure = m_pPropertyFigure = m_pRealmFigure = nullptr;
    m_vecShenTongDigits.clear();
    m_vecRealmBars.clear();
}

// Fills the lists and opens the equipment page; it needs the view bound by setUI and does nothing
// without one. Callers who want another page must choose it afterwards.
void UIPlayerAttributeLogic::begin() {
    if (!m_pUIPlayerAttribute)
        return;
    // 1. The bag lists, then the divine power.
    refurbishEquipData();
    sendShenTong();
    // 2. Page 0.
    showView(VIEW_EQUIP);
    if (!guideOff() && m_pLeftContainer)
        UIGuideLogic::getInstance()->setArrowsPositionToXIUWEIJINGJIEButton(
            m_pLeftContainer->m_pUIAttribute_lianti_2.get());
    // 3. The first strip.
    showLeftButton(0);
}

// Shows one strip and hides the previous, wrapping at both ends: with three strips, -1 leads to 2
// and 3 leads to 0. setUI adds a single strip, so both arrows come back to index 0. Index 0 also
// opens the equipment page.
void UIPlayerAttributeLogic::showLeftButton(int index) {
    // Clearing the selection first gives the old tab button its enabled state back before the
    // strip changes.
    setLeftSelectedButton(nullptr);
    if (m_vecLeftStrips.empty())
        return;
    const int last = static_cast<int>(m_vecLeftStrips.size()) - 1;
    if (index < 0)
        index = last;
    else if (index > last)
        index = 0;
    // The old index is checked against the current list, which may have been filled anew since it
    // was stored.
    if (m_nLeftIndex >= 0 && m_nLeftIndex <= last) {
        CustomScrollView* shown = m_vecLeftStrips[m_nLeftIndex];
        shown->setVisible(false);
        if (shown->getContainer())
            shown->getContainer()->setScale(0);
    }
    m_nLeftIndex = index;
    CustomScrollView* strip = m_vecLeftStrips[index];
    strip->setVisible(true);
    if (strip->getContainer())
        strip->getContainer()->setScale(1);
    if (index == 0)
        showView(VIEW_EQUIP);
}

// The selected tab is the disabled one, so it cannot be pressed twice. Choosing the same button
// again enables and then disables it, which leaves it selected; null only clears the selection.
void UIPlayerAttributeLogic::setLeftSelectedButton(CCSpriteButton* button) {
    if (m_pSelectedLeftButton)
        m_pSelectedLeftButton->setEnabled(true);
    m_pSelectedLeftButton = button;
    if (button)
        button->setEnabled(false);
}

// Changes the page by hiding the current one, with its title, and showing the next. Asking for the
// page already shown runs both halves too, which refreshes it and resets what hiding resets, such
// as the slot filter.
void UIPlayerAttributeLogic::showView(int page) {
    if (!m_pUIPlayerAttribute)
        return;
    switch (m_nCurrentView) {
    case VIEW_EQUIP:
        hideEquipAndeBase();
        break;
    case VIEW_REALM:
        hideRealm();
        break;
    case VIEW_DEMONPOT:
        hideLianYaohu();
        break;
    case VIEW_CIMELIA:
        hideCimelia();
        break;
    case VIEW_WING:
        hideWing();
        break;
    }
    // The page number is checked against the title list because it may lie outside it, for
    // instance when no titles are bound.
    if (m_nCurrentView >= 0 && m_nCurrentView < static_cast<int>(m_vecTitles.size()))
        setShown(m_vecTitles[m_nCurrentView], false);
    m_nCurrentView = page;
    if (page >= 0 && page < static_cast<int>(m_vecTitles.size()))
        setShown(m_vecTitles[page], true);
    switch (page) {
    case VIEW_EQUIP:
        showEquipAndeBase();
        break;
    case VIEW_REALM:
        showRealm();
        break;
    case VIEW_DEMONPOT:
        showLianYaohu();
        break;
    case VIEW_CIMELIA:
        showCimelia();
        break;
    case VIEW_WING:
        showWing();
        break;
    }
}

void UIPlayerAttributeLogic::openRealm() {
    hideOrShowAttribute(true);
    begin();
    // begin has just selected the equipment tab, so the realm tab and its page are set after it.
    setLeftSelectedButton(m_pLeftContainer ? m_pLeftContainer->m_pUIAttribute_lianti_2.get() : nullptr);
    showView(VIEW_REALM);
}

// Showing merely makes the view visible. Hiding is a full teardown: effects, pages, the HUD's
// pointer and this logic's pointers go, and another opening needs a new view through setUI.
void UIPlayerAttributeLogic::hideOrShowAttribute(bool show) {
    UIPlayerAttribute* view = m_pUIPlayerAttribute;
    if (!view)
        return;
    view->setIsClickAndVisible(show, true);
    if (show)
        return;
    // Page 2 goes with its effects.
    closeAllAniAndParti();
    if (m_pUIPlayerAttribute06) {
        // Called while the page pointer is still set, so that the handler can reach its nodes. It
        // also closes the result window, which hangs on the HUD and would not go with the page,
        // and clears the busy and one-key flags.
        onClickButtonCallBack_UIZhaohunYJLYStopBtn(nullptr, engine::kControlEventTouchUpInside);
        m_pUIPlayerAttribute06->setVisible(false);
        m_pUIPlayerAttribute06->removeFromParent();
        m_pUIPlayerAttribute06 = nullptr;
    }
    if (UIPlayerAttribute01* page0 = m_pUIPlayerAttribute01.get()) {
        page0->setVisible(false);
        setShown(page0->m_pPlayerAttributeContentLayer.get(), false);
        setShown(page0->m_pPlayerAttributeEquipLayer.get(), false);
        setShown(page0->m_pPlayerAttributePopup.get(), false);
    }
    setShown(m_pUIRealm, false);
    setShown(m_pUIPlayerAttribute07, false);
    // Held until the HUD forgot the window, which may be the last holder.
    engine::RefPtr<UIPlayerAttribute> keep(view);
    // Page 0 also leaves the UI stack that put it over the window.
    UIManager::getInstance()->removeUI(m_pUIPlayerAttribute01.get(), true);
    // The casts to Node give the list one element type, as the three pages have different classes.
    // Null entries are skipped.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_pUIRealm), static_cast<engine::Node*>(m_pUIPlayerAttribute07),
          static_cast<engine::Node*>(m_pUIPlayerAttribute08)})
        if (node)
            node->removeFromParent();
    view->removeFromParent();
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            logic->initAttributeUi_NULL();
    // The pointers are cleared after the nodes have been removed, because the steps above still
    // need them to find the pages.
    forgetWindow(view);
    // The window holds its logic, so this gives that reference up even if something else keeps the
    // window longer.
    keep->setLogic(nullptr);
    raise(kItemTipClose);
}

// Takes down page 2 and closes the item tip, while the view and the remaining pages stay bound.
void UIPlayerAttributeLogic::closeUI() {
    closeAllAniAndParti();
    if (m_pUIPlayerAttribute06) {
        m_pUIPlayerAttribute06->setVisible(false);
        m_pUIPlayerAttribute06->removeFromParent();
        m_pUIPlayerAttribute06 = nullptr;
    }
    raise(kItemTipClose);
}

// Works on the equipment face alone and skips a hidden one, since showEquipAndeBase reads the
// goods again when the page opens.
void UIPlayerAttributeLogic::refreshUI() {
    if (!m_pUIPlayerAttribute01 || !m_pUIPlayerAttribute01->isVisible())
        return;
    refreshEquipDataAndUI();
    refreshPlayerEquipment();
    refreshPlayerProperty();
}

void UIPlayerAttributeLogic::refreshWithNet() {
    if (!m_pUIPlayerAttribute)
        return;
    refreshUI();
    if (!guideOff())
        UIGuideLogic::getInstance()->setArrowsPositionToPlayerInfoCloseButton(
            m_pUIPlayerAttribute->m_pUIAttribute_close.get());
}

void UIPlayerAttributeLogic::showAttribute() {
    if (!m_pUIPlayerAttribute01)
        return;
    m_pUIPlayerAttribute01->setVisible(true);
    setShown(m_pUIRealm, false);
    refreshPlayerEquipment();
    refreshPlayerProperty();
}

void UIPlayerAttributeLogic::showUIPlayerAttribute() {
    if (!m_pUIPlayerAttribute)
        return;
    if (!m_pUIPlayerAttribute->isVisible())
        m_pUIPlayerAttribute->setIsClickAndVisible(true, true);
    if (!guideOff())
        UIGuideLogic::getInstance()->setTask902_5();
}

// ---- The frame's buttons and tabs ----

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_close(engine::Ref*, engine::ControlEvent) {
    hideOrShowAttribute(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_RealmCloseBtn(engine::Ref*, engine::ControlEvent) {
    hideOrShowAttribute(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_leftarrow(engine::Ref*, engine::ControlEvent) {
    showLeftButton(m_nLeftIndex - 1);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_rightarrow(engine::Ref*, engine::ControlEvent) {
    showLeftButton(m_nLeftIndex + 1);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_1(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
    showView(VIEW_EQUIP);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_2(engine::Ref*, engine::ControlEvent) {
    // The check comes before the selection, so a refused press leaves the old tab and page as they
    // were.
    if (!DataManager::getInstance()->realmOpened) {
        showClosedSystem(kRealmClosedText);
        return;
    }
    setLeftSelectedButton(m_pLeftContainer ? m_pLeftContainer->m_pUIAttribute_lianti_2.get() : nullptr);
    showView(VIEW_REALM);
    if (!guideOff())
        UIGuideLogic::getInstance()->setArrowsPositionToXIUWEIJINGJIETISHENGButton(
            m_pUIRealm ? m_pUIRealm->m_pRealmPopupBtn4.get() : nullptr);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_4(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    // Moves the selection to this tab but leaves the shown page unchanged.
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_5(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    Events::EventInterface::ExecuteCallbackEvent(kAchievementOpen, &param);
    // Hiding comes last, after the event has been raised, because the teardown may release the
    // last reference to this logic.
    hideOrShowAttribute(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_6(engine::Ref*, engine::ControlEvent) {
    selectLianYaohu();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_fb(engine::Ref* sender,
                                                                         engine::ControlEvent) {
    if (!DataManager::getInstance()->faBaoOpened) {
        showClosedSystem(kCimeliaClosedText);
        return;
    }
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
    showView(VIEW_CIMELIA);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_xhsy(engine::Ref* sender,
                                                                           engine::ControlEvent) {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    // No wing, or no current player at all, counts as closed: the page needs a wing id of at least
    // 1.
    if (!own || own->getWingId() < 1) {
        showClosedSystem(kWingClosedText);
        return;
    }
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
    showView(VIEW_WING);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_shenqi_1(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_shenqi_2(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    setLeftSelectedButton(dynamic_cast<CCSpriteButton*>(sender));
}

// ---- Page 0: the equipment face ----

void UIPlayerAttributeLogic::bindEquipment() {
    // The maps and arrays hold references to the nodes of the last window. They are emptied before
    // page 0 is tested, so a missing page leaves them empty and not pointing at old nodes.
    m_mapSlotButtons.clear();
    m_mapSlotIcons.clear();
    m_mapSlotFrames.clear();
    m_mapSlotBinds.clear();
    for (int cell = 0; cell < kPageSize; ++cell) {
        m_arrCellIcons[cell].reset();
        m_arrCellFrames[cell].reset();
        m_arrCellBinds[cell].reset();
    }
    UIPlayerAttribute01* page = m_pUIPlayerAttribute01.get();
    if (!page)
        return;
    // 1. The bag cells.
    for (int cell = 0; cell < kPageSize; ++cell) {
        m_arrCellIcons[cell] = (page->*kCells[cell].icon).get();
        makeFrameAndMark((page->*kCells[cell].button).get(), false, m_arrCellFrames[cell],
                         m_arrCellBinds[cell]);
    }
    // The paging buttons are raised to depth 3, because the quality frames just added at depth 2
    // would otherwise be drawn over those in the same parent.
    for (CCSpriteButton* paging :
         {page->m_pUIPlayerAttribute02_01Btn01.get(), page->m_pUIPlayerAttribute02_01Btn02.get()})
        if (paging && paging->getParent())
            paging->getParent()->reorderChild(paging, 3);
    // 2. The worn slots.
    for (const SlotRow& slot : slotTable()) {
        CCSpriteButton* button = (page->*slot.button).get();
        // An entry is made even for a slot whose button is missing. The keys therefore list the
        // known equip points, which refreshPlayerEquipment relies on when it checks a worn piece.
        m_mapSlotButtons[slot.point] = button;
        m_mapSlotIcons[slot.point] = (page->*slot.icon).get();
        makeFrameAndMark(button, true, m_mapSlotFrames[slot.point], m_mapSlotBinds[slot.point]);
    }
}

// Gives each fire sprite its endless animation from the frames effect_fire_00.png to
// effect_fire_11.png. A missing frame is logged and left out, which makes the loop shorter.
void UIPlayerAttributeLogic::reFire() {
    if (!m_pUIPlayerAttribute01 || !m_pUIPlayerAttribute01->m_pPlayerAttributeEquipLayer)
        return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const FireRow& fire : kFires) {
        engine::Node* sprite = m_pUIPlayerAttribute01->m_pPlayerAttributeEquipLayer->getChildByTag(fire.tag);
        if (!sprite)
            continue;
        engine::Animation* animation = engine::Animation::create();
        for (int i = 0; i < kFireFrames; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "effect_fire_%02d.png", i);
            if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
                animation->addSpriteFrame(frame);
            else
                engine::log("have a kong huoyan ");
        }
        // With no frame found at all the sprite is left as it is, since there would be nothing to
        // animate.
        if (animation->getFrameCount() == 0)
            continue;
        animation->setDelayPerUnit(fire.delay);
        // Stops the loop of an earlier call, as a second one would otherwise run beside it on the
        // same sprite.
        sprite->stopAllActions();
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
}

void UIPlayerAttributeLogic::showEquipAndeBase() {
    takeMarkerOut();
    if (!m_pUIPlayerAttribute01)
        return;
    setLeftSelectedButton(m_pLeftContainer ? m_pLeftContainer->m_pUIAttribute_lianti_1.get() : nullptr);
    m_pUIPlayerAttribute01->setVisible(true);
    // Goes back to the first bag page before the refresh at the end, because refreshEquipDataAndUI
    // keeps the current page as long as it has goods.
    showEquipPage(0);
    setShown(m_pUIPlayerAttribute01->m_pPlayerAttributeEquipLayer.get(), true);
    setShown(m_pUIPlayerAttribute01->m_pPlayerAttributeContentLayer.get(), false);
    refreshPlayerEquipment();
    setShown(m_pUIPlayerAttribute01->m_pPlayerAttributePopup.get(), false);
    refreshEquipDataAndUI();
}

void UIPlayerAttributeLogic::hideEquipAndeBase() {
    // Forgets the chosen slot, so that the bag list holds the equipment of every slot when the
    // page opens again.
    m_nSlotFilter = 0;
    setShown(m_pUIPlayerAttribute01.get(), false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributeRightBtn1(engine::Ref*,
                                                                            engine::ControlEvent) {
    if (!m_pUIPlayerAttribute01)
        return;
    setShown(m_pUIPlayerAttribute01->m_pPlayerAttributeContentLayer.get(), false);
    setShown(m_pUIPlayerAttribute01->m_pPlayerAttributeEquipLayer.get(), true);
    showEquipPage(0);
    refreshPlayerEquipment();
}

// Empties each slot first and then fills those with a worn piece, so a piece that has been taken
// off disappears without being tracked. If there are no worn goods to read, the slots stay empty.
void UIPlayerAttributeLogic::refreshPlayerEquipment() {
    UIPlayerAttribute01* page = m_pUIPlayerAttribute01.get();
    if (!page)
        return;
    // 1. Every slot empty-framed and unbound.
    for (auto& [point, frame] : m_mapSlotFrames)
        if (frame)
            frame->setEquipColor(EQUIP_COLOR_WHITE);
    for (auto& [point, mark] : m_mapSlotBinds)
        setShown(mark.get(), false);
    // 2. The figure, made once per window.
    engine::Node* stage = page->m_pUIAttributeMiddle_renwu.get();
    // The figure stays on the stage between refreshes. Its look is set anew below each time, so
    // changed equipment shows without a second figure.
    if (!m_pEquipFigure && stage) {
        m_pEquipFigure = MyPlayer::createPlayer();
        if (m_pEquipFigure) {
            stage->addChild(m_pEquipFigure, 1, kFigureTag);
            if (stage->getParent())
                stage->getParent()->reorderChild(stage, 999);
            const engine::Size size = m_pEquipFigure->getContentSize();
            // The offsets follow the figure's own size: one 100 wide and 150 high is placed at
            // (-7, -120), then scaled by 1.6.
            m_pEquipFigure->setPosition(engine::Point(-size.width * 0.07f, 30 - size.height));
            Utils::setNodeScale(m_pEquipFigure, 1.6f);
        }
    }
    // 3. The own player's look.
    if (m_pEquipFigure) {
        DataManager* state = DataManager::getInstance();
        m_pEquipFigure->initPlayer(state->m_pNetPlayerData.get(), state->getPlayerBaseAttribute());
        m_pEquipFigure->setDirection(kFacingDown);
        m_pEquipFigure->setStand();
        m_pEquipFigure->hiddenInformation(false);
        m_pEquipFigure->setSignVisible(false);
    }
    // 4. Empty icons.
    for (auto& [point, icon] : m_mapSlotIcons)
        if (icon)
            icon->setTexture(nullptr);
    // 5. The worn goods.
    engine::IntDictionary* worn = goodsOf(kWornGoods);
    if (!worn)
        return;
    for (const auto& entry : worn->entries()) {
        auto* goods = dynamic_cast<BaseGoods*>(entry.second);
        if (!goods)
            continue;
        const int point = goods->getIndex();
        // The test with count comes before the map is read with brackets, which would add an empty
        // entry for a point that the page has no slot for.
        if (m_mapSlotIcons.count(point) == 0)
            continue;
        setBigIcon(m_mapSlotIcons[point].get(), goods->getId());
        if (EffectEquipColor* frame = m_mapSlotFrames[point].get())
            frame->setEquipColor(goods->getQuality());
        setShown(m_mapSlotBinds[point].get(), goods->getBinding() != 0);
    }
}

// Reads the bag into two lists: m_vecAll keeps all equipment and m_vecShown what the cells
// display. Goods of another kind or with an unknown model are left out.
void UIPlayerAttributeLogic::refurbishEquipData() {
    m_vecShown.clear();
    m_vecAll.clear();
    if (engine::IntDictionary* bag = goodsOf(kBagGoods)) {
        for (const auto& entry : bag->entries()) {
            auto* goods = dynamic_cast<PackageGoods*>(entry.second);
            int kind = 0;
            int point = 0;
            if (!goods || !modelOf(goods->getId(), kind, point) || kind != kEquipmentKind)
                continue;
            m_vecShown.emplace_back(goods);
            m_vecAll.emplace_back(goods);
        }
    }
    // A chosen slot outlives the refill, so its filter is applied again; this also returns the
    // list to page 0.
    if (m_nSlotFilter != 0)
        refurbishEquipDataCache(m_nSlotFilter);
}

// Filters from m_vecAll and not from the list on display, so going from one slot to another does
// not search a list already narrowed to the first.
void UIPlayerAttributeLogic::refurbishEquipDataCache(int point) {
    m_nSlotFilter = point;
    m_vecShown.clear();
    for (const auto& goods : m_vecAll)
        if (equipPointOf(goods->getId()) == point)
            m_vecShown.push_back(goods);
    showEquipPage(0);
}

void UIPlayerAttributeLogic::refreshEquipDataAndUI() {
    refurbishEquipData();
    // Keeps the page while it still has goods. On page 2 with 11 goods, 2 * 5 = 10 is below 11 and
    // the page stays; when one leaves, 10 is not below 10 and the list returns to page 0.
    const int page = m_nBagPage * kPageSize < static_cast<int>(m_vecShown.size()) ? m_nBagPage : 0;
    showEquipPage(page);
}

// Turns a cell of the current page into a list index: cell 3 on page 2 is 3 + 2 * 5 = 13. A
// negative cell or an index past the end gives null, so callers can pass a cell without checking
// it. The list keeps the reference.
PackageGoods* UIPlayerAttributeLogic::shownRecord(int cell) const {
    const int index = cell + m_nBagPage * kPageSize;
    if (cell < 0 || index < 0 || index >= static_cast<int>(m_vecShown.size()))
        return nullptr;
    return m_vecShown[index].get();
}

// Draws five cells from the given page and stores the number without checking it, so callers must
// keep it at 0 or above. Cells past the end of the list lose icon and bind mark and get the white
// frame, which is also how an empty list looks.
void UIPlayerAttributeLogic::showEquipPage(int page) {
    m_nBagPage = page;
    for (int cell = 0; cell < kPageSize; ++cell) {
        engine::Sprite* icon = m_arrCellIcons[cell].get();
        EffectEquipColor* frame = m_arrCellFrames[cell].get();
        engine::Sprite* mark = m_arrCellBinds[cell].get();
        PackageGoods* goods = shownRecord(cell);
        if (goods) {
            setBigIcon(icon, goods->getId());
            setShown(icon, true);
            setShown(mark, goods->getBinding() != 0);
            if (frame)
                frame->setEquipColor(goods->getQuality());
        } else {
            setShown(icon, false);
            setShown(mark, false);
            if (frame)
                frame->setEquipColor(EQUIP_COLOR_WHITE);
        }
    }
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPlayerAttribute02_01Btn01(engine::Ref*,
                                                                               engine::ControlEvent) {
    if (m_nBagPage < 1)
        return;
    // The marker points at a cell whose goods are about to change, so it is taken away before
    // turning the page.
    takeMarkerOut();
    showEquipPage(m_nBagPage - 1);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPlayerAttribute02_01Btn02(engine::Ref*,
                                                                               engine::ControlEvent) {
    // Stops at the last page: from page 1 the next begins at 5 * 2 = 10, which exists with 11
    // goods but not with 10.
    if (kPageSize * (m_nBagPage + 1) >= static_cast<int>(m_vecShown.size()))
        return;
    takeMarkerOut();
    showEquipPage(m_nBagPage + 1);
}

#define CELL_HANDLER(Name, Cell)                                                                             \
    void UIPlayerAttributeLogic::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {   \
        lookUpPackgeEquip(Cell, dynamic_cast<engine::Node*>(sender));                                        \
    }
// The numbers are cells of the page on display and match the rows of kCells; shownRecord adds the
// page offset.
CELL_HANDLER(UIPA02_01Itemicon01Btn, 0)
CELL_HANDLER(UIPA02_01Itemicon02Btn, 1)
CELL_HANDLER(UIPA02_01Itemicon03Btn, 2)
CELL_HANDLER(UIPA02_01Itemicon04Btn, 3)
CELL_HANDLER(UIPA02_01Itemicon05Btn, 4)
#undef CELL_HANDLER

#define SLOT_HANDLER(Name, Point)                                                                            \
    void UIPlayerAttributeLogic::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {   \
        showEquipPro(dynamic_cast<engine::Node*>(sender), Point);                                            \
    }
PA01_SLOTS(SLOT_HANDLER)
#undef SLOT_HANDLER

// These buttons of the page do nothing.
void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttributeMiddle_5(engine::Ref*, engine::ControlEvent) {}
void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttributeMiddle_6(engine::Ref*, engine::ControlEvent) {}
void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttributeMiddle_stz(engine::Ref*, engine::ControlEvent) {
}

// Only the parent lets go of the marker here. The logic's own reference keeps it alive for the
// next button.
void UIPlayerAttributeLogic::takeMarkerOut() {
    if (m_pMarker)
        m_pMarker->removeFromParent();
}

// The marker leaves its old parent before it is added to the new one, because a node can hang
// under one parent only. With a missing button or parent it stays where it is.
void UIPlayerAttributeLogic::moveMarkerTo(engine::Node* button) {
    if (!m_pMarker || !button || !button->getParent())
        return;
    takeMarkerOut();
    button->getParent()->addChild(m_pMarker.get());
    m_pMarker->setPosition(button->getPosition());
}

// Forgets the last attribute request, so a new press gets its own two tries. -1 means that nothing
// has been asked yet.
void UIPlayerAttributeLogic::newPress() {
    m_nAskedPosition = -1;
    m_bAskedAgain = false;
}

// Handles a press on a worn slot: a worn piece is looked up, and the bag list is narrowed to what
// fits the slot. An empty slot just narrows the list, which shows the pieces that could go there.
void UIPlayerAttributeLogic::showEquipPro(engine::Node* button, int point) {
    newPress();
    if (wornAt(point)) {
        m_nSelectedSlot = point;
        lookUpEquip();
    }
    if (button) {
        moveMarkerTo(button);
        refurbishEquipDataCache(point);
    }
}

// The registration itself is the state, so there is no separate flag to keep in step. The
// const_cast is needed because the event interface takes a non-const target; nothing is changed
// through it.
bool UIPlayerAttributeLogic::isWaitingForLookUp() const {
    auto* self = const_cast<UIPlayerAttributeLogic*>(this);
    return Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(
               kEquipLookUp, self, static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEquipLookUp)) >
           0;
}

// Requests the attributes of one position at most twice per press. For position 7 the first call
// stores 7 and sends, the second sends again and sets m_bAskedAgain, and the third gives up. False
// means that nothing was sent, so the caller must drop its pending cell.
bool UIPlayerAttributeLogic::askEquipLook(int position) {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!own)
        return false;
    if (position == m_nAskedPosition) {
        // The answer came without the attributes: asked once more, then given up.
        if (m_bAskedAgain) {
            endLookUpWait();
            return false;
        }
        m_bAskedAgain = true;
    } else {
        m_nAskedPosition = position;
        m_bAskedAgain = false;
    }
    // The stored position stays the untranslated one: 15 is sent as 16, yet the comparison above
    // still recognises a second request for 15.
    ItemPacket::requestEquipLook(own->getID(), position == kJadePoint ? kAskedJadePoint : position, 0);
    waitForLookUp();
    return true;
}

void UIPlayerAttributeLogic::waitForLookUp() {
    // Both listeners are registered together and removed together, so testing one is enough to
    // keep repeated requests from adding further pairs.
    if (isWaitingForLookUp())
        return;
    Events::EventInterface::PushCallbackEvent_Packet(
        kEquipLookUp, this, static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEquipLookUp));
    Events::EventInterface::PushCallbackEvent_Packet(
        kEquipLookError, this, static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEquipLookError));
}

void UIPlayerAttributeLogic::endLookUpWait() {
    // Only this logic's own waits: other windows' listeners of the answers stay.
    Events::EventInterface::DelCallbackEventByMemberFunc_Packet(
        kEquipLookUp, this, static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEquipLookUp));
    Events::EventInterface::DelCallbackEventByMemberFunc_Packet(
        kEquipLookError, this, static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEquipLookError));
}

// Ends the wait and repeats the look-up that asked, which now finds the attributes or asks once
// more. A pending cell of -1 means that a worn slot was asked for, any other value the bag cell to
// continue with.
int UIPlayerAttributeLogic::onEquipLookUp(Events::EventInfo&) {
    // The wait ends before the look-up runs, because that may ask again and register anew. Removed
    // afterwards, the new listeners would be lost and the next reply missed.
    endLookUpWait();
    if (m_nPendingCell == -1)
        lookUpEquip();
    else
        lookUpPackgeEquip(m_nPendingCell, nullptr);
    return isWaitingForLookUp() ? 1 : 0;
}

int UIPlayerAttributeLogic::onEquipLookError(Events::EventInfo&) {
    endLookUpWait();
    // The look-up is given up on an error; clearing the cell keeps a later reply for a worn slot
    // from being taken for this bag cell.
    m_nPendingCell = -1;
    return 0;
}

// Shows the tip for the selected worn slot, or asks for the attributes and returns. In that case
// onEquipLookUp calls it again when the reply arrives, so it must not depend on anything from the
// press beyond m_nSelectedSlot.
void UIPlayerAttributeLogic::lookUpEquip() {
    if (m_nSelectedSlot < 1 || m_nSelectedSlot > kLastWornPoint)
        return;
    BaseGoods* worn = wornAt(m_nSelectedSlot);
    if (!worn)
        return;
    EquipDynamicInfo* info = worn->getEquipDynamicInfo();
    if (!info) {
        askEquipLook(worn->getIndex());
        return;
    }
    const bool jade = m_nSelectedSlot == kJadePoint || m_nSelectedSlot == kAskedJadePoint;
    Events::EVENTPARAM param;
    // Slot 15 sends 1 here and 1 in field 3, slot 16 sends 2 and 1, and an ordinary slot such as 3
    // sends 2 and 0.
    param.nParam1[0] = m_nSelectedSlot == kJadePoint ? 1 : 2;
    param.nParam1[3] = jade ? 1 : 0;
    param.nParam1[4] = 3;
    param.nParam1[5] = 2;
    param.nParam1[7] = 0;
    param.pParam[1] = info;
    Events::EventInterface::ExecuteCallbackEvent(kItemTip, &param);
}

// Shows a bag piece beside the worn piece of the same equip point. Both need their attributes: if
// the bag piece lacks them it is asked for first, and after the reply the worn one, so up to two
// rounds may come back here through onEquipLookUp before the tip opens.
void UIPlayerAttributeLogic::lookUpPackgeEquip(int cell, engine::Node* button) {
    PackageGoods* goods = shownRecord(cell);
    if (!goods)
        return;
    if (button) {
        newPress();
        moveMarkerTo(button);
    }
    // Set before any request goes out, so that the reply leads back to this cell.
    m_nPendingCell = m_nSelectedCell = cell;
    // Holds the goods during the calls below, since a refill of the bag lists would drop the
    // lists' references while the attributes are still in use.
    engine::RefPtr<PackageGoods> keep(goods);
    EquipDynamicInfo* info = goods->getEquipDynamicInfo();
    if (!info) {
        if (!askEquipLook(goods->getIndex()))
            m_nPendingCell = -1;
        return;
    }
    // The worn piece of the same equip point, first in the worn goods' order.
    const int point = equipPointOf(goods->getId());
    BaseGoods* worn = nullptr;
    if (engine::IntDictionary* body = goodsOf(kWornGoods))
        for (const auto& entry : body->entries()) {
            auto* candidate = dynamic_cast<BaseGoods*>(entry.second);
            if (candidate && equipPointOf(candidate->getId()) == point) {
                worn = candidate;
                break;
            }
        }
    // A worn piece without attributes is not left out of the comparison: the tip waits for a
    // second reply. The worn piece's own position normally differs from the bag piece's, so
    // askEquipLook counts its tries afresh.
    if (worn && !worn->getEquipDynamicInfo()) {
        if (!askEquipLook(worn->getIndex()))
            m_nPendingCell = -1;
        return;
    }
    Events::EVENTPARAM param;
    // 3 announces two sets of attributes, the bag piece's and the worn one's; 2 announces the bag
    // piece alone, and the second pointer is then null.
    param.nParam1[0] = worn ? 3 : 2;
    param.nParam1[3] = point == kJadePoint || point == kAskedJadePoint ? 1 : 0;
    param.nParam1[4] = 3;
    param.nParam1[5] = 1;
    param.nParam1[7] = 0;
    param.pParam[1] = info;
    param.pParam[2] = worn ? worn->getEquipDynamicInfo() : nullptr;
    m_nPendingCell = -1;
    Events::EventInterface::ExecuteCallbackEvent(kItemTip, &param);
}

// Asks the server to move the selected piece from its bag position to the equip point of its
// model. The lists are not changed here; the new state appears when they are read from the store
// again.
void UIPlayerAttributeLogic::installEquip() {
    PackageGoods* goods = shownRecord(m_nSelectedCell);
    if (!goods)
        return;
    takeMarkerOut();
    ItemPacket::requestItemMove(goods->getIndex(), 0, kMoveToBody, equipPointOf(goods->getId()), 0);
}

// Sends the slot number as the source position and leaves the target at 0. A value below 1 means
// that no worn slot has been selected.
void UIPlayerAttributeLogic::uninstallEquip() {
    if (m_nSelectedSlot < 1)
        return;
    ItemPacket::requestItemMove(m_nSelectedSlot, 0, kMoveToBag, 0, 0);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributePopupBtn1(engine::Ref*,
                                                                            engine::ControlEvent) {
    if (m_pUIPlayerAttribute01)
        setShown(m_pUIPlayerAttribute01->m_pPlayerAttributePopup.get(), false);
    // Counts as a new press, so attributes that were given up earlier are requested again.
    newPress();
    lookUpEquip();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributePopupBtn2(engine::Ref*,
                                                                            engine::ControlEvent) {
    if (m_pUIPlayerAttribute01)
        setShown(m_pUIPlayerAttribute01->m_pPlayerAttributePopup.get(), false);
    uninstallEquip();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributePopupBtn3(engine::Ref*,
                                                                            engine::ControlEvent) {
    if (m_pUIPlayerAttribute01)
        setShown(m_pUIPlayerAttribute01->m_pPlayerAttributePopup.get(), false);
}

// Uses find because brackets would add an entry and are not allowed on a const map. Null stands
// for an unknown point as well as for a slot whose frame could not be made.
EffectEquipColor* UIPlayerAttributeLogic::getSlotFrame(int point) const {
    auto it = m_mapSlotFrames.find(point);
    return it == m_mapSlotFrames.end() ? nullptr : it->second.get();
}

engine::Sprite* UIPlayerAttributeLogic::getSlotBind(int point) const {
    auto it = m_mapSlotBinds.find(point);
    return it == m_mapSlotBinds.end() ? nullptr : it->second.get();
}

engine::Sprite* UIPlayerAttributeLogic::getSlotIcon(int point) const {
    auto it = m_mapSlotIcons.find(point);
    return it == m_mapSlotIcons.end() ? nullptr : it->second.get();
}

// ---- The other pages: the least the frame needs until their own work ----

void UIPlayerAttributeLogic::selectLianYaohu() {
    // Shared by the tab handler and other callers, so the button is taken from the strip and not
    // from a sender. showView then hides the old page and lets showLianYaohu build the effects.
    setLeftSelectedButton(m_pLeftContainer ? m_pLeftContainer->m_pUIAttribute_lianti_6.get() : nullptr);
    showView(VIEW_DEMONPOT);
}
