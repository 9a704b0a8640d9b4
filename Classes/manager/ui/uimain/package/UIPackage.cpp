/*
 * Joins the bag window's layout nodes and button selectors to the paged grid of UIPack, and feeds
 * that grid with the bag container's records, page counts and first cell place. The layout loader
 * binds the nodes through one member table. onNodeLoaded then hands the scroll view, marker and
 * dots to the base, which has to happen before the base sets itself up. From there the base's
 * event handling drives the update overrides, which read the player, VIP and goods stores afresh
 * on each call and keep no copy. Button handlers send an item request, raise an event for another
 * window, or call the HUD logic, which may be absent and is tested each time.
 */
#include "manager/ui/uimain/package/UIPackage.h"

#include <cstdio>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomScrollView2.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/item/ItemPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/VipData.h"
#include "engine/base/Log.h"
#include "manager/sprite/items/PackageItem.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/package/UIScrollPackage.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"

UI_LAYOUT_CREATE(UIPackage)

namespace {

// The goods row kind that makes useItem send the put-on request instead of the plain use request.
constexpr int kEquipmentKind = 2;
constexpr int kItemInfoClose = 194;
constexpr int kStallOpen = 381;
// Pages a VIP page can stand in for: the activation popup sells pages 4 to 7.
constexpr int kLastBuyablePage = 7;
constexpr int kShowTypeBag = 2;

// The x of the tidy and the decomposition buttons, by whether the temporary
// bag holds records and by the layout set.
struct ButtonPlaces {
    // Both values are x positions in the layout; setX leaves the y of the buttons as the layout
    // placed it.
    float tidy;
    float resolve;
};
// The pair stands wider apart while the temporary bag button is shown: 511 - 181 = 330 against 440
// - 248 = 192 in the high set, and 395 - 162 = 233 against 355 - 202 = 153 in the low one.
constexpr ButtonPlaces kWithTempHigh{181, 511};
constexpr ButtonPlaces kWithTempLow{162, 395};
constexpr ButtonPlaces kWithoutTempHigh{248, 440};
constexpr ButtonPlaces kWithoutTempLow{202, 355};

// Asks for the existing HUD only, so the answer is null while there is none; callers must test it.
UIMainLogic* hudLogic() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

PlayerBaseAttribute* playerAttributes() {
    return DataManager::getInstance()->getPlayerBaseAttribute();
}

void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

void setX(engine::Node* node, float x) {
    if (node)
        node->setPosition(engine::Point(x, node->getPosition().y));
}

void setNumber(engine::LabelTTF* label, int value) {
    if (!label)
        return;
    // Sixteen characters hold any 32-bit int: at most ten digits, a sign and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->setString(text);
}

// The selectors of the window's buttons and the handlers they name.
struct PackageButton {
    const char* selector;
    void (UIPackage::*handler)(engine::Ref*, engine::ControlEvent);
};
// Matched by exact text, trailing colon included. The page lock handler has no row here because
// onNodeLoaded installs it on the page content directly.
const PackageButton kButtons[] = {
    {"packageclose:", &UIPackage::onClickButtonCallBack_packageclose},
    {"packagebtn8:", &UIPackage::onClickButtonCallBack_packagebtn8},
    {"packagebtn9:", &UIPackage::onClickButtonCallBack_packagebtn9},
    {"packagebtn81:", &UIPackage::onClickButtonCallBack_packagebtn81},
    {"onClickUIPackage_left_01:", &UIPackage::onClickButtonCallBack_Shop},
    {"onClickUIPackage_left_02:", &UIPackage::onClickButtonCallBack_Storage},
    {"onClickUIPackage_left_03:", &UIPackage::onClickButtonCallBack_Stall},
};

} // namespace

UIPackage::UIPackage() : UIPack(GOODS_TYPE_PACKAGE) {}

const UILayoutMembers<UIPackage>& UIPackage::layoutMembers() {
    // Dots 7 and 8 are named packagebtn88 and packagebtn99 because packagebtn8 and packagebtn9 are
    // the tidy and decomposition buttons. The template argument is the zero-based page, so a row's
    // number must stay in step with the dot's place. The table is built once and shared by all
    // instances, as it holds member accessors and no nodes.
    static const UILayoutMembers<UIPackage> rows = {
        {"packagebtn1", &UIPackage::assignDot<0>, &UIPackage::dotBound<0>},
        {"packagebtn2", &UIPackage::assignDot<1>, &UIPackage::dotBound<1>},
        {"packagebtn3", &UIPackage::assignDot<2>, &UIPackage::dotBound<2>},
        {"packagebtn4", &UIPackage::assignDot<3>, &UIPackage::dotBound<3>},
        {"packagebtn5", &UIPackage::assignDot<4>, &UIPackage::dotBound<4>},
        {"packagebtn6", &UIPackage::assignDot<5>, &UIPackage::dotBound<5>},
        {"packagebtn7", &UIPackage::assignDot<6>, &UIPackage::dotBound<6>},
        {"packagebtn88", &UIPackage::assignDot<7>, &UIPackage::dotBound<7>},
        {"packagebtn99", &UIPackage::assignDot<8>, &UIPackage::dotBound<8>},
        uiMember<&UIPackage::m_ppackagebtn11>("packagebtn11"),
        uiMember<&UIPackage::m_pUIScrollPackage>("UIScrollPackage"),
        uiMember<&UIPackage::m_plabelttf2>("labelttf2"),
        uiMember<&UIPackage::m_plabelttf3>("labelttf3"),
        uiMember<&UIPackage::m_plabelttf4>("labelttf4"),
        uiMember<&UIPackage::m_plabelttf5>("labelttf5"),
        uiMember<&UIPackage::m_plabelttf6>("labelttf6"),
        uiMember<&UIPackage::m_ppackageclose>("packageclose"),
        uiMember<&UIPackage::m_ppackagebtn8>("packagebtn8"),
        uiMember<&UIPackage::m_ppackagebtn9>("packagebtn9"),
        uiMember<&UIPackage::m_ppackagebtn81>("packagebtn81"),
        uiMember<&UIPackage::m_pUIPackage_left>("UIPackage_left"),
    };
    return rows;
}

bool UIPackage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                          engine::Node* node) {
    // The layout may name variables for another owner; those are declined here, before the table
    // is searched.
    if (target != static_cast<engine::Node*>(this))
        return false;
    return uilayout::assignMember(*this, layoutMembers(), memberName, node);
}

engine::SelControlHandler UIPackage::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                   const std::string& selectorName) {
    if (target != static_cast<engine::Node*>(this))
        return nullptr;
    for (const PackageButton& button : kButtons)
        if (selectorName == button.selector)
            return engine::controlSelector(button.handler);
    return nullptr;
}

void UIPackage::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    // The three setters run before UIPack::onNodeLoaded, since the base works on its own
    // references to these nodes, not on the members bound by the table.
    setScrollView(m_pUIScrollPackage.get());
    setPageMarker(m_ppackagebtn11.get());
    // The whole array is copied, unbound dots included, so that entry n remains the dot of page n.
    setPageDots(std::vector<engine::RefPtr<engine::Sprite>>(std::begin(m_arrDots), std::end(m_arrDots)));
    if (UIScrollPackage* content = getPageContent())
        content->setLockHandler(this,
                                engine::controlSelector(&UIPackage::onClickButtonCallBack_NotActivePage));
    UIPack::onNodeLoaded(node, loader);
}

void UIPackage::registerEvent() {
    registerTableEvents();
}

int UIPackage::onEvent(Events::EventInfo& info) {
    // The base gets every event first. Only its kUnhandled (3) is replaced, by the check line and
    // the answer 2; other answers pass through unchanged.
    const int answer = UIPack::onEvent(info);
    if (answer != kUnhandled)
        return answer;
    engine::checkLine("Classes/manager/ui/uimain/package/UIPackage", "onEvent", __LINE__);
    return 2;
}

engine::IntDictionary* UIPackage::getItems() {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    return store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
}

int UIPackage::numberOfCellsInView(engine::Node* view) {
    // The null test comes first because a null view would otherwise equal a scroll view that was
    // never bound and report nine pages.
    if (view && view == m_pUIScrollPackage.get())
        return kPages;
    engine::log("number invalid");
    return 0;
}

int UIPackage::getActivePageNumber() {
    PlayerBaseAttribute* attributes = playerAttributes();
    return attributes ? attributes->m_uBagPage : 0;
}

bool UIPackage::getFirstItemBtnAttr(engine::Point& first, engine::Size& cell) {
    UIScrollPackage* content = getPageContent();
    engine::Sprite* bg1 = content ? content->getFirstCellMarker() : nullptr;
    engine::Sprite* bg2 = content ? content->getRightCellMarker() : nullptr;
    engine::Sprite* bg3 = content ? content->getBelowCellMarker() : nullptr;
    // All three markers are needed; without one the outputs stay untouched and the caller learns
    // it from the false.
    if (!bg1 || !bg2 || !bg3)
        return false;
    first = bg1->getPosition();
    // The size is the step from one cell to the next, gaps included, not the size of a marker.
    // Markers at (50, 300), (130, 300) and (50, 210) give 80 by 90; the lower marker is subtracted
    // from the upper one because y grows upwards.
    cell = engine::Size(bg2->getPosition().x - bg1->getPosition().x,
                        bg1->getPosition().y - bg3->getPosition().y);
    return true;
}

void UIPackage::setItemNum(int count, int capacity) {
    if (!m_plabelttf2)
        return;
    // Two 32-bit ints, the slash and the terminator need at most 24 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", count, capacity);
    m_plabelttf2->setString(text);
}

bool UIPackage::checkUseItem(int /*point*/) {
    return true;
}

int UIPackage::useItem(int goodsId, int cell) {
    PackageItem* button = getCellButton(cell);
    GoodsItem* row = button ? button->getGoodsItem() : nullptr;
    PackageGoods* record = button ? button->getPackageGoods() : nullptr;
    // The request is built from what the cell's button shows, so a cell without a button sends
    // nothing. Comparing the ids stops a caller holding an outdated cell from using whatever goods
    // have since taken that place.
    if (!row || !record || record->getId() != goodsId)
        return 0;
    if (!checkUseItem(row->f_position))
        return 0;
    // Equipment is sent as cell and equipment point, other goods as goods id and cell. The 1
    // returned below says only that a request went out, not that the server accepted it.
    if (row->f_kind == kEquipmentKind)
        ItemPacket::requestPutOnEquip(cell, row->f_position);
    else
        ItemPacket::requestItemUse(goodsId, cell);
    return 1;
}

bool UIPackage::getNameAndIconWithIndex(int index, std::string& name, int& iconId, int& itemId) {
    PackageItem* button = getCellButton(index);
    GoodsItem* row = button ? button->getGoodsItem() : nullptr;
    if (!row)
        return false;
    // The translated name wins; the plain one stands in when the translation is empty.
    name = row->f_name_i18n.empty() ? row->f_name : row->f_name_i18n;
    iconId = row->f_ico;
    itemId = row->f_id;
    return true;
}

void UIPackage::showUI() {
    // The base call toggles the window, so this may just have closed it; the visibility test has
    // to follow the call, and the button layout is done only on opening.
    UIPack::showUI();
    if (!isVisible())
        return;
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* temporary = store ? store->getGoods(GOODS_TYPE_TEMP_PACKAGE) : nullptr;
    // A missing temporary container counts the same as an empty one.
    const bool holds = temporary && temporary->count() > 0;
    const bool high = Utils::isHD();
    const ButtonPlaces places =
        holds ? (high ? kWithTempHigh : kWithTempLow) : (high ? kWithoutTempHigh : kWithoutTempLow);
    setX(m_ppackagebtn8.get(), places.tidy);
    setX(m_ppackagebtn9.get(), places.resolve);
    if (m_ppackagebtn81)
        m_ppackagebtn81->setVisible(holds);
}

void UIPackage::updateUI() {
    UIPack::updateUI();
    if (!isVisible() || !m_pUIPackage_left)
        return;
    VipData* vip = DataManager::getInstance()->getVipData();
    // Both VIP values must be non-zero for the left panel to show. Without VIP data the panel
    // keeps its present state.
    if (vip)
        m_pUIPackage_left->setVisible(vip->m_nVip1 != 0 && vip->m_nVip2 != 0);
}

void UIPackage::updateAttribute() {
    // While hidden, the labels keep their last amounts.
    if (!isVisible())
        return;
    PlayerBaseAttribute* attributes = playerAttributes();
    if (!attributes)
        return;
    // Attribute types 42, 44, 43 and 46.
    setNumber(m_plabelttf3.get(), attributes->m_nCopper);
    setNumber(m_plabelttf4.get(), attributes->m_nLiJin);
    setNumber(m_plabelttf5.get(), attributes->m_nYuanBao);
    setNumber(m_plabelttf6.get(), attributes->m_nYuanYu);
}

void UIPackage::updateActivePageNumber() {
    if (!isVisible())
        return;
    PlayerBaseAttribute* attributes = playerAttributes();
    // Missing attributes count as no open pages and no VIP pages.
    const int open = attributes ? attributes->m_uBagPage : 0;
    const int vip = attributes ? attributes->getVipAutoOpenPackageNumber() : 0;
    if (UIScrollPackage* content = getPageContent()) {
        content->SetActivePageNumber(open);
        content->SetVipActivePageNumber(vip);
    }
    // The scroll view holds its own count beside the one in the page content, so both must be set
    // together.
    if (m_pUIScrollPackage)
        m_pUIScrollPackage->m_nValidPageNum = static_cast<unsigned int>(open);
}

void UIPackage::OnReset() {
    // The cell nodes go first, then the pages are reset, and the view is moved back last.
    UIPack::OnReset();
    if (UIScrollPackage* content = getPageContent())
        content->OnReset();
    if (m_pUIScrollPackage)
        m_pUIScrollPackage->toContentLeft(false);
}

void UIPackage::resetHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // A window of another class is left alone, since the pointer cast then yields null.
    if (auto* bag = dynamic_cast<UIPackage*>(&window))
        bag->OnReset();
}

UIScrollPackage* UIPackage::getPageContent() const {
    // Looked up on each call; null while the scroll view is unbound or when its container is of
    // another class, which is why callers test it.
    return m_pUIScrollPackage ? dynamic_cast<UIScrollPackage*>(m_pUIScrollPackage->getContainer()) : nullptr;
}

// The number is the suffix of the layout name: 2 is the record count, 3 to 6 the money amounts.
engine::LabelTTF* UIPackage::getLabel(int number) const {
    switch (number) {
    case 2:
        return m_plabelttf2.get();
    case 3:
        return m_plabelttf3.get();
    case 4:
        return m_plabelttf4.get();
    case 5:
        return m_plabelttf5.get();
    case 6:
        return m_plabelttf6.get();
    default:
        return nullptr;
    }
}

// ---- Buttons ----

void UIPackage::onClickButtonCallBack_packageclose(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    hideUI();
}

void UIPackage::onClickButtonCallBack_packagebtn8(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    ItemPacket::requestPackageTidy();
    // Raised as soon as the request is sent, without waiting for the server's answer.
    raise(kItemInfoClose);
}

void UIPackage::onClickButtonCallBack_packagebtn9(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    if (UIMainLogic* hud = hudLogic())
        hud->showUIResolve();
}

void UIPackage::onClickButtonCallBack_packagebtn81(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    raise(Events::CE_UI_TEMPPACKAGE_OPEN);
    hideUI();
}

void UIPackage::onClickButtonCallBack_Shop(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // The carried shop: the goods of the fixed NPC, without walking to it.
    if (UIMainLogic* hud = hudLogic())
        if (auto* shop = dynamic_cast<UIShop*>(hud->getUIShop()))
            shop->showCarryShop();
    // Raised even when no shop window was found, so pressing the shop button closes the warehouse
    // in either case.
    raise(Events::CE_UI_STORAGE_CLOSE);
}

void UIPackage::onClickButtonCallBack_Storage(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    raise(Events::CE_UI_STORAGE_OPEN);
    if (UIMainLogic* hud = hudLogic())
        if (UIBaseLayer* shop = hud->getUIShop())
            shop->setIsClickAndVisible(false, true);
}

void UIPackage::onClickButtonCallBack_Stall(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_Stall");
    raise(kStallOpen);
}

void UIPackage::onClickButtonCallBack_NotActivePage(engine::Ref* sender, engine::ControlEvent /*event*/) {
    UIScrollPackage* content = getPageContent();
    auto* lock = dynamic_cast<engine::Node*>(sender);
    // Without page content the page is 0, which the test below turns away together with page 1.
    const int page = content ? content->pageOfLock(sender) : 0;
    if (page == 1)
        engine::log("onClickButtonCallBack_NotActivePage1");
    // A lock button lying partly or wholly outside the visible page area does nothing, so a press
    // there cannot open the popup.
    if (page < 2 || !insideScrollView(lock, content))
        return;
    PlayerBaseAttribute* attributes = playerAttributes();
    // Pages granted by VIP level are taken off to get the place among the bought pages. With two
    // VIP pages, the lock of page 5 asks for 3 and that of page 9 for 7; with none, page 8 stays
    // 8, exceeds the limit of 7 and opens nothing.
    const int bought = page - (attributes ? attributes->getVipAutoOpenPackageNumber() : 0);
    if (bought > kLastBuyablePage)
        return;
    if (UIMainLogic* hud = hudLogic())
        hud->showBuyActiveItem(bought, kShowTypeBag);
}
