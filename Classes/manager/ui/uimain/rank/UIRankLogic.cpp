/*
 * Runs the ranking window and the popup with a ranked player's equipment. On the board side a tab
 * press sends a request through sendMsg, and the answer comes back through updateRankingValue,
 * whose overloads share showBoard. On the details side a press on a row asks for a player,
 * updateRankInfo fills the popup, and a press on an equipment cell goes through lookEquip, which
 * may have to wait for one or two look-up replies before the tip appears. The windows must be
 * created before their fill methods have anything to work on, and the closing handler lets go of
 * windows and controller together.
 */
#include "manager/ui/uimain/rank/UIRankLogic.h"

#include <cstdio>
#include <string>

#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/Rank/RankMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/other/OtherNetData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/rank/UIRankLogic.cpp";
constexpr int kTextRankTitle = 1436;
constexpr int kTextNameTitle = 2301;
constexpr int kTextNoPosition = 411;
constexpr int kTextTips = 100131;
constexpr int kTextGuildTips = 100132;
constexpr int kTextNotFound = 177;
constexpr int kShowKind = 5;
constexpr int kRealmTab = 3;
// Inside this class the extra item lives in cell 15, but look-up requests and replies call it 16.
// sendEquipLook and onEvent translate between the two.
constexpr int kExtraCell = 15;
constexpr int kAskedExtraCell = 16;
constexpr int kLastCell = 70;
constexpr int kFrameNone = 1;
constexpr int kWornBeforeExtraColour = 13;
constexpr const char* kBindMark = "bangding.png";
constexpr const char* kDigitFrame = "ui_shentong_%d.png";
// The value header of each tab.
constexpr std::array<int, UIRankLogic::kTabs> kValueHeaders = {5405, 425,  5402, 4623,
                                                               413,  6354, 5405, 100308};
// The board each tab asks for.
constexpr std::array<int, UIRankLogic::kTabs> kTabBoards = {0, 1, 2, 3, 5, 7, 8, 9};

// Accepts null, so nodes a layout does not provide need no check at the call.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

engine::SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A missing dictionary and a missing key both give null.
template <class T> T* at(engine::IntDictionary* dictionary, int key) {
    return dictionary ? dictionary->objectForKeyAs<T>(key) : nullptr;
}

int ownPlayerId() {
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    return own ? own->m_nPlayerID : 0;
}

BaseGoods* ownWorn(int cell) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    return store ? at<BaseGoods>(store->getGoods(GOODS_TYPE_BODY), cell) : nullptr;
}

// An exception ends here with an assert report; whatever the body did before it stays done. A
// return inside the body leaves only the lambda, so code after the guarded call still runs, as in
// onEvent.
template <class Body> void guarded(const char* function, Body body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace

UIRankLogic* UIRankLogic::createRankLogic() {
    return engine::createRef<UIRankLogic>();
}

// The dictionaries exist from the start, so the popup code can fill and query them without
// creating them first.
UIRankLogic::UIRankLogic()
    : m_cellButtons(engine::IntDictionary::create()), m_cellIcons(engine::IntDictionary::create()),
      m_cellFrames(engine::IntDictionary::create()), m_cellBindMarks(engine::IntDictionary::create()) {}

UIRankLogic::~UIRankLogic() = default;

// ---- Board side ----

int UIRankLogic::createUI() {
    // The result is 0 for success and 1 for a layout that could not be loaded; showRanking keeps
    // the controller only on 0.
    auto* window = dynamic_cast<UIRanking*>(CCBLoader::GetMe()->GetNode(UIRanking::kLayoutPath, nullptr));
    if (!window) {
        engine::checkLine(kSource, "createUI", 341);
        return 1;
    }
    // Stored before initUIRanking runs, which reads the member.
    m_pUIRanking = window;
    window->setUIRankLogic(this);
    initUIRanking();
    return 0;
}

UIScrollRankingLeft* UIRankLogic::getTabStrip() const {
    if (!m_pUIRanking || !m_pUIRanking->m_pUIScrollViewRankingLeft)
        return nullptr;
    // The strip is the scroll view's own container, so it is null when the view holds another kind
    // of node.
    return dynamic_cast<UIScrollRankingLeft*>(m_pUIRanking->m_pUIScrollViewRankingLeft->getContainer());
}

namespace {
// Measured on the first tab; without one the strip is simply not shifted.
float tabHeight(UIScrollRankingLeft* strip) {
    return strip && strip->m_pTabs[0] ? strip->m_pTabs[0]->getContentSize().height : 0.0f;
}
} // namespace

void UIRankLogic::initUIRanking() {
    // Headers, tips and rows are set up only when the tab strip was found, but the first board is
    // requested either way.
    if (UIScrollRankingLeft* strip = getTabStrip()) {
        strip->setUIRankLogic(this);
        m_tabButtons = strip->m_pTabs;
        for (int i = 0; i < kTabs; ++i)
            m_valueHeaders[i] = Language::GetText(kValueHeaders[i]);
        m_strTips = Language::GetText(kTextTips);
        m_strGuildTips = Language::GetText(kTextGuildTips);
        initValueScrollView();
        initRankInfo();
        // The same place the up arrow moves the strip to.
        strip->setPosition(engine::Point(0, -tabHeight(strip)));
    }
    // Comes after the rows are built, because sendMsg scrolls the list with the content height
    // measured there.
    sendMsg(RANK_SHENTONG, 1);
    if (m_pUIRanking->m_pUIScrollViewRankingValue)
        m_pUIRanking->m_pUIScrollViewRankingValue->topContent();
}

// Builds the fixed set of rows once; later boards only rewrite and show or hide them. The first
// row is made ahead of the others to measure by, then reused as element 0.
void UIRankLogic::initValueScrollView() {
    CustomScrollView* list = m_pUIRanking ? m_pUIRanking->m_pUIScrollViewRankingValue.get() : nullptr;
    if (!list)
        return;
    engine::RefPtr<UIScrollRankingList> first(createUIScrollItem());
    // The list is laid out from the first row: without one there is no list.
    if (!first)
        return;
    m_nRowWidth = static_cast<int>(first->getContentSize().width);
    m_nRowHeight = static_cast<int>(first->getContentSize().height);
    list->setContentSize(engine::Size(m_nRowWidth, static_cast<float>(kRows * m_nRowHeight)));
    list->setPageNum(kPages);
    list->setIsOnePage(true);
    list->setHideEvent(true);
    list->setDelegate(this);
    list->reSetButtonEvent();
    engine::Node* container = list->getContainer();
    if (!container)
        return;
    // Kept for setCurVector and showBoard, which scroll back to the top with it.
    m_fContentHeight = list->getContentSize().height;
    for (int k = 0; k < kRows; ++k) {
        engine::RefPtr<UIScrollRankingList> row(k == 0 ? first.get() : createUIScrollItem());
        if (!row)
            continue;
        m_rows[k] = row;
        container->addChild(row.get());
        // Rows are stacked from the bottom up, so element 0 is the lowest. If kRows were 10,
        // element 0 would sit at y 0 with tag 9, and element 9 at the top with tag 0.
        row->setTag(kRows - 1 - k);
        row->setPosition(engine::Point(0, static_cast<float>(k) * row->getContentSize().height));
        initItem(row.get());
    }
    // Brings the top of the content to the top of the view: a view 300 high over content 1000 high
    // needs the offset -700.
    list->setContentOffset(engine::Point(0, list->getViewSize().height - m_fContentHeight), false);
}

// Null when the layout does not load. The medals start hidden, and setItemValue shows one when the
// rank calls for it.
UIScrollRankingList* UIRankLogic::createUIScrollItem() {
    auto* row = dynamic_cast<UIScrollRankingList*>(
        CCBLoader::GetMe()->GetNode(UIScrollRankingList::kLayoutPath, nullptr));
    if (!row)
        return nullptr;
    row->setUIRankLogic(this);
    // With the lower left corner as origin, multiples of the row height stack the rows without
    // gaps.
    row->setAnchorPoint(engine::Point(0, 0));
    row->ignoreAnchorPointForPosition(true);
    for (auto& medal : row->m_pMedals)
        show(medal.get(), false);
    return row;
}

void UIRankLogic::initItem(UIScrollRankingList* row) {
    if (!row)
        return;
    uiset::text(row->m_pUISRLtxt01.get(), "");
    uiset::text(row->m_pUISRLtxt02.get(), "");
    uiset::text(row->m_pUISRLtxt03.get(), "");
}

void UIRankLogic::initRankInfo() {
    if (!m_pUIRanking)
        return;
    // Only the two fixed headers are set here; the third depends on the tab and is set by
    // showBoard.
    uiset::text(m_pUIRanking->m_pUIRankingLLTxt01.get(), Language::GetText(kTextRankTitle));
    uiset::text(m_pUIRanking->m_pUIRankingLLTxt02.get(), Language::GetText(kTextNameTitle));
    uiset::text(m_pUIRanking->m_pUIRankingNum01.get(), "0");
}

void UIRankLogic::sendMsg(int type, int page) {
    guarded("sendMsg", [&] {
        // The page is narrowed to one byte: 256 would be sent as 0.
        m_nPage = static_cast<uint8_t>(page);
        // Blanks the list before the request goes out, so the old board's texts are not taken for
        // the new one while the answer is on its way.
        setCurVector();
        // Works for any request type with an m_nPage field. Each call fills and sends its own
        // copy, which lives only until SendPacket returns.
        const auto send = [this](auto request) {
            request.m_nPage = m_nPage;
            SocketOutputStream::SendPacket(&request);
        };
        switch (type) {
        case RANK_SHENTONG:
            send(Packets::CGRankShenTong());
            break;
        case RANK_LEVEL:
            send(Packets::CGRankPersonLevel());
            break;
        case RANK_MONEY:
            send(Packets::CGRankMoney());
            break;
        case RANK_JINGJIE:
            send(Packets::CGRankJingJie());
            break;
        case RANK_LIANZHAN:
            send(Packets::CGRankLianZhan());
            break;
        case RANK_HORSE:
            send(Packets::CGRankHorse());
            break;
        case RANK_WUGONG:
            send(Packets::CGRankWuGong());
            break;
        case RANK_FABAO:
            send(Packets::CGRankFaBao());
            break;
        case RANK_BANGHUI:
            send(Packets::CGRankBangHui());
            break;
        case RANK_WING:
            send(Packets::CGRankWing());
            break;
        default:
            // An unknown type sends nothing, though the rows have already been blanked.
            engine::checkLine(kSource, "sendMsg", 862);
            break;
        }
        engine::log("pag:%d", page);
    });
}

// Empties the texts of all rows and scrolls to the top. The rows themselves stay in the list.
void UIRankLogic::setCurVector() {
    for (auto& row : m_rows)
        initItem(row.get());
    CustomScrollView* list = m_pUIRanking ? m_pUIRanking->m_pUIScrollViewRankingValue.get() : nullptr;
    if (list)
        list->setContentOffset(engine::Point(0, list->getViewSize().height - m_fContentHeight), false);
}

// The element counts from the bottom of the list, so callers holding a board position pass kRows -
// 1 minus that position.
UIScrollRankingList* UIRankLogic::getRow(int element) const {
    return element >= 0 && element < kRows ? m_rows[element].get() : nullptr;
}

// The part common to all boards: header, tab buttons, own rank, rows, tips and page count. The
// value callback writes one row and is where the row types differ.
template <class Row, class Value>
void UIRankLogic::showBoard(const Packets::CRankBoardList<Row>& list, int tab, bool guild, Value value) {
    guarded("updateRankingValue", [&] {
        // Tabs from kTabs up to 29 are accepted although they have no button: they take the last
        // header and leave the tab buttons as they are.
        if (tab < 0 || tab > 29 || !m_pUIRanking) {
            engine::log("invalid Indxe :%d", tab);
            return;
        }
        uiset::text(m_pUIRanking->m_pUIRankingLLTxt03.get(), m_valueHeaders[tab < kTabs ? tab : kTabs - 1]);
        initLeftButtonEventFuns(tab);
        const int own = list.m_nOwnRank;
        // A rank outside 1 to kRows, 0 for instance, shows the text for no position instead of a
        // number.
        uiset::text(m_pUIRanking->m_pUIRankingNum01.get(),
                    own >= 1 && own <= kRows ? std::to_string(own) : Language::GetText(kTextNoPosition));
        const int count = list.count();
        // Bounded by kRows as well, so entries beyond the rows built are left out.
        for (int i = 0; i < count && i < kRows; ++i) {
            const Row& row = list.rows()[i];
            value(row, i);
        }
        // Rows past this board's count would show another board's names, or
        // nothing: only the board's own rows are shown.
        for (int i = 0; i < kRows; ++i)
            if (UIScrollRankingList* item = getRow(kRows - 1 - i))
                item->setVisible(i < count);
        uiset::text(m_pUIRanking->m_pRankingTipsLabel.get(), guild ? m_strGuildTips : m_strTips);
        if (CustomScrollView* view = m_pUIRanking->m_pUIScrollViewRankingValue.get())
            view->setContentOffset(engine::Point(0, view->getViewSize().height - m_fContentHeight), false);
        m_nValidPages = count / kRowsPerPage + 1;
        engine::log("ValidPageNum :%d", m_nValidPages);
        if (CustomScrollView* view = m_pUIRanking->m_pUIScrollViewRankingValue.get())
            view->setValidPageNum(m_nValidPages);
    });
}

void UIRankLogic::updateRankingValue(const Packets::CRankBoardList<Packets::CRankRow>& list, int tab) {
    showBoard(list, tab, false, [&](const Packets::CRankRow& row, int i) {
        // On this tab the value is an id, shown as the name the database has for it. Without a
        // database the column stays empty.
        if (tab == kRealmTab) {
            std::string realm;
            if (DBManager* db = DBManager::getInstance())
                db->queryFixRealmName(row.m_nValue, realm);
            setItemValue(row.m_nPlayerID, i, row.m_nRank, row.m_strName, realm);
        } else {
            setItemValue(row.m_nPlayerID, i, row.m_nRank, row.m_strName, row.m_nValue);
        }
    });
}

void UIRankLogic::updateRankingValue(const Packets::CRankHorseList& list, int tab) {
    showBoard(list, tab, false, [&](const Packets::CRankHorseRow& row, int i) {
        setItemValue(row.m_nPlayerID, i, row.m_nRank, row.m_strName, row.m_nValue);
    });
}

void UIRankLogic::updateRankingValue(const Packets::CRankBoardList<Packets::CRankPlainRow>& list, int tab) {
    showBoard(list, tab, false, [&](const Packets::CRankPlainRow& row, int i) {
        setItemValue(row.m_nPlayerID, i, row.m_nRank, row.m_strName, row.m_nValue);
    });
}

void UIRankLogic::updateRankingValue(const Packets::CRankBangHuiList& list, int tab) {
    showBoard(list, tab, true, [&](const Packets::CRankGuildRow& row, int i) {
        // A guild's value is held in another form than the other boards' and is converted first.
        setItemValue(row.m_nPlayerID, i, row.m_nRank, row.m_strName, Packets::rankGuildValue(row.m_dValue));
    });
}

// Formats the number and leaves the rest to the text version.
void UIRankLogic::setItemValue(int id, int row, int rank, const std::string& name, int value) {
    setItemValue(id, row, rank, name, std::to_string(value));
}

void UIRankLogic::setItemValue(int id, int row, int rank, const std::string& name, const std::string& value) {
    // Board position 0 belongs at the top, which is the last element.
    UIScrollRankingList* item = row >= 0 && row < kRows ? getRow(kRows - 1 - row) : nullptr;
    if (!item)
        return;
    // The tag carries the player's id to onClickButtonCallBack_onClickRankItem, which reads it
    // back from the pressed node.
    if (item->m_ponClickRankItem)
        item->m_ponClickRankItem->setTag(id);
    // Ranks 1 to 3 show a medal in place of the number: rank 2 hides the text and shows
    // m_pMedals[1], while rank 4 shows "4" and no medal.
    const bool medal = rank >= 1 && rank <= 3;
    if (!medal)
        uiset::text(item->m_pUISRLtxt01.get(), std::to_string(rank));
    show(item->m_pUISRLtxt01.get(), !medal);
    // All three medals are set each time, since the row may still show one from an earlier board.
    for (int i = 0; i < 3; ++i)
        show(item->m_pMedals[i].get(), medal && rank == i + 1);
    uiset::text(item->m_pUISRLtxt02.get(), name);
    uiset::text(item->m_pUISRLtxt03.get(), value);
}

void UIRankLogic::initLeftButtonEventFuns(int tab) {
    // A tab without a button must not enable all the others, so nothing changes.
    if (tab < 0 || tab >= kTabs)
        return;
    // The current tab's button is disabled, which also stops the same board from being asked for
    // again by a press.
    for (int i = 0; i < kTabs; ++i)
        if (m_tabButtons[i])
            m_tabButtons[i]->setEnabled(i != tab);
}

// A tab's position is not its board's number: tab 4 asks for board 5 and tab 5 for board 7, so the
// table translates.
#define RANK_TAB_HANDLER(Button, Tab)                                                                        \
    void UIRankLogic::onClickButtonCallBack_##Button(engine::Ref*, engine::ControlEvent) {                   \
        sendMsg(kTabBoards[Tab], 1);                                                                         \
    }
// The button names skip 05 and 07, while the tab index runs on without gaps.
RANK_TAB_HANDLER(UISRLBtn01, 0)
RANK_TAB_HANDLER(UISRLBtn02, 1)
RANK_TAB_HANDLER(UISRLBtn03, 2)
RANK_TAB_HANDLER(UISRLBtn04, 3)
RANK_TAB_HANDLER(UISRLBtn06, 4)
RANK_TAB_HANDLER(UISRLBtn08, 5)
RANK_TAB_HANDLER(UISRLBtn09, 6)
RANK_TAB_HANDLER(UISRLBtn10, 7)
#undef RANK_TAB_HANDLER

void UIRankLogic::onClickButtonCallBack_UIRkuparrow(engine::Ref*, engine::ControlEvent) {
    if (UIScrollRankingLeft* strip = getTabStrip())
        strip->setPosition(engine::Point(0, -tabHeight(strip)));
}

void UIRankLogic::onClickButtonCallBack_UIRkDownarrow(engine::Ref*, engine::ControlEvent) {
    if (UIScrollRankingLeft* strip = getTabStrip())
        strip->setPosition(engine::Point(0, 0));
}

// Lets go of the controller's references to the window, the popup and the tab buttons. A caller
// that still needs either window takes its own reference first, as the close handler does.
void UIRankLogic::releseUIRanking() {
    for (auto& tab : m_tabButtons)
        tab = nullptr;
    m_pUIRanking = nullptr;
    m_pInfoPanel = nullptr;
}

namespace {
// Hidden and taken off the screen; it lives to the end of the frame, as the
// press that closes it is still being delivered.
void takeOff(UIBaseLayer* window) {
    if (!window)
        return;
    // Must come before removeFromParent, which may drop the last other reference. The autorelease
    // balances the retain later.
    window->retain();
    window->autorelease();
    window->setIsClickAndVisible(false, true);
    window->removeFromParent();
}
} // namespace

void UIRankLogic::onClickButtonCallBack_UIRkclose(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIRkclose", [this] {
        // Local references keep both windows alive between releseUIRanking, which clears the
        // members, and takeOff.
        engine::RefPtr<UIRanking> window = m_pUIRanking;
        engine::RefPtr<UIRankingTips> panel = m_pInfoPanel;
        releseUIRanking();
        takeOff(window.get());
        takeOff(panel.get());
        // The HUD lets this controller go; it lasts to the end of the frame.
        retain();
        // Balances the retain, so the object still exists when releaseRankLogic drops the HUD's
        // reference in the middle of this call.
        autorelease();
        UIMain_0316* main = UIMain_0316::getInstance();
        if (UIMainLogic* hud = main ? main->getUIMainLogic() : nullptr)
            hud->releaseRankLogic();
    });
}

// ---- Details side ----

int UIRankLogic::createInfoUI() {
    auto* panel =
        dynamic_cast<UIRankingTips*>(CCBLoader::GetMe()->GetNode(UIRankingTips::kLayoutPath, nullptr));
    // Reports like createUI: 1 on failure, with the member left empty, and the row presses then
    // ask for nothing.
    if (!panel) {
        engine::checkLine(kSource, "createInfoUI", 892);
        return 1;
    }
    m_pInfoPanel = panel;
    panel->setUIRankLogic(this);
    initInfoPanel();
    return 0;
}

// Sets up the popup's lookups by cell number. The steps build on each other: frames are placed at
// the buttons, and binding marks at the frames, so a cell without a button gets neither.
void UIRankLogic::initInfoPanel() {
    if (!m_pInfoPanel)
        return;
    m_digits = m_pInfoPanel->m_pDigits;
    for (std::size_t i = 0; i < kRankCells.size(); ++i) {
        // The popup's arrays are in table order but the dictionaries are keyed by cell: the button
        // at index 12 is stored under 15.
        const int cell = kRankCells[i].cell;
        if (m_pInfoPanel->m_pCellButtons[i])
            m_cellButtons->setObject(m_pInfoPanel->m_pCellButtons[i].get(), cell);
        if (m_pInfoPanel->m_pCellIcons[i])
            m_cellIcons->setObject(m_pInfoPanel->m_pCellIcons[i].get(), cell);
    }
    for (const RankCell& row : kRankCells) {
        auto* button = at<engine::Node>(m_cellButtons.get(), row.cell);
        EffectEquipColor* frame = EffectEquipColor::createEffectEquipColor();
        // The cell is passed over without a frame; later lookups give null and are checked.
        if (!button || !button->getParent() || !frame)
            continue;
        // The frame goes to the button's parent at order 2 and the mark to the same parent at
        // order 3, so the mark is drawn above the frame.
        button->getParent()->addChild(frame, 2);
        frame->setPosition(button->getPosition());
        m_cellFrames->setObject(frame, row.cell);
    }
    // Holds the viewed player's goods from here on; setNewDate refills this same object for each
    // player.
    m_pViewedPlayer = OtherNetData::createOtherNetData();
    for (const RankCell& row : kRankCells) {
        auto* frame = at<engine::Node>(m_cellFrames.get(), row.cell);
        engine::SpriteFrame* picture = frameNamed(kBindMark);
        // If the picture is not loaded an empty sprite takes its place, so the mark's entry still
        // exists.
        engine::Sprite* mark =
            picture ? engine::Sprite::createWithSpriteFrame(picture) : engine::Sprite::create();
        if (!frame || !frame->getParent() || !mark)
            continue;
        frame->getParent()->addChild(mark, 3);
        mark->setPosition(frame->getPosition());
        mark->setVisible(false);
        m_cellBindMarks->setObject(mark, row.cell);
    }
}

EffectEquipColor* UIRankLogic::getCellFrame(int cell) const {
    return at<EffectEquipColor>(m_cellFrames.get(), cell);
}

void UIRankLogic::onClickButtonCallBack_onClickRankItem(engine::Ref* sender, engine::ControlEvent) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Without its popup a row shows nothing, so it asks for nothing.
    if (!node || node->getTag() <= 0 || !m_pInfoPanel)
        return;
    // Emptied before asking, so the previous player's figure and items do not linger until the
    // reply.
    clearLastInfo();
    Packets::CGRankInfo request;
    request.m_nPlayerID = node->getTag();
    SocketOutputStream::SendPacket(&request);
}

// Brings the popup back to empty: figure, digits, frames, binding marks and icon pictures. It runs
// on the row press and again just before new data is filled in, so a second reply does not pile up
// on the first.
void UIRankLogic::clearLastInfo() {
    if (m_pInfoPanel && m_pInfoPanel->m_pUIRkMiddle_renwu)
        m_pInfoPanel->m_pUIRkMiddle_renwu->removeChildByTag(kFigureTag);
    // Zero produces no digits, which hides all the digit sprites.
    setShenTong(0);
    hideEquipColor();
    for (const RankCell& row : kRankCells)
        if (auto* icon = at<engine::Sprite>(m_cellIcons.get(), row.cell))
            icon->setTexture(nullptr);
}

void UIRankLogic::setShenTong(int value) {
    // Digits fill the sprites from the left: 305 puts 3, 0 and 5 on sprites 0 to 2 and hides the
    // others. Zero and negative values show nothing.
    const std::string digits = value > 0 ? std::to_string(value) : std::string();
    for (int i = 0; i < UIRankingTips::kDigits; ++i) {
        engine::Sprite* digit = m_digits[i].get();
        if (!digit)
            continue;
        if (i < static_cast<int>(digits.size())) {
            char name[32];
            // Subtracting '0' turns the character into its number, so '3' gives ui_shentong_3.png.
            std::snprintf(name, sizeof name, kDigitFrame, digits[i] - '0');
            if (engine::SpriteFrame* frame = frameNamed(name))
                digit->setDisplayFrame(frame);
            digit->setVisible(true);
        } else {
            digit->setVisible(false);
        }
    }
}

// Resets every cell of the table, whether or not the last player wore something there.
void UIRankLogic::hideEquipColor() {
    for (const RankCell& row : kRankCells) {
        if (EffectEquipColor* frame = getCellFrame(row.cell))
            frame->setEquipColor(kFrameNone);
        show(at<engine::Node>(m_cellBindMarks.get(), row.cell), false);
    }
}

void UIRankLogic::updateRankInfo(Packets::CRankInfo info) {
    guarded("updateRankInfo", [&] {
        if (!m_pInfoPanel)
            return;
        // The player gets a message and the popup keeps its contents, since clearing comes only
        // later.
        if (info.m_nFound == 0) {
            UIShowMsg msg(kTextNotFound);
            msg.m_nShowType = kShowKind;
            msg << UIShowMsg::SHOWMSG;
            return;
        }
        // The local reference keeps the figure's data alive until setNewDate has handed it to the
        // player sprite.
        engine::RefPtr<OtherPlayerData> figure(OtherPlayerData::create());
        if (!figure)
            return;
        figure->m_nJob = static_cast<uint8_t>(info.m_nProfession & 0xFF);
        figure->m_bOnHorse = info.m_nRiding != 0;
        // The model is passed on only for a rider; on foot the figure keeps its default.
        if (figure->m_bOnHorse)
            figure->m_nHorseModelID = info.m_nHorseModelID;
        clearLastInfo();
        setShenTong(info.m_nShenTong);
        setNewDate(info, figure.get());
    });
}

namespace {
void showIcon(engine::IntDictionary* icons, int cell, int itemId) {
    auto* icon = at<engine::Sprite>(icons, cell);
    if (!icon)
        return;
    // Without a database the icon keeps the picture it has.
    if (DBManager* db = DBManager::getInstance())
        Utils::setTexture2DByIconID(icon, db->queryGoodBigIcon(itemId));
    icon->setZOrder(100);
}
} // namespace

// Fills two stores from one packet: the viewed player's goods by cell, which lookEquip reads
// later, and the figure's show data, which the player sprite is built from. It then draws icons,
// frames, figure and name.
void UIRankLogic::setNewDate(Packets::CRankInfo info, OtherPlayerData* figure) {
    if (!m_pViewedPlayer || !figure)
        return;
    OtherNetData& viewed = *m_pViewedPlayer;
    viewed.m_nRoleID = info.m_nPlayerID;
    viewed.m_nHorseModelID = info.m_nHorseModelID;
    if (!viewed.m_dicEquip)
        viewed.m_dicEquip = engine::IntDictionary::create();
    // The object is reused between players, so the last one's goods would otherwise stay in cells
    // the new one leaves empty.
    viewed.m_dicEquip->removeAllObjects();
    if (!figure->m_dicShowEquip)
        figure->m_dicShowEquip = engine::IntDictionary::create();
    for (const Packets::CRankInfoItem& item : info.items()) {
        BodyGoods* goods = BodyGoods::createGoods();
        if (!goods)
            continue;
        goods->setIndex(item.m_nCell);
        goods->setId(item.m_nItemID);
        // Several packet fields are narrowed to 8 bits here. The intensify value serves both as
        // level and as count.
        goods->setIntensifyLevel(static_cast<int8_t>(item.m_nIntensify));
        goods->setQuality(static_cast<int8_t>(item.m_nColor));
        goods->setBinding(0);
        goods->setFullStar(static_cast<int8_t>(item.m_nFullStar));
        goods->setMaxNewGems(static_cast<int8_t>(item.m_nMaxNewGems));
        goods->setIntensifyCount(static_cast<int8_t>(item.m_nIntensify));
        goods->setTotem(static_cast<int8_t>(item.m_nTotem));
        goods->setTopGem(static_cast<int8_t>(item.m_nTopGem));
        goods->setTopLevel(static_cast<int8_t>(item.m_nTopLevel));
        goods->setFullBorn(static_cast<int8_t>(item.m_nFullBorn));
        viewed.m_dicEquip->setObject(goods, item.m_nCell);
        // Keyed by item id rather than cell, so two items with the same id share one entry and the
        // later one counts.
        figure->m_dicShowEquip->setObject(engine::Integer::create(item.m_nFullStar), item.m_nItemID);
        // Goods in a cell without a button are stored but not drawn.
        if (!at<engine::Node>(m_cellButtons.get(), item.m_nCell))
            continue;
        showIcon(m_cellIcons.get(), item.m_nCell, item.m_nItemID);
        if (EffectEquipColor* frame = getCellFrame(item.m_nCell))
            frame->setEquipColor(item.m_nColor);
    }
    // The extra item comes outside the list and is filed under cell 15 with only its id and index
    // set.
    if (info.m_nExtraItemID > 0) {
        if (BodyGoods* goods = BodyGoods::createGoods()) {
            goods->setId(info.m_nExtraItemID);
            goods->setIndex(kExtraCell);
            viewed.m_dicEquip->setObject(goods, kExtraCell);
        }
        if (at<engine::Node>(m_cellButtons.get(), kExtraCell))
            showIcon(m_cellIcons.get(), kExtraCell, info.m_nExtraItemID);
        EffectEquipColor* frame = getCellFrame(kExtraCell);
        // Its colour is read from the list's entry at index 13, which exists only with 14 items or
        // more. With fewer the frame is left as it is.
        if (frame && static_cast<int>(info.items().size()) > kWornBeforeExtraColour)
            frame->setEquipColor(info.items()[kWornBeforeExtraColour].m_nColor);
    }
    // Created after the loop, because initPlayer takes the figure whose show data the loop filled.
    OtherPlayer* player = OtherPlayer::createPlayer();
    if (player) {
        player->initPlayer(figure);
        player->setDirectionForImmediately(4);
        player->setStand();
        player->hiddenInformation(true);
        player->setSignVisible(false);
    }
    // The goods are stored by now, so a missing popup skips only the name and the figure.
    if (!m_pInfoPanel)
        return;
    uiset::text(m_pInfoPanel->m_pUIRankingTipsName.get(), info.m_strName);
    if (player && m_pInfoPanel->m_pUIRkMiddle_renwu) {
        // The tag lets clearLastInfo find and remove the figure later.
        m_pInfoPanel->m_pUIRkMiddle_renwu->addChild(player, 1, kFigureTag);
        // Lowers the figure in proportion to its size: a height of 200 gives y -164.
        player->setPosition(engine::Point(0, -0.82f * player->getContentSize().height));
    }
}

// The registered listener itself is the sign of a pending look-up, so there is no separate flag to
// keep in step.
bool UIRankLogic::waitingForLookUp() {
    return Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(
               kPacketEquipLookUp, this, static_cast<Events::EVENT_EXE>(&UIRankLogic::onEvent)) > 0;
}

void UIRankLogic::sendEquipLook(int playerId, int cell) {
    Packets::CGEquipLook request;
    request.m_nPlayerId = playerId;
    // The one place where cell 15 becomes 16 on its way out.
    request.m_nCell = static_cast<int16_t>(cell == kExtraCell ? kAskedExtraCell : cell);
    request.m_nHorseId = 0;
    SocketOutputStream::SendPacket(&request);
    // One listener per pending look-up: a press while one waits adds none.
    if (!waitingForLookUp())
        Events::EventInterface::PushCallbackEvent_Packet(
            kPacketEquipLookUp, this, static_cast<Events::EVENT_EXE>(&UIRankLogic::onEvent));
}

// Shows the tip for a cell once the details it needs are there. If the viewed item's or the
// player's own item's details are missing, it sends a single request and stops; onEvent calls it
// again with the same cell when the reply arrives.
void UIRankLogic::lookEquip(int cell) {
    guarded("lookEquip", [&] {
        // Remembered before any check, as onEvent stores the reply and resumes by this cell.
        m_nPendingCell = cell;
        if (!m_pViewedPlayer || cell < 1 || cell > kLastCell)
            return;
        BaseGoods* viewed = at<BaseGoods>(m_pViewedPlayer->m_dicEquip.get(), cell);
        if (!viewed)
            return;
        BaseGoods* own = ownWorn(cell);
        // The viewed item comes first, so at most one of the two requests goes out per call.
        if (!viewed->getEquipDynamicInfo()) {
            sendEquipLook(m_pViewedPlayer->m_nRoleID, cell);
            return;
        }
        // Needed only for the comparison: with nothing worn in that cell the tip goes ahead
        // without it.
        if (own && !own->getEquipDynamicInfo()) {
            sendEquipLook(ownPlayerId(), cell);
            return;
        }
        Events::EVENTPARAM param;
        // The first parameter differs when the player wears something in the same cell, and only
        // then is the second item's pointer set.
        param.nParam1[0] = own ? 6 : 1;
        param.nParam1[3] = cell == kExtraCell || cell == kAskedExtraCell ? 1 : 0;
        param.nParam1[4] = 1;
        param.nParam1[7] = 1;
        param.pParam[1] = viewed->getEquipDynamicInfo();
        param.pParam[2] = own ? own->getEquipDynamicInfo() : nullptr;
        Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &param);
    });
}

int UIRankLogic::onEvent(Events::EventInfo& info) {
    // Other events are turned away before the pending state is touched.
    if (info.eventID != kPacketEquipLookUp)
        return 3;
    guarded("onEvent", [&] {
        // Removed before lookEquip runs, so that a further request can register afresh and the
        // count at the end tells whether a new wait has begun.
        Events::EventInterface::DelCallbackEventByMemberFunc_Packet(
            kPacketEquipLookUp, this, static_cast<Events::EVENT_EXE>(&UIRankLogic::onEvent));
        auto* reply = info.executeParam ? static_cast<Packets::GCEquipLookUp*>(
                                              static_cast<Packets::Packet*>(info.executeParam->pParam[0]))
                                        : nullptr;
        if (reply && m_pViewedPlayer) {
            // The details are copied into an object of their own, so the goods do not depend on
            // the packet.
            engine::RefPtr<EquipDynamicInfo> copy(EquipDynamicInfo::create());
            BaseGoods* goods = at<BaseGoods>(m_pViewedPlayer->m_dicEquip.get(), m_nPendingCell);
            if (copy && goods) {
                *copy = reply->m_info;
                // Only the viewed player's details are stored here. A reply about the player's own
                // item fails this test and just leads to the next lookEquip.
                if (copy->ownerId == m_pViewedPlayer->m_nRoleID) {
                    // Turns the asked number 16 back into the cell 15 used here.
                    if (copy->position == kAskedExtraCell)
                        copy->position = kExtraCell;
                    goods->setEquipDynamicInfo(copy.get());
                }
            }
        }
        // With both details missing, the first reply leads to the request for the own item and the
        // second, once those details are in place, to the tip.
        lookEquip(m_nPendingCell);
    });
    // 1 while another look-up is pending, 0 when the wait is over.
    return waitingForLookUp() ? 1 : 0;
}

void UIRankLogic::onClickButtonCallBack_UIRankingTipsclose(engine::Ref*, engine::ControlEvent) {
    // The popup is only hidden and keeps its place, so another row can fill and show it again.
    if (m_pInfoPanel)
        m_pInfoPanel->setIsClickAndVisible(false, true);
}

void UIRankLogic::onClickButtonCallBack_RkUIAttributeMiddle_stz(engine::Ref*, engine::ControlEvent) {
    // The press is logged and has no other effect.
    engine::log("onClickButtonCallBack_RkUIAttributeMiddle_stz");
}

#define RANK_CELL_HANDLER(Name, I)                                                                           \
    void UIRankLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {                     \
        lookEquip(kRankCells[I].cell);                                                                       \
    }
// Expands to one handler per entry of RANK_CELLS, so a new cell needs no code here.
RANK_CELLS(RANK_CELL_HANDLER)
#undef RANK_CELL_HANDLER
