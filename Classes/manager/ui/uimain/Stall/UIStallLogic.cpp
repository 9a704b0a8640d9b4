/*
 * Runs the player's market stall on screen: it builds the stall windows, turns taps and typed text
 * into request packets, and redraws when stall events come in. Requests go out through small
 * message objects and no handler waits for a reply; the result shows up later as an event that
 * onEvent routes to a refresh method. The same view window serves the own stall and another
 * player's stall, and the shared stallPricing flag in DataManager tells the two apart, so it has
 * to be set before the view is shown or laid out. Windows are held in RefPtr members, and a null
 * member means that the window is closed. Button handlers find their row or cell through the tag
 * given to the button during layout.
 */
#include "manager/ui/uimain/Stall/UIStallLogic.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "Packets/BaiTanPacket/TOS/CGBuyGoodOnShelves.h"
#include "Packets/BaiTanPacket/TOS/CGGoodToShelves.h"
#include "Packets/BaiTanPacket/TOS/CGModifyTanWeiName.h"
#include "Packets/BaiTanPacket/TOS/CGTanWeiList.h"
#include "Packets/BaiTanPacket/TOS/CGTanWeiPlayerList.h"
#include "Packets/Item/CGItemMove.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Stall/StallEvents.h"
#include "manager/ui/uimain/Stall/UIBuyingChakan.h"
#include "manager/ui/uimain/Stall/UIBuyingDingjia.h"
#include "manager/ui/uimain/Stall/UIBuyingList.h"
#include "manager/ui/uimain/Stall/UIBuyingList01.h"
#include "manager/ui/uimain/Stall/UIScrollBuyingChakan.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Stall/UIStallLogic";
// Registered for the life of the controller by the constructor. Taps on bag items are not in this
// list, because listenToBag switches them on and off with the own stall.
constexpr Events::CallbackEventID kStallEvents[] = {stall::kOpenOwnStall, stall::kStallGoodsArrived,
                                                    stall::kOwnStallChanged, stall::kStallNameChanged,
                                                    stall::kStallListChanged};
const engine::Colour3B kBoxTextColour(152, 249, 217);
constexpr int kNameLength = 9;
// Ten characters let numbers beyond the price cap into the box, such as 9999999999. The cap
// belongs to typedPrice, which passes kMaxPrice along when the text is read.
constexpr int kPriceLength = 10;
constexpr int kBagContainer = 2;
constexpr float kQualityFrameZ = 2;
constexpr float kPageButtonDelay = 1.0f;
// Zero is a real search kind here, sent for the second option, so a search without options needs a
// value of its own, kDefaultSearchKind.
constexpr int kFirstSearchKind = 1;
constexpr int kSecondSearchKind = 0;

template <class M> void send(M& message) {
    SocketOutputStream::SendPacket(&message);
}

// Like the helpers below, it accepts a null node, so a layout that lacks one part still gets the
// others filled in.
void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void showAndEnable(engine::Control* button, bool on) {
    if (!button)
        return;
    button->setVisible(on);
    button->setEnabled(on);
}

// A box for typed text: centred, in the stall's text colour, the controller
// as delegate.
void setUpBox(CustomEditBox* box, engine::EditBoxDelegate* delegate, int maxLength,
              engine::EditBoxInputMode mode) {
    if (!box)
        return;
    box->setDelegate(delegate);
    box->setFontColor(kBoxTextColour);
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    box->setTextAlignment(engine::kTextAlignmentCenter);
}

void takeFont(CustomEditBox* box, const engine::LabelTTF* label) {
    if (box && label)
        box->setFont(label->getFontName(), label->getFontSize());
}

// Called before a window is removed, so that a box which outlives its window cannot call back into
// the controller.
void clearDelegate(CustomEditBox* box) {
    if (box)
        box->setDelegate(nullptr);
}

// Tags carry what a button stands for: the role id on a list row, the goods key on a stall cell. A
// null sender, or one that is not a node, gives 0, the key that layoutGoods never puts on a cell.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

// Null when there is no goods store; layoutGoods draws that as an empty stall.
engine::IntDictionary* stallGoods() {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    return store ? store->getGoods(GOODS_TYPE_BOOTH) : nullptr;
}

NetOtherPlayerStallList* stallList() {
    return DataManager::getInstance()->m_pNetOtherPlayerStallList.get();
}

UIMainLogic* hud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

// Builds a stall window from its layout; null, after a log line, when it
// does not load.
template <class W> W* build() {
    // The cast also gives null when the layout loads but its root is of another class, so callers
    // have one failure to check.
    auto* window = dynamic_cast<W*>(CCBLoader::GetMe()->GetNode(W::kLayoutPath, nullptr));
    if (!window)
        engine::logAt(engine::LogLevel::Warning, "stall layout %s did not load", W::kLayoutPath);
    return window;
}

// Removes a window the controller built and answers null for its pointer.
template <class W> W* removeWindow(W* window) {
    // Callers keep their own reference during this call, since leaving the parent can drop the
    // last other one.
    if (window) {
        window->setIsClickAndVisible(false, true);
        window->removeFromParentAndCleanup(true);
    }
    return nullptr;
}

// Runs a button's work; whatever it throws is reported under the button's handler.
template <class Body> void guarded(const char* handler, int line, Body body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, line, handler, "FALSE", "%s", "");
    }
}

// Without a HUD layer the window is not shown. Callers store the window in its member first, so
// the controller holds it in either case.
void addToHud(engine::Node* window) {
    if (UIMain_0316* layer = UIMain_0316::getInstance())
        layer->addChild(window);
}

} // namespace

UIStallLogic* UIStallLogic::createStallLogic() {
    return retainedLogic<UIStallLogic>();
}

UIStallLogic::UIStallLogic() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIStallLogic::onEvent);
    for (Events::CallbackEventID id : kStallEvents)
        Events::EventInterface::PushCallbackEvent(id, this, handler);
}

UIStallLogic::~UIStallLogic() {
    // The windows point back at the controller and their boxes at it as delegate.
    try {
        closeUI();
    } catch (...) {
        // An exception that left the destructor would end the program through std::terminate, so
        // it is reported and dropped here.
        MyAssert(kSource, __LINE__, "~UIStallLogic", "FALSE", "%s", "");
    }
}

// Open windows, the stall name, the search text and the list page are left as they are.
void UIStallLogic::OnReset() {
    m_nCash = 0;
    m_nGameGold = 0;
    m_nFirstOption = 0;
    m_nSecondOption = 0;
    m_nSearchKind = kDefaultSearchKind;
}

int UIStallLogic::typedPrice(const std::string& text) {
    return decimal::amount(text, kMaxPrice);
}

int UIStallLogic::onEvent(Events::EventInfo& info) {
    // Keeps the controller alive until the handler returns, even if something called from here
    // releases the last other reference.
    const engine::RefPtr<UIStallLogic> keep(this);
    try {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        case Events::CE_CLICKPACKITEM:
            // The popup and the remembered cell always name the same item:
            // a tap while the popup is open changes neither.
            if (!m_pUIBuyingDingjia && param) {
                m_nBagCell = param->nParam1[0];
                openPricePopup();
            }
            return 1;
        case stall::kOpenOwnStall:
            // Closing first means showStallView builds a new view for the own stall and does not
            // reuse one that shows another player's goods.
            closeUI();
            DataManager::getInstance()->stallPricing = true;
            showStallView();
            break;
        case stall::kStallGoodsArrived:
            if (param)
                m_nOwnerID = param->nParam1[0];
            // Must come before showStallView, which reads the flag to choose the mode. The owner
            // id above is needed just as early, as refreshOtherStall looks the stall up by it.
            DataManager::getInstance()->stallPricing = false;
            showStallView();
            break;
        case stall::kOwnStallChanged:
            // Only the own stall is drawn from the goods store.
            if (m_pUIBuyingChakan && m_pUIBuyingChakan->isVisible() &&
                DataManager::getInstance()->stallPricing) {
                // The popup's item may be the one that has just moved, so the popup goes before
                // the redraw. This also sets both held prices back to 0.
                closePricePopup();
                refreshOwnStall();
            }
            break;
        case stall::kStallNameChanged:
            if (m_pUIBuyingChakan && m_pUIBuyingChakan->getNameBox())
                m_pUIBuyingChakan->getNameBox()->setText(m_strStallName);
            break;
        case stall::kStallListChanged:
            if (m_pUIBuyingList)
                refreshList();
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UIStallLogic::listenToBag(bool listen) {
    // Removing before adding makes repeated calls harmless: listening twice still leaves one
    // registration, so one tap is handled once. Removal matches on the member function, so both
    // calls must use the same handler.
    const auto handler = static_cast<Events::EVENT_EXE>(&UIStallLogic::onEvent);
    Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_CLICKPACKITEM, this, handler);
    if (listen)
        Events::EventInterface::PushCallbackEvent(Events::CE_CLICKPACKITEM, this, handler);
}

// Opens the view or reuses the open one, in the mode given by stallPricing. Another player's stall
// is drawn directly by refreshOtherStall, while the own stall is drawn by raising kOwnStallChanged
// at the end.
void UIStallLogic::showStallView() {
    const bool own = DataManager::getInstance()->stallPricing;
    if (m_pUIBuyingChakan) {
        if (!own) {
            // A view left in the own mode turns to the other player's stall.
            listenToBag(false);
            closePricePopup();
            setViewMode(false);
            refreshOtherStall();
            return;
        }
        placeBesideBag();
    } else {
        UIBuyingChakan* view = build<UIBuyingChakan>();
        if (!view)
            return;
        if (own)
            listenToBag(true);
        // Stored before the calls below, because placeBesideBag, setViewMode and the refresh
        // methods work on the member and not on the local pointer.
        m_pUIBuyingChakan = view;
        if (own)
            placeBesideBag();
        addToHud(view);
        view->setIsClickAndVisible(true, true);
        view->setUIStallLogic(this);
        // The arrows stay hidden until layoutGoods knows that there is more than one page.
        show(view->getLeftArrow(), false);
        show(view->getRightArrow(), false);
        CustomScrollView* scroll = view->getScrollView();
        // The holder becomes the scroll view's content and parent of the goods cells. The visible
        // area is taken as the size of one page, and both layoutGoods and turnPage compute with
        // it. closeView drops the holder, so the next view gets a new one.
        if (!m_pGoodsHolder && scroll) {
            engine::Node* holder = engine::Node::create();
            const engine::Size& size = scroll->getViewSize();
            holder->setContentSize(size);
            m_fPageWidth = size.width;
            m_fPageHeight = size.height;
            scroll->setContainer(holder);
            m_pGoodsHolder = holder;
        }
        setViewMode(own);
        if (!own) {
            refreshOtherStall();
            return;
        }
    }
    // The event comes back to onEvent, which calls refreshOwnStall if the view is visible and
    // stallPricing is set. The view must therefore be shown before this line.
    Events::EventInterface::ExecuteCallbackEvent(stall::kOwnStallChanged);
}

// Needs an open view, as the pointer is not checked; showStallView calls it only once the member
// is set. The parts for the two modes are switched as opposites, so a view can change from the own
// stall to another player's without being rebuilt.
void UIStallLogic::setViewMode(bool own) {
    UIBuyingChakan* view = m_pUIBuyingChakan.get();
    showAndEnable(view->getListButton(), own);
    showAndEnable(view->getBuyButton(), !own);
    show(view->getOwnLayer(), own);
    show(view->getOtherTitle(), !own);
    show(view->getOwnTitle(), own);
    show(view->getOwnerName(), !own);
    if (!own)
        return;
    // Only the own stall can be renamed. The box borrows its font from the owner name label, which
    // is hidden in this mode but still carries the font.
    if (CustomEditBox* box = view->getNameBox()) {
        setUpBox(box, this, kNameLength, engine::kEditBoxInputModeAny);
        takeFont(box, view->getOwnerName());
    }
}

// Puts the view's x at the bag's right by adding the bag's width: a bag at x 100 that is 480 wide
// gives 580, with the same y. Without a bag the view stays where it is.
void UIStallLogic::placeBesideBag() {
    UIMainLogic* main = hud();
    engine::Node* bag = main ? main->getUIPackage() : nullptr;
    if (!bag || !m_pUIBuyingChakan)
        return;
    m_pUIBuyingChakan->setPosition(
        engine::Point(bag->getPositionX() + bag->getContentSize().width, bag->getPositionY()));
}

void UIStallLogic::refreshOwnStall() {
    // Laid out before the store is checked, so a missing store still clears the old cells and
    // shows an empty stall.
    m_pShownGoods = stallGoods();
    layoutGoods();
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    if (!store)
        return;
    m_strStallName = store->getStallName();
    if (CustomEditBox* box = m_pUIBuyingChakan ? m_pUIBuyingChakan->getNameBox() : nullptr)
        box->setText(m_strStallName);
}

void UIStallLogic::refreshOtherStall() {
    if (!m_pUIBuyingChakan)
        return;
    // The place beside the bag is for the own stall, where goods come from the bag. Another
    // player's stall takes the centre and asks the bag to close.
    m_pUIBuyingChakan->centerToParentWindow();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    NetOtherPlayerStallList* list = stallList();
    if (!list || !list->m_dicStall || list->m_dicStall->count() == 0)
        return;
    // The entries are found by the owner's role id, which onEvent took from the goods event. The
    // entry is held so that looking at an item still works after a new list has replaced it.
    m_pViewedEntry = list->m_dicStall->objectForKeyAs<OtherPlayStallListItem>(m_nOwnerID);
    if (!m_pViewedEntry)
        return;
    // An empty name leaves the label with the text it has.
    if (m_pUIBuyingChakan->isVisible() && !m_pViewedEntry->m_strName.empty())
        uiset::text(m_pUIBuyingChakan->getOwnerName(), m_pViewedEntry->m_strName);
    m_pShownGoods = m_pViewedEntry->m_dicGoods;
    layoutGoods();
}

// Rebuilds all cells from m_pShownGoods, so that pointer must be set first. It serves both modes:
// the own stall gets the empty-stall tip, another player's stall gets its first cell selected.
void UIStallLogic::layoutGoods() {
    UIBuyingChakan* view = m_pUIBuyingChakan.get();
    if (!view || !m_pGoodsHolder)
        return;
    const bool own = DataManager::getInstance()->stallPricing;
    // The selected button lives in one of these cells and is kept as a raw pointer, so it has to
    // be cleared together with them or selectCell would later touch a destroyed button.
    m_pGoodsHolder->removeAllChildrenWithCleanup(true);
    m_pSelectedButton = nullptr;
    const int count = m_pShownGoods ? static_cast<int>(m_pShownGoods->count()) : 0;
    m_nGoodsCount = count;
    show(view->getTips(), own && count == 0);
    // Rounds up: 4 goods give (4 + 3) / 4 = 1 page, 5 give 2 and 9 give 3. An empty stall counts
    // as one page, which keeps the last page's offset at 0 and not below.
    const int pages = count > 0 ? (count + kGoodsPerPage - 1) / kGoodsPerPage : 1;
    const float width = m_fPageWidth;
    const float height = m_fPageHeight;
    CustomScrollView* scroll = view->getScrollView();
    if (scroll) {
        // The size is set before the offset is checked against it. With a page width of 400, a
        // stall going from 3 pages to 2 while page 3 is shown has an offset of -800; 800 is more
        // than 400, so the content moves to -400, the new last page.
        scroll->setContentSize(engine::Size(pages * width, height));
        scroll->setPageNum(pages);
        scroll->setIsOnePage(true);
        // A stall that shrank never leaves the content beyond its last page.
        if (-scroll->getContentOffset().x > (pages - 1) * width)
            scroll->setContentOffset(engine::Point(-(pages - 1) * width, 0), false);
    }
    show(view->getLeftArrow(), pages > 1);
    show(view->getRightArrow(), pages > 1);

    DBManager* db = DBManager::getInstance();
    int i = 0;
    if (m_pShownGoods) {
        // A snapshot: selecting the first cell may raise events.
        const std::vector<int> keys = m_pShownGoods->allKeys();
        for (int key : keys) {
            // Skipped entries do not advance i, so the cells that follow close up and leave no
            // hole in the grid.
            if (key == 0)
                continue;
            auto* goods = m_pShownGoods->objectForKeyAs<BoothGoods>(key);
            if (!goods)
                continue;
            UIScrollBuyingChakan* cell = build<UIScrollBuyingChakan>();
            // A layout that fails ends the loop, and the cells built so far stay. Trying on would
            // log the same failure for each remaining item.
            if (!cell)
                break;
            show(cell->getSelectMark(), false);
            engine::Sprite* icon = cell->getIcon();
            // Quality 0 means no coloured frame. The frame is a child of the cell at the icon's
            // position, so it moves and goes with the cell.
            if (goods->getQuality() != 0 && icon) {
                if (EffectEquipColor* frame = EffectEquipColor::createEffectEquipColor()) {
                    frame->setEquipColor(goods->getQuality());
                    frame->setPosition(icon->getPosition());
                    cell->addChild(frame, kQualityFrameZ);
                }
            }
            setNumber(cell->getGoldLabel(), goods->getGameGold());
            setNumber(cell->getCashLabel(), goods->getCash());
            setNumber(cell->getCountLabel(), goods->getCount());
            if (icon)
                Utils::setTexture2DByIconID(icon, db->queryGoodBigIcon(goods->getId()));
            uiset::text(cell->getNameLabel(), db->queryGoodName(goods->getId()));
            // Both buttons carry the goods key and not the position i, because keys may have gaps
            // and the key is what the requests and lookups need.
            if (cell->getSelectButton())
                cell->getSelectButton()->setTag(key);
            if (cell->getLookButton())
                cell->getLookButton()->setTag(key);
            // Each page is a grid of two by two, filled row by row. With pages of 400 by 300 and
            // cells of 190 by 150, i = 5 is page 1, row 0, column 1: x = 400 + 2 + 194 = 596, y =
            // 150. Then i = 6 is page 1, row 1, column 0: x = 402, y = 300 - 300 + 4 = 4. The y
            // axis points up, so the lower row has the smaller y.
            const engine::Size& size = cell->getContentSize();
            const int column = i % 2;
            const int row = (i % kGoodsPerPage) / 2;
            const int page = i / kGoodsPerPage;
            const float x = page * width + 2 + column * (size.width + 4);
            const float y = row == 0 ? height - size.height : height - 2 * size.height + 4;
            cell->setPosition(engine::Point(x, y));
            // The own stall must be left out: selecting a cell there sends the item back to the
            // bag, so each redraw would take goods off the stall. The tag has to be set already,
            // as selectCell reads it.
            if (i == 0 && !own)
                selectCell(cell->getSelectButton());
            cell->setUIStallLogic(this);
            m_pGoodsHolder->addChild(cell);
            ++i;
        }
    }
    if (scroll)
        scroll->setHideEvent(true);
    view->setIsClickAndVisible(true, true);
}

// What a tap means depends on the mode: in the own stall it takes the goods off, in another
// player's stall it marks them for the buy button.
void UIStallLogic::selectCell(engine::ControlButton* button) {
    if (!button)
        return;
    m_nSelectedCell = button->getTag();
    if (DataManager::getInstance()->stallPricing) {
        // The goods go back to the bag; the server's delete of the cell redraws.
        Packets::CGItemMove message;
        message.m_nCell = static_cast<int16_t>(m_nSelectedCell);
        message.m_nValue = 0;
        message.m_nKind = kBagContainer;
        message.m_nTargetCell = 0;
        message.m_nTargetValue = 0;
        send(message);
        return;
    }
    // Without this check a second tap on the same button would switch its highlight on and then
    // straight off again below.
    if (button == m_pSelectedButton)
        return;
    button->setHighlighted(true);
    if (m_pSelectedButton)
        m_pSelectedButton->setHighlighted(false);
    m_pSelectedButton = button;
}

void UIStallLogic::openPricePopup() {
    // One popup at a time, so the boxes and m_nBagCell keep belonging to the same item.
    if (m_pUIBuyingDingjia)
        return;
    UIBuyingDingjia* popup = build<UIBuyingDingjia>();
    if (!popup)
        return;
    m_pUIBuyingDingjia = popup;
    addToHud(popup);
    popup->centerToParentWindow();
    popup->setIsClickAndVisible(true, true);
    DataManager::getInstance()->stallPricing = true;
    popup->setUIStallLogic(this);
    // Shows the prices held now. closePricePopup sets them to 0, so a price does not carry over
    // from one item to the next.
    setNumber(popup->getCashLabel(), m_nCash);
    setNumber(popup->getGoldLabel(), m_nGameGold);
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    // If the bag or the cell's item is missing, the popup still opens, with the count, icon and
    // name as the layout has them.
    if (auto* goods = bag ? bag->objectForKeyAs<BaseGoods>(m_nBagCell) : nullptr) {
        DBManager* db = DBManager::getInstance();
        setNumber(popup->getItemCount(), goods->getCount());
        if (popup->getItemIcon())
            Utils::setTexture2DByIconID(popup->getItemIcon(), db->queryGoodBigIcon(goods->getId()));
        uiset::text(popup->getItemName(), db->queryGoodName(goods->getId()));
    }
    setUpBox(popup->getCashBox(), this, kPriceLength, engine::kEditBoxInputModeNumeric);
    setUpBox(popup->getGoldBox(), this, kPriceLength, engine::kEditBoxInputModeNumeric);
}

void UIStallLogic::closePricePopup() {
    if (!m_pUIBuyingDingjia)
        return;
    // The member is cleared while a local reference keeps the popup alive. Anything called back
    // during the removal then finds the popup closed and does not use one that is half gone.
    engine::RefPtr<UIBuyingDingjia> popup = m_pUIBuyingDingjia;
    m_pUIBuyingDingjia.reset();
    m_nCash = 0;
    m_nGameGold = 0;
    clearDelegate(popup->getCashBox());
    clearDelegate(popup->getGoldBox());
    removeWindow(popup.get());
}

// Opens the window without rows; refreshList fills it when kStallListChanged arrives.
void UIStallLogic::openList() {
    if (m_pUIBuyingList)
        return;
    UIBuyingList* list = build<UIBuyingList>();
    if (!list)
        return;
    m_pUIBuyingList = list;
    list->setUIStallLogic(this);
    addToHud(list);
    list->centerToParentWindow();
    list->setIsClickAndVisible(true, true);
    // Both page buttons start disabled, since it is not known yet which pages exist. refreshList
    // decides that from the list's page numbers.
    if (list->getLeftButton())
        list->getLeftButton()->setEnabled(false);
    if (list->getRightButton())
        list->getRightButton()->setEnabled(false);
    if (CustomEditBox* box = list->getSearchBox()) {
        setUpBox(box, this, kNameLength, engine::kEditBoxInputModeAny);
        takeFont(box, list->getPageLabel());
    }
}

void UIStallLogic::closeList() {
    if (m_pUIBuyingList) {
        // Same order as in closePricePopup: the member goes first, the local reference holds the
        // window until it is removed.
        engine::RefPtr<UIBuyingList> list = m_pUIBuyingList;
        m_pUIBuyingList.reset();
        if (engine::Node* holder = list->getRowHolder())
            list->setIsClickAndVisible(holder, false, true);
        clearDelegate(list->getSearchBox());
        removeWindow(list.get());
    }
    // Runs even when no list is open, so closing always leaves both options off and the search
    // text empty.
    m_nFirstOption = 0;
    m_nSecondOption = 0;
    m_strSearchText.clear();
}

void UIStallLogic::refreshList() {
    UIBuyingList* window = m_pUIBuyingList.get();
    NetOtherPlayerStallList* list = stallList();
    if (!window || !list)
        return;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    // A refresh restarts the wait of both page buttons.
    for (engine::ControlButton* button : {window->getLeftButton(), window->getRightButton()})
        if (button) {
            // A wait left from the last refresh would run out too early. If a new list came 0.4
            // seconds into it, the button would turn on after 0.6 seconds, possibly on a page that
            // has no neighbour on that side.
            button->stopAllActions();
            button->setEnabled(false);
        }
    engine::Node* holder = window->getRowHolder();
    if (!holder)
        return;
    holder->removeAllChildrenWithCleanup(true);
    float y = holder->getContentSize().height;
    // Page 1 of 1 leaves both buttons off, page 2 of 3 turns both on after the delay. Until then
    // the player cannot ask for the next page.
    if (list->m_nPage > 1 && window->getLeftButton())
        window->getLeftButton()->runAction(
            engine::Sequence::create(engine::DelayTime::create(kPageButtonDelay),
                                     engine::CallFunc::create(this, &UIStallLogic::enableLeftPage)));
    if (list->m_nPage < list->m_nPageCount && window->getRightButton())
        window->getRightButton()->runAction(
            engine::Sequence::create(engine::DelayTime::create(kPageButtonDelay),
                                     engine::CallFunc::create(this, &UIStallLogic::enableRightPage)));
    // Large enough for any two values: an int takes at most 11 characters, so 11 + 1 + 11 and the
    // end mark make 24.
    char page[32];
    std::snprintf(page, sizeof page, "%d/%d", list->m_nPage, list->m_nPageCount);
    uiset::text(window->getPageLabel(), page);
    if (list->m_dicStall)
        for (const auto& entry : list->m_dicStall->entries()) {
            auto* item = dynamic_cast<OtherPlayStallListItem*>(entry.second);
            if (!item)
                continue;
            UIBuyingList01* row = build<UIBuyingList01>();
            if (!row)
                break;
            // Rows are stacked from the top down. In a holder 300 high with rows of 60, the first
            // sits at y = 240 and the second at 180.
            y -= row->getContentSize().height;
            row->setPosition(engine::Point(0, y));
            row->setUIStallLogic(this);
            holder->addChild(row);
            // The role id travels in the tag and comes back through tagOf when the row's button is
            // pressed.
            if (row->getOpenButton())
                row->getOpenButton()->setTag(item->m_nRoleID);
            uiset::text(row->getOwnerName(), item->m_strName);
            uiset::text(row->getStallName(), item->m_strStallName);
            setNumber(row->getNumber(), item->m_nStallShowValue);
        }
    window->setIsClickAndVisible(holder, true, true);
}

// Runs a second after refreshList scheduled it, so it looks the window up again and does nothing
// if the list has been closed meanwhile.
void UIStallLogic::enableLeftPage() {
    if (m_pUIBuyingList && m_pUIBuyingList->getLeftButton())
        m_pUIBuyingList->getLeftButton()->setEnabled(true);
}

void UIStallLogic::enableRightPage() {
    if (m_pUIBuyingList && m_pUIBuyingList->getRightButton())
        m_pUIBuyingList->getRightButton()->setEnabled(true);
}

// Leaves the price popup alone; callers that want it gone close it themselves.
void UIStallLogic::closeView() {
    if (m_pUIBuyingChakan) {
        const engine::RefPtr<UIBuyingChakan> view = m_pUIBuyingChakan;
        m_pUIBuyingChakan.reset();
        clearDelegate(view->getNameBox());
        // The holder is taken out and released here, since showStallView makes a new one only when
        // the member is null.
        if (m_pGoodsHolder)
            m_pGoodsHolder->removeFromParentAndCleanup(true);
        m_pGoodsHolder.reset();
        m_pSelectedButton = nullptr;
        m_pShownGoods.reset();
        m_pViewedEntry.reset();
        m_nGoodsCount = 0;
        removeWindow(view.get());
    }
    // Outside the check, so that bag taps stop even when no view was open.
    listenToBag(false);
}

// Can be called with any or none of the windows open, as each part checks its own. The destructor
// relies on this.
void UIStallLogic::closeUI() {
    closeView();
    closePricePopup();
    closeList();
}

// Sends the search kind and text as they stand at this moment, so callers must set both before the
// call.
void UIStallLogic::sendList(int page) {
    Packets::CGTanWeiList message;
    message.m_nPage = static_cast<int16_t>(page);
    message.m_nKind = static_cast<uint8_t>(m_nSearchKind);
    message.m_strText = m_strSearchText;
    send(message);
}

// Lets a button pick up text that was typed but not finished with the return key.
void UIStallLogic::takeText(CustomEditBox* box) {
    if (box)
        editBoxReturn(box);
}

// Serves all the controller's boxes and tells them apart by comparing pointers with those of the
// open windows. A box from a window that is already closed matches nothing and is ignored.
void UIStallLogic::editBoxReturn(engine::EditBox* editBox) {
    try {
        if (!editBox)
            return;
        const std::string text = editBox->getText();
        if (UIBuyingDingjia* popup = m_pUIBuyingDingjia.get()) {
            if (editBox == popup->getCashBox() || editBox == popup->getGoldBox()) {
                const bool cash = editBox == popup->getCashBox();
                // Typing 1500 in the cash box sets m_nCash to 1500, writes 1500 on the cash label
                // and empties the box. The label is then where the player sees the price.
                const int price = typedPrice(text);
                (cash ? m_nCash : m_nGameGold) = price;
                setNumber(cash ? popup->getCashLabel() : popup->getGoldLabel(), price);
                editBox->setText("");
                return;
            }
        }
        if (m_pUIBuyingChakan && editBox == m_pUIBuyingChakan->getNameBox()) {
            m_strStallName = text;
            editBox->setText(text);
        } else if (m_pUIBuyingList && editBox == m_pUIBuyingList->getSearchBox()) {
            m_strSearchText = text;
            editBox->setText(text);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "editBoxReturn", "FALSE", "%s", "");
    }
}

// At most one option is on. With the first on, a tap on the second turns the first off and the
// second on; another tap turns the second off too, which leaves none and gives the default search
// kind. The parameters are references to the two members, and first tells which buttons belong to
// them.
void UIStallLogic::toggleOption(uint8_t& option, uint8_t& other, bool first) {
    engine::RefPtr<UIBuyingList> list = m_pUIBuyingList;
    CCSpriteButton* mine = list ? (first ? list->getFirstOption() : list->getSecondOption()) : nullptr;
    CCSpriteButton* theirs = list ? (first ? list->getSecondOption() : list->getFirstOption()) : nullptr;
    if (other) {
        other = 0;
        if (theirs)
            theirs->setHighlighted(false);
    }
    option = option ? 0 : 1;
    if (mine)
        mine->setHighlighted(option != 0);
}

void UIStallLogic::onClickButtonCallBack_UIBCkCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBCkCloseBtn", __LINE__, [&] {
        // The stall list is not touched, so a list from which this stall was opened stays up
        // behind it.
        closeView();
        closePricePopup();
    });
}

void UIStallLogic::onClickButtonCallBack_UIBCkBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBCkBtn01", __LINE__, [&] {
        // Reads from the goods on display, so the id and both prices in the message are those the
        // player sees. If the selected key has no goods, nothing is sent.
        auto* goods = m_pShownGoods && m_pShownGoods->count() > 0
                          ? m_pShownGoods->objectForKeyAs<BoothGoods>(m_nSelectedCell)
                          : nullptr;
        if (!goods)
            return;
        Packets::CGBuyGoodOnShelves message;
        message.m_nOwnerID = m_nOwnerID;
        message.m_nIndex = static_cast<int16_t>(m_nSelectedCell);
        message.m_nGoodsID = goods->getId();
        message.m_nCash = goods->getCash();
        message.m_nGameGold = goods->getGameGold();
        send(message);
    });
}

void UIStallLogic::onClickButtonCallBack_UIBCkBtn02(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBCkBtn02", __LINE__, [&] {
        // Cleared before sendList, which copies the text into the request; otherwise an old search
        // would filter the list.
        m_strSearchText.clear();
        sendList(1);
        m_nListPage = 1;
        // openList has to follow closeUI, which would otherwise take the new list window down
        // again. With the flag off, a late kOwnStallChanged no longer redraws the own stall.
        closeUI();
        DataManager::getInstance()->stallPricing = false;
        openList();
    });
}

void UIStallLogic::onClickButtonCallBack_UIBCkSSBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBCkSSBtn", __LINE__, [&] {
        if (m_pUIBuyingChakan)
            takeText(m_pUIBuyingChakan->getNameBox());
        Packets::CGModifyTanWeiName message;
        message.m_strName = m_strStallName;
        send(message);
    });
}

void UIStallLogic::onClickButtonCallBack_BCkLeftArrow(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_BCkLeftArrow", __LINE__, [&] { turnPage(-1); });
}

void UIStallLogic::onClickButtonCallBack_BCkRightArrow(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_BCkRightArrow", __LINE__, [&] { turnPage(1); });
}

// Works in whole pages. With a width of 400 and an offset of -400 the page is 1: a step of 1 moves
// to -800, a step of -1 to 0. With 9 goods there are 3 pages, so on page 2 a step of 1 is ignored.
// The width check also guards the division.
void UIStallLogic::turnPage(int step) {
    CustomScrollView* scroll = m_pUIBuyingChakan ? m_pUIBuyingChakan->getScrollView() : nullptr;
    if (!scroll || m_fPageWidth <= 0)
        return;
    // The content moves left as the page grows: page p rests at x = -p * W.
    const engine::Point offset = scroll->getContentOffset();
    const int page = -static_cast<int>(offset.x / m_fPageWidth);
    const int pages = m_nGoodsCount > 0 ? (m_nGoodsCount + kGoodsPerPage - 1) / kGoodsPerPage : 1;
    if (step < 0 ? page <= 0 : page >= pages - 1)
        return;
    scroll->setContentOffset(engine::Point(offset.x - step * m_fPageWidth, offset.y), false);
    scroll->reSetButtonEvent();
}

void UIStallLogic::onClickButtonCallBack_UIBDJCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBDJCloseBtn", __LINE__, [&] { closePricePopup(); });
}

void UIStallLogic::onClickButtonCallBack_UIBDJSsBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBDJSsBtn", __LINE__, [&] {
        if (UIBuyingDingjia* popup = m_pUIBuyingDingjia.get()) {
            // A price typed without the return key still counts; an empty box
            // keeps the price taken before.
            for (CustomEditBox* box : {popup->getCashBox(), popup->getGoldBox()})
                if (box && !box->getText().empty())
                    takeText(box);
        }
        // The popup stays open and keeps its prices after sending. It closes when kOwnStallChanged
        // reports the changed stall.
        Packets::CGGoodToShelves message;
        message.m_nIndex = static_cast<int16_t>(m_nBagCell);
        message.m_nCash = m_nCash;
        message.m_nGameGold = m_nGameGold;
        send(message);
    });
}

void UIStallLogic::onClickButtonCallBack_BuyingListCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_BuyingListCloseBtn", __LINE__, [&] { closeList(); });
}

// The two option handlers swap the members, so the option that was tapped is always passed first.
void UIStallLogic::onClickButtonCallBack_UIBLSsXzBtn01(engine::Ref*, engine::ControlEvent) {
    toggleOption(m_nFirstOption, m_nSecondOption, true);
}

void UIStallLogic::onClickButtonCallBack_UIBLSsXzBtn02(engine::Ref*, engine::ControlEvent) {
    toggleOption(m_nSecondOption, m_nFirstOption, false);
}

void UIStallLogic::onClickButtonCallBack_UIBLSsBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBLSsBtn", __LINE__, [&] {
        if (m_pUIBuyingList)
            takeText(m_pUIBuyingList->getSearchBox());
        // A new search starts again at page 1. The kind must be set before sendList reads it: 1
        // with the first option on, 0 with the second, 10 with neither.
        m_nListPage = 1;
        m_nSearchKind = m_nFirstOption    ? kFirstSearchKind
                        : m_nSecondOption ? kSecondSearchKind
                                          : kDefaultSearchKind;
        sendList(1);
    });
}

void UIStallLogic::onClickButtonCallBack_UIBLLeftBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBLLeftBtn", __LINE__, [&] {
        // m_nListPage is the controller's own count of the page it asked for. The page number in
        // the received list only sets the label and the state of the buttons.
        --m_nListPage;
        sendList(m_nListPage);
    });
}

void UIStallLogic::onClickButtonCallBack_UIBLRightBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBLRightBtn", __LINE__, [&] {
        ++m_nListPage;
        sendList(m_nListPage);
    });
}

void UIStallLogic::onClickButtonCallBack_UIBL01Btn01(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIBL01Btn01", __LINE__, [&] {
        Packets::CGTanWeiPlayerList message;
        // m_nOwnerID is not changed here; it follows when kStallGoodsArrived names the owner, so
        // an open view keeps its owner until then.
        message.m_nOwnerID = tagOf(sender);
        send(message);
    });
}

void UIStallLogic::onClickButtonCallBack_UISBCNodeBtn01(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UISBCNodeBtn01", __LINE__,
            [&] { selectCell(dynamic_cast<engine::ControlButton*>(sender)); });
}

void UIStallLogic::onClickButtonCallBack_UISBCNode01Item01Btn(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UISBCNode01Item01Btn", __LINE__, [&] {
        m_nSelectedCell = tagOf(sender);
        // In the own stall only the cell is remembered. Goods are looked up in the held entry,
        // which belongs to another player's stall.
        if (DataManager::getInstance()->stallPricing || !m_pViewedEntry || !m_pViewedEntry->m_dicGoods)
            return;
        auto* goods = m_pViewedEntry->m_dicGoods->objectForKeyAs<BoothGoods>(m_nSelectedCell);
        if (!goods)
            return;
        // The item view gets the owner, the goods id and the cell, which together name one item on
        // a stall, and also the stall window itself.
        Events::EVENTPARAM param;
        param.nParam1[0] = m_nOwnerID;
        param.nParam1[1] = goods->getId();
        param.nParam1[2] = m_nSelectedCell;
        param.pParam[4] = m_pUIBuyingChakan.get();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
    });
}
