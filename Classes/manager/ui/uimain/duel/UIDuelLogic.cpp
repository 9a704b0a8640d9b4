/*
 * Drives the arena window, its dialogs and the prestige shop: clicks send request packets, and the
 * replies come back through onEvent, which passes them to the methods that fill labels and rows.
 * setUIDuel has to come first, because it builds the dialogs and rows that later steps fill;
 * openUI then shows the window and asks for the arena state. onArenaState stores the opponents
 * that row drawing, paging and challenges read by index. The shop's three tabs share one pool of
 * rows, and the kind in the reply picks the row style. colseUI drops windows and pools together,
 * after which onEvent ignores events until a window is set again.
 */
#include "manager/ui/uimain/duel/UIDuelLogic.h"

#include <algorithm>
#include <cstdio>

#include "Packets/Arena/ArenaAnswers.h"
#include "Packets/Arena/ArenaRequests.h"
#include "Packets/CGShenTong.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/arena/ShengWangData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/duel/DuelLabels.h"
#include "manager/ui/uimain/duel/UIDuel.h"
#include "manager/ui/uimain/duel/UIDuelExchange.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/duel/UIDuelLogic";
constexpr const char* kProfilePath = "20130603/Files/Duel/UIDuelProfile.ccbi";
constexpr const char* kRankingPath = "20130603/Files/Duel/UIDuelRankingLIst.ccbi";
constexpr const char* kAddPath = "20130603/Files/Duel/UIDuelAdd.ccbi";
constexpr const char* kExchangePath = "20130603/Files/Duel/UIDuelExchange.ccbi";
constexpr const char* kRewardPath = "20130603/Files/Duel/UIDuelReward.ccbi";
constexpr const char* kPlayerPath = "20130603/Files/Duel/UIDuelPlayer.ccbi";
constexpr const char* kBarPath = "20130603/Files/Duel/UIDuelBar.ccbi";
// Added to a shop row's height in fillBars, so rows 100 high stand 109 apart.
constexpr float kBarGap = 9.0f;

// Stops exceptions from leaving an event or button callback. Whatever the body did before the
// throw stays done, and the caller carries on after the guarded call. The line number reported is
// the same for all users, so the function name is what tells them apart.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

using duel::setNumber;
using duel::setShown;
using duel::setText;

// The message sits in the first pointer slot of the event's parameters. The cast is unchecked, so
// Message must be the type that belongs to the event ID, as the pairs in onEvent ensure. An event
// without parameters gives null, and the handlers then return.
template <class Message> Message* messageOf(Events::EventInfo& info) {
    return info.executeParam ? static_cast<Message*>(info.executeParam->pParam[0]) : nullptr;
}

// A list that is not there counts as empty, so the index checks in showEquip and buyEquip reject
// every row.
int shopRowCount() {
    engine::Array* rows = DataManager::getInstance()->getShengWangShopDatas();
    return rows ? static_cast<int>(rows->count()) : 0;
}

// Takes a 0-based index, while the row tags are 1-based; callers subtract one and do the range
// check. An entry of another type gives null.
ShengWangData* shopRow(int index) {
    engine::Array* rows = DataManager::getInstance()->getShengWangShopDatas();
    return rows ? dynamic_cast<ShengWangData*>(rows->objectAtIndex(static_cast<std::size_t>(index)))
                : nullptr;
}

} // namespace

engine::Ref* UIDuelLogic::createLogic() {
    return retainedLogic<UIDuelLogic>();
}

UIDuelLogic::UIDuelLogic() = default;

// The arrays are created in init, so they are still null if it did not run.
UIDuelLogic::~UIDuelLogic() {
    // Callback and packet listeners go with the base.
    for (engine::Array* array : {m_pBars.get(), m_pPlayerRows.get(), m_pFigures.get(), m_pChestSprites.get()})
        if (array)
            array->removeAllObjects();
}

// The pools have to exist before initUI or colseUI touches them. Events that arrive before a
// window is set are dropped at the top of onEvent.
bool UIDuelLogic::init() {
    registerEvent();
    m_pBars = engine::Array::create();
    m_pPlayerRows = engine::Array::create();
    m_pFigures = engine::Array::create();
    m_pChestSprites = engine::Array::create();
    return true;
}

// These three events are listened to from init on, whereas packet listeners are added by
// listenOnce when a request is about to go out. Both kinds end in onEvent.
void UIDuelLogic::registerEvent() {
    for (int event : {kCloseEvent, kOpenEvent, kShopEvent})
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&UIDuelLogic::onEvent));
}

// Takes over a freshly loaded arena window and builds its contents. Passing null just forgets the
// window.
void UIDuelLogic::setUIDuel(UIDuel* window) {
    m_pUIDuel = window;
    if (!window)
        return;
    for (engine::Node* arrow : {static_cast<engine::Node*>(window->m_pDuelLeftBtn.get()),
                                static_cast<engine::Node*>(window->m_pDuelRightBtn.get())})
        if (arrow)
            window->setIsClickAndVisible(arrow, true, true);
    initUI();
}

// Loads a dialog, ties its buttons to this controller and leaves it hidden and centred, ready for
// a later setIsClickAndVisible(true, true). It returns null if the layout's root is not a Window
// or there is no parent, so users of the stored pointers check them first.
template <class Window> Window* UIDuelLogic::loadSubWindow(const char* path, engine::Node* parent) {
    auto* window = dynamic_cast<Window*>(CCBLoader::GetMe()->GetNode(path, this));
    if (!window || !parent)
        return nullptr;
    window->setUIDuelLogic(this);
    // The window joins its parent before it is centred, because the centring is relative to that
    // parent.
    parent->addChild(window);
    window->centerToParentWindow();
    window->setIsClickAndVisible(false, true);
    return window;
}

// Builds the parts of a new arena window. A dialog that is already loaded is kept, but rows,
// figures and chests are appended, so those pools must be empty on entry; colseUI leaves them so.
void UIDuelLogic::initUI() {
    guarded("initUI", [&] {
        UIDuel* arena = m_pUIDuel;
        if (!arena)
            return;
        if (!m_pProfile) {
            m_pProfile = loadSubWindow<UIDuelProfile>(kProfilePath, arena);
            if (m_pProfile)
                m_pProfile->refreshProfileContent();
        }
        if (!m_pRankingList)
            m_pRankingList = loadSubWindow<UIDuelRankingLIst>(kRankingPath, arena);
        if (!m_pAdd)
            m_pAdd = loadSubWindow<UIDuelAdd>(kAddPath, arena);
        // The shop hangs under the main HUD, unlike the other dialogs, which are children of the
        // arena window. Without a HUD the pointer stays null and the shop's opening methods do
        // nothing.
        if (!m_pExchange) {
            UIMain_0316* hud = UIMain_0316::getExistingInstance();
            m_pExchange = loadSubWindow<UIDuelExchange>(kExchangePath, hud);
            CustomScrollView* view = m_pExchange ? m_pExchange->m_pScrollDuelExchange.get() : nullptr;
            m_pExchangePage = view ? dynamic_cast<UIScrollDuelExchange*>(view->getContainer()) : nullptr;
            // The first shop row comes ready-made inside the scroll page and becomes entry 0 of
            // the pool. fillBars takes the row size from it and gives up while the pool is empty.
            // Its tag is 1 because shop row tags count from 1.
            if (UIDuelBar* first = m_pExchangePage ? m_pExchangePage->getBar() : nullptr) {
                first->setUIDuelLogic(this);
                if (engine::Node* parent = first->getButtonsParent())
                    parent->setTag(1);
                m_pBars->addObject(first);
            }
        }
        if (!m_pReward)
            m_pReward = loadSubWindow<UIDuelReward>(kRewardPath, arena);
        CustomScrollView* list = arena->m_pUIDuelScrollView.get();
        engine::Node* container = list ? list->getContainer() : nullptr;
        if (!container)
            return;
        engine::Size rowSize;
        // Rows, figures and chest sprites are added in step, so index i means the same opponent in
        // all three pools and in m_opponents. If a row fails to load, building ends here, before
        // the list gets its size and delegate.
        for (int i = 0; i < kRows; ++i) {
            auto* row = dynamic_cast<UIDuelPlayer*>(CCBLoader::GetMe()->GetNode(kPlayerPath, this));
            if (!row)
                return;
            m_pPlayerRows->addObject(row);
            row->setUIDuelLogic(this);
            rowSize = row->getContentSize();
            container->addChild(row);
            // Rows stand side by side: with a width of 200, row 3 starts at x = 600. They stay
            // hidden until refreshPlayerUI has data for them.
            row->setPosition(engine::Point(i * rowSize.width, 0));
            row->setVisible(false);
            // This tag is the 0-based opponent index that the challenge button reads back, unlike
            // the 1-based tags of the shop rows.
            if (row->m_pDuelPlayerBtn1)
                row->m_pDuelPlayerBtn1->setTag(i);
            OtherPlayer* figure = OtherPlayer::createPlayer();
            m_pFigures->addObject(figure);
            if (row->m_pDuelPlayerBtn1Bady) {
                row->m_pDuelPlayerBtn1Bady->addChild(figure);
                // Lowers the figure by 65 percent of its unscaled height: a height of 100 gives y
                // = -65.
                figure->setPosition(engine::Point(0, -0.65f * figure->getContentSize().height));
            }
            figure->setScale(1.2f);
            engine::Sprite* chest = engine::Sprite::create();
            m_pChestSprites->addObject(chest);
            row->addChild(chest);
            // Puts the chest 55 left of the name label and 70 below it.
            if (row->m_pDuelName1)
                chest->setPosition(row->m_pDuelName1->getPosition() - engine::Point(55, 70));
            chest->setScale(0.5f);
        }
        // Room for the full set of rows; refreshPlayerUI later cuts this down to the pages in use.
        list->setContentSize(engine::Size(kRows * rowSize.width, rowSize.height));
        // As delegate, this object hears about scrolling and keeps m_nCurrentPage in line with the
        // list.
        list->setDelegate(this);
    });
}

// Single entry point for callback events and reply packets. The window check at the top is what
// lets onArenaState, onAddReply and onRewardReply use m_pUIDuel without testing it, so a handler
// called from elsewhere would need its own check.
int UIDuelLogic::onEvent(Events::EventInfo& info) {
    if (!m_pUIDuel)
        return 1;
    int result = 1;
    guarded("onEvent", [&] {
        switch (info.eventID) {
        case kCloseEvent:
            colseUI();
            break;
        case kOpenEvent:
            openUI();
            break;
        case kShopEvent:
            openUIDuelExchange();
            break;
        case kStatePacket:
            // The packet cases set the result before calling their handler, so 0 is returned even
            // if the handler throws and guarded swallows the exception.
            result = 0;
            onArenaState(info);
            break;
        case kAddPacket:
            result = 0;
            onAddReply(info);
            break;
        case kRankingPacket:
            result = 0;
            onRankingReply(info);
            break;
        case kRewardPacket:
            result = 0;
            onRewardReply(info);
            break;
        case kShopListPacket:
            result = 0;
            onShopList(info);
            break;
        case kShopBuyPacket:
            result = 0;
            onShopBuy(info);
            break;
        default:
            break;
        }
    });
    return result;
}

// Shows the window in a busy state and requests the data. The busy state ends either when
// onArenaState handles the reply or when the timer calls stopWait, whichever comes first.
void UIDuelLogic::openUI() {
    if (!m_pUIDuel)
        return;
    // The tick in the add dialog is drawn from m_bNoAsk, which outlives the window, so a newly
    // loaded dialog has to be brought into line with it.
    changeCheckButton();
    m_pUIDuel->setIsClickAndVisible(true, true);
    Events::EventInterface::ExecuteCallbackEvent(kBusyEvent);
    // The timer is an action of the window itself, which is why stopAllActions in onArenaState can
    // cancel it.
    m_pUIDuel->runAction(engine::Sequence::create(engine::DelayTime::create(kWaitSeconds),
                                                  engine::CallFunc::create(this, &UIDuelLogic::stopWait)));
    sendJJCInfo();
}

// Fallback for a reply that does not come within kWaitSeconds.
void UIDuelLogic::stopWait() {
    Events::EventInterface::ExecuteCallbackEvent(kIdleEvent);
}

// Registers onEvent for a packet unless it is already registered. Without the count check,
// pressing a button twice before the reply would add a second listener and the reply would be
// handled twice.
void UIDuelLogic::listenOnce(int packet) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIDuelLogic::onEvent);
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(packet, this, handler) == 0)
        Events::EventInterface::PushCallbackEvent_Packet(packet, this, handler);
}

// Both listeners are in place before anything is sent. The reward listener is added here because
// the claim button sends its packet without registering one.
void UIDuelLogic::sendJJCInfo() {
    listenOnce(kStatePacket);
    listenOnce(kRewardPacket);
    Packets::CGShenTong shenTong;
    // Without own player data the packet keeps its default role ID and is still sent.
    if (NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get())
        shenTong.m_nRoleID = own->m_nPlayerID;
    SocketOutputStream::SendPacket(&shenTong);
    Packets::CGJJCInfo ask;
    // Passes on the guide flag that challenge stored when the last fight was requested.
    ask.m_nDuelGuide = DataManager::getInstance()->getDuelGuide() ? 1 : 0;
    SocketOutputStream::SendPacket(&ask);
}

// One positive reward is enough: 0 and 50 enable the claim button, 0 and 0 disable it.
void UIDuelLogic::setRewardButton(int first, int second) {
    if (m_pUIDuel && m_pUIDuel->m_pDuelBottomBtn3)
        m_pUIDuel->m_pDuelBottomBtn3->setEnabled(first > 0 || second > 0);
}

// Replaces all arena data with the reply's and redraws. Opponents and chests have to be stored
// before refreshPlayerUI reads them, and the page is set last because it depends on the new
// opponent count.
void UIDuelLogic::onArenaState(Events::EventInfo& info) {
    auto* state = messageOf<Packets::GCJJCInfo>(info);
    if (!state)
        return;
    if (!DataManager::getInstance()->guideOff)
        UIGuideLogic::getInstance()->setTask908WithNetCallBack();
    Events::EventInterface::ExecuteCallbackEvent(kIdleEvent);
    // Cancels the timer started in openUI, so that the idle event just sent is not sent again by
    // stopWait.
    m_pUIDuel->stopAllActions();
    m_opponents.clear();
    for (const Packets::CPlayerInfo& player : state->m_players.m_list) {
        Opponent opponent;
        // A player whose data object cannot be created is left out altogether, so m_opponents has
        // no gaps and its indexes still match the rows.
        opponent.figure = OtherPlayerData::create();
        if (!opponent.figure)
            continue;
        OtherPlayerData& figure = *opponent.figure;
        figure.m_nRoleID = player.m_nPlayerID;
        // Keeps the low byte alone: 258 would become 2.
        figure.m_nJob = static_cast<uint8_t>(player.m_nProfession & 0xFF);
        figure.m_strName = player.m_strName;
        if (!figure.m_dicShowEquip)
            figure.m_dicShowEquip = engine::IntDictionary::create();
        const auto& equips = player.m_equips.m_list;
        // Equipment is stored as level under model ID. The walk runs backwards, so where a model
        // ID repeats, the entry nearest the front of the packet is the last one set.
        for (auto it = equips.rbegin(); it != equips.rend(); ++it)
            figure.m_dicShowEquip->setObject(engine::Integer::create(it->m_nLevel), it->m_nModelID);
        figure.m_bOnHorse = player.m_nMountFlag != 0;
        figure.m_nHorseModelID = player.m_nMountModelID;
        opponent.playerID = player.m_nPlayerID;
        opponent.shenTong = player.m_nShenTong;
        opponent.rank = player.m_nRank;
        m_opponents.push_back(opponent);
    }
    setNumber(m_pUIDuel->m_pDuelvictoryNum.get(), state->m_nVictories);
    setNumber(m_pUIDuel->m_pDuelChallengeNum.get(), state->m_nChallenges);
    setNumber(m_pUIDuel->m_pUIDuelTxtNumber01.get(), state->m_nReward1);
    setNumber(m_pUIDuel->m_pUIDuelTxtNumber02.get(), state->m_nReward2);
    setNumber(m_pUIDuel->m_pUIDuelTxtNumber03.get(), state->m_nNumber3);
    setRewardButton(state->m_nReward1, state->m_nReward2);
    setRanking(m_pUIDuel->m_pDuelRank0.get(), state->m_nRank);
    initMyUI();
    m_nAddPrice = state->m_nAddPrice;
    m_nValue9 = state->m_nValue9;
    m_nShengWang = state->m_nShengWang;
    // Two parallel lists: the item at position k belongs to the player at position k. They must be
    // cleared and filled together, since refreshPlayerUI looks up a player in one and reads the
    // item from the other.
    m_chestItems.clear();
    m_chestPlayers.clear();
    for (const Packets::CBoxEntry& chest : state->m_boxes.m_list) {
        m_chestItems.push_back(chest.m_nItemID);
        m_chestPlayers.push_back(chest.m_nPlayerID);
    }
    m_nShengWangCopy = state->m_nShengWang;
    refreshPlayerUI();
    // setPage measures its shift from m_nCurrentPage, so the counter has to stand at 1 first,
    // matching a list that starts at its left end.
    m_nCurrentPage = 1;
    setPage(state->m_nPage);
}

// Draws the player's own figure and numbers. The figure is created once per window and set up
// again with current data on each arena state.
void UIDuelLogic::initMyUI() {
    if (!m_pUIDuel)
        return;
    DataManager* data = DataManager::getInstance();
    engine::Sprite* holder = m_pUIDuel->m_pDuelPlayerMeBady.get();
    if (!m_pMyPlayer) {
        m_pMyPlayer = MyPlayer::createPlayer();
        if (!m_pMyPlayer)
            return;
        if (holder) {
            holder->addChild(m_pMyPlayer);
            // Raises the figure's holder above its siblings so they do not cover it.
            if (engine::Node* parent = holder->getParent())
                parent->reorderChild(holder, 9999);
        }
        // Lowers the figure by half its height: 100 high gives y = -50.
        m_pMyPlayer->setPosition(engine::Point(0, -0.5f * m_pMyPlayer->getContentSize().height));
    }
    NetPlayerData* own = data->m_pNetPlayerData.get();
    PlayerBaseAttribute* attributes = data->getPlayerBaseAttribute();
    // The figure needs both data objects; with one missing it keeps its previous look, while the
    // labels below are still filled from whichever is present.
    if (own && attributes)
        m_pMyPlayer->initPlayer(own, attributes);
    m_pMyPlayer->setDirectionForImmediately(4);
    m_pMyPlayer->hiddenInformation(true);
    m_pMyPlayer->setSignVisible(false);
    m_pMyPlayer->setScale(1.0f);
    if (own)
        setText(m_pUIDuel->m_pDuelName0.get(), own->m_strPlayerName);
    if (attributes)
        setNumber(m_pUIDuel->m_pDuelStNum0.get(), attributes->m_nShenTong);
}

// Rounds up to whole pages. With 4 rows to a page, 4 opponents give (4 - 1) / 4 + 1 = 1 page and 5
// give 2. No opponents still count as one page.
int UIDuelLogic::getPageCount() const {
    const int n = static_cast<int>(m_opponents.size());
    return n <= 0 ? 1 : (n - 1) / kRowsPerPage + 1;
}

// Refills the pooled rows from m_opponents and m_chestPlayers, then sizes the list to the used
// pages. Rows are reused between states, so what one state shows has to be hidden explicitly for
// the next.
void UIDuelLogic::refreshPlayerUI() {
    if (!m_pUIDuel)
        return;
    const int n = static_cast<int>(m_opponents.size());
    const int pages = getPageCount();
    DBManager* db = DBManager::getInstance();
    float rowWidth = 0;
    float rowHeight = 0;
    for (int i = 0; i < kRows; ++i) {
        auto* row = dynamic_cast<UIDuelPlayer*>(m_pPlayerRows->objectAtIndex(static_cast<std::size_t>(i)));
        auto* figure = dynamic_cast<OtherPlayer*>(m_pFigures->objectAtIndex(static_cast<std::size_t>(i)));
        auto* chest =
            dynamic_cast<engine::Sprite*>(m_pChestSprites->objectAtIndex(static_cast<std::size_t>(i)));
        if (!row)
            continue;
        rowWidth = row->getContentSize().width;
        rowHeight = row->getContentSize().height;
        // The chest starts hidden, so one left over from an earlier opponent in this row
        // disappears unless the new opponent has one too.
        setShown(chest, false);
        if (i < n) {
            const Opponent& opponent = m_opponents[static_cast<std::size_t>(i)];
            if (figure) {
                figure->initPlayer(opponent.figure.get());
                figure->setDirectionForImmediately(4);
                figure->hiddenInformation(true);
                figure->setSignVisible(false);
            }
            m_pUIDuel->setIsClickAndVisible(row, true, true);
            for (engine::Node* node : {static_cast<engine::Node*>(row->m_pDuelName1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelStNum1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelShenTongName1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelPlayerBtn1Bady.get())})
                setShown(node, true);
            setText(row->m_pDuelName1.get(), opponent.figure->m_strName);
            setNumber(row->m_pDuelStNum1.get(), opponent.shenTong);
            // Looks for the opponent among the chest owners; the position found there is also the
            // position of the item, whose icon the database supplies. Without a match the chest
            // stays hidden.
            const auto found = std::find(m_chestPlayers.begin(), m_chestPlayers.end(), opponent.playerID);
            if (chest && found != m_chestPlayers.end() && db) {
                const int item = m_chestItems[static_cast<std::size_t>(found - m_chestPlayers.begin())];
                Utils::setTexture2DByIconID(chest, db->queryGoodBigIcon(item));
                chest->setVisible(true);
            }
            setShown(row->m_pDuelRank1.get(), true);
            setRanking(row->m_pDuelRank1.get(), opponent.rank);
            // Rank 0 means unranked: the row then shows m_pUIDuelPlayerSp and hides the rank and
            // the ShenTong labels. This has to follow the block above, which switched those labels
            // on.
            const bool ranked = opponent.rank != 0;
            setShown(row->m_pUIDuelPlayerSp.get(), !ranked);
            for (engine::Node* node : {static_cast<engine::Node*>(row->m_pDuelShenTongName1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelStNum1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelRank1.get())})
                setShown(node, ranked);
        } else {
            for (engine::Node* node : {static_cast<engine::Node*>(row->m_pDuelName1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelStNum1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelPlayerBtn1Bady.get()),
                                       static_cast<engine::Node*>(row->m_pDuelShenTongName1.get()),
                                       static_cast<engine::Node*>(row->m_pDuelRank1.get())})
                setShown(node, false);
            // Fills up the last page with empty rows. With 4 rows to a page and 5 opponents there
            // are 2 pages, so rows 5 to 7 stay visible with their contents hidden.
            if (i < pages * kRowsPerPage)
                m_pUIDuel->setIsClickAndVisible(row, true, true);
        }
    }
    CustomScrollView* list = m_pUIDuel->m_pUIDuelScrollView.get();
    if (!list)
        return;
    list->setPageNum(pages);
    list->setValidPageNum(pages);
    // The scrollable width covers whole pages: 2 pages of 4 rows, each 200 wide, make 1600.
    list->setContentSize(engine::Size(pages * kRowsPerPage * rowWidth, rowHeight));
    list->setHideEvent(true);
    list->reSetButtonEvent();
    list->setIsOnePage(true);
    list->leftContent();
}

// Jumps to a page without animation, capping it at the last one. The position set is absolute but
// is worked out from the distance to m_nCurrentPage, so the counter should be 1 on entry, as
// onArenaState arranges. With a view 800 wide, going from 1 to 3 puts the container at x = -1600.
void UIDuelLogic::setPage(int page) {
    const int target = std::min(page, getPageCount());
    CustomScrollView* list = m_pUIDuel ? m_pUIDuel->m_pUIDuelScrollView.get() : nullptr;
    if (list && list->getContainer()) {
        const float x = -list->getViewSize().width * static_cast<float>(std::max(target - m_nCurrentPage, 0));
        list->getContainer()->setPosition(engine::Point(x, list->getContainer()->getPosition().y));
        list->reSetButtonEvent();
    }
    m_nCurrentPage = target;
}

// Works out the page from how far the container has moved left. With a view 800 wide, x = -1600
// gives page 3, while x = -1500 gives 2.875, cut to 2, so going right a page counts once it has
// fully arrived. Pulling the list right past its start can give 0.
void UIDuelLogic::scrollViewDidScroll(engine::ScrollView* view) {
    if (!view || !view->getContainer())
        return;
    const float width = view->getViewSize().width;
    // Guards the division below against a view that has no size yet.
    if (width <= 0)
        return;
    const float page = -view->getContainer()->getPosition().x / width + 1;
    m_nCurrentPage = page < 0 ? 0 : static_cast<int>(page);
}

// Zooming does not affect the page counter.
void UIDuelLogic::scrollViewDidZoom(engine::ScrollView*) {}

// Draws a number from digit sprites, lowest digit first and growing leftwards, then shifts the
// whole group to centre it. For 120 with digits 20 wide, the 0, 2 and 1 have their right edges at
// 0, -20 and -40; the total width is 60, so the group moves right by 30.
void UIDuelLogic::setRanking(engine::Sprite* sprite, int rank) {
    if (!sprite)
        return;
    // Removes the digits of the previous call, which would otherwise show beneath the new ones.
    sprite->removeAllChildren();
    engine::Node* digits = engine::Node::create();
    float x = 0;
    engine::Sprite* last = nullptr;
    // Negating as unsigned keeps even the smallest int from overflowing. The sign is dropped, so
    // -7 is drawn as 7.
    unsigned value = rank < 0 ? 0u - static_cast<unsigned>(rank) : static_cast<unsigned>(rank);
    // The test comes at the end so that 0 still draws one digit.
    do {
        char name[32];
        std::snprintf(name, sizeof name, kDigitFrame, static_cast<int>(value % 10));
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
        last = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
        // A digit whose frame is missing is skipped and takes up no width.
        if (last) {
            last->setAnchorPoint(engine::Point(1, 0));
            last->setPosition(engine::Point(x, 0));
            digits->addChild(last);
            x -= last->getContentSize().width;
        }
        value /= 10;
    } while (value != 0);
    const float width = -x;
    // Height is centred on the last sprite made, which is the leading digit.
    digits->setPosition(engine::Point(width / 2, last ? -last->getContentSize().height / 2 : 0));
    sprite->addChild(digits);
}

// Closes the arena for good rather than hiding it: the next opening needs a new window through
// setUIDuel. The opponents, prices and the no-ask choice stay in this object.
void UIDuelLogic::colseUI() {
    if (!m_pUIDuel)
        return;
    m_pUIDuel->setIsClickAndVisible(false, true);
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            logic->initUIDuel_NULL();
    // Holds the window through its removal from the parent, so it is not destroyed while the rest
    // of this method runs.
    engine::RefPtr<UIDuel> keep(m_pUIDuel);
    m_pUIDuel->removeFromParent();
    // From here on onEvent drops late replies, whose handlers would write to labels of this
    // window.
    m_pUIDuel = nullptr;
    m_pMyPlayer = nullptr;
    m_pProfile = nullptr;
    m_pRankingList = nullptr;
    m_pAdd = nullptr;
    m_pExchange = nullptr;
    m_pExchangePage = nullptr;
    m_pReward = nullptr;
    // The pools must end up empty, because initUI appends to them and relies on the first new
    // entry having index 0.
    m_pPlayerRows->removeAllObjects();
    m_pFigures->removeAllObjects();
    m_pChestSprites->removeAllObjects();
    m_pBars->removeAllObjects();
}

// Closes the arena and asks for a fight with the opponent at a 0-based index. An index outside the
// list does nothing, and the arena stays open.
void UIDuelLogic::challenge(int index, bool guide) {
    if (index < 0 || index >= static_cast<int>(m_opponents.size()))
        return;
    const int playerID = m_opponents[static_cast<std::size_t>(index)].playerID;
    colseUI();
    DataManager* data = DataManager::getInstance();
    // sendJJCInfo reads this flag back the next time the arena opens.
    data->setDuelGuide(guide);
    data->setDuelGuideStep(0);
    Packets::CGJJCRequestFight fight;
    fight.m_nPlayerID = playerID;
    fight.m_nGuide = guide ? 1 : 0;
    SocketOutputStream::SendPacket(&fight);
    // A negative player ID marks a special opponent, recorded here for code that runs after the
    // request.
    if (playerID < 0)
        data->setZhiZun(true);
}

// Serves two kinds of caller. A real button carries its opponent index as its tag. A sender that
// is not a node, null included, means the guide: it takes the last row of the current page, so
// page 1 with 4 rows to a page gives index 3.
void UIDuelLogic::onClickButtonCallBack_DuelPlayerBtn1(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_DuelPlayerBtn1", [&] {
        int index = 0;
        bool guide = false;
        if (auto* node = dynamic_cast<engine::Node*>(sender)) {
            index = node->getTag();
        } else {
            index = m_nCurrentPage * kRowsPerPage - 1;
            guide = true;
        }
        if (index < 0 || index >= static_cast<int>(m_opponents.size()))
            return;
        challenge(index, guide);
    });
}

void UIDuelLogic::onClickButtonCallBack_DuelCloseBtn(engine::Ref*, engine::ControlEvent) {
    colseUI();
}

// The counter stops at page 1, though the list is still told to roll. Rolling right brings the
// page on the left into view.
void UIDuelLogic::onClickButtonCallBack_DuelLeftBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pUIDuel)
        return;
    if (m_nCurrentPage > 1)
        --m_nCurrentPage;
    if (CustomScrollView* list = m_pUIDuel->m_pUIDuelScrollView.get())
        list->rolling(DIR_ROLL_RIGHT);
}

void UIDuelLogic::onClickButtonCallBack_DuelRightBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pUIDuel)
        return;
    // Moves on only if opponents remain beyond this page. With 4 rows to a page and 5 opponents,
    // page 1 passes (4 < 5) and page 2 does not (8 < 5).
    if (m_nCurrentPage * kRowsPerPage < static_cast<int>(m_opponents.size()))
        ++m_nCurrentPage;
    if (CustomScrollView* list = m_pUIDuel->m_pUIDuelScrollView.get())
        list->rolling(DIR_ROLL_LEFT);
}

void UIDuelLogic::onClickButtonCallBack_DuelBottomBtn1(engine::Ref*, engine::ControlEvent) {
    if (!m_pUIDuel || !m_pProfile)
        return;
    // Refilled at every opening, so the text is not left over from when the window was loaded.
    m_pProfile->refreshProfileContent();
    m_pProfile->setIsClickAndVisible(true, true);
}

void UIDuelLogic::onClickButtonCallBack_DuelBottomBtn2(engine::Ref*, engine::ControlEvent) {
    openUIDuelRankingLIst();
}

// Just sends the request; the list window appears in onRankingReply.
void UIDuelLogic::openUIDuelRankingLIst() {
    if (!m_pUIDuel)
        return;
    listenOnce(kRankingPacket);
    Packets::CGJJCElitePaihang ask;
    SocketOutputStream::SendPacket(&ask);
}

// The reward numbers and the button stay as they are until onRewardReply arrives through the
// listener that sendJJCInfo registered.
void UIDuelLogic::onClickButtonCallBack_DuelBottomBtn3(engine::Ref*, engine::ControlEvent) {
    if (!m_pUIDuel)
        return;
    Packets::CGJJLiQuReward claim;
    SocketOutputStream::SendPacket(&claim);
}

void UIDuelLogic::onRankingReply(Events::EventInfo& info) {
    auto* reply = messageOf<Packets::GCJJCElitePaihang>(info);
    if (!reply)
        return;
    if (m_pRankingList)
        m_pRankingList->setIsClickAndVisible(true, true);
    engine::Array* names = engine::Array::create();
    engine::Array* values = engine::Array::create();
    for (const Packets::CPlayerRankingRow& row : reply->m_rows.m_list) {
        const int placed = static_cast<int>(names->count());
        // The rank gives the position, limited to the entries placed so far because an insertion
        // cannot go past the end. If rank 2 comes first it lands at 0, and rank 1 then goes in at
        // 0 and pushes it to 1. Both lists use the same position, which keeps names and values
        // paired.
        const std::size_t at = static_cast<std::size_t>(std::clamp(row.m_nRank - 1, 0, placed));
        names->insertObject(engine::String::create(row.m_strName), at);
        values->insertObject(engine::Integer::create(row.m_nShenTong), at);
    }
    showDuelRanking(names, values);
}

// Fills the fixed rows of the ranking window from two lists that must be equally long; otherwise
// nothing is drawn. Rows without an entry get a question mark, which also overwrites text from a
// longer earlier list.
void UIDuelLogic::showDuelRanking(engine::Array* names, engine::Array* values) {
    if (!m_pRankingList || !names || !values || names->count() != values->count())
        return;
    for (int row = 0; row < UIDuelRankingLIst::kRows; ++row) {
        auto* name = dynamic_cast<engine::String*>(names->objectAtIndex(static_cast<std::size_t>(row)));
        auto* value = dynamic_cast<engine::Integer*>(values->objectAtIndex(static_cast<std::size_t>(row)));
        setText(m_pRankingList->getName(row), name ? name->getCString() : "?");
        setText(m_pRankingList->getValue(row), value ? std::to_string(value->getValue()) : "?");
    }
}

// Updates the same two labels and button as onArenaState, so a claim is reflected without asking
// for the full state.
void UIDuelLogic::onRewardReply(Events::EventInfo& info) {
    auto* reply = messageOf<Packets::GCJJLiQuReward>(info);
    if (!reply)
        return;
    setNumber(m_pUIDuel->m_pUIDuelTxtNumber01.get(), reply->m_nReward1);
    setNumber(m_pUIDuel->m_pUIDuelTxtNumber02.get(), reply->m_nReward2);
    setRewardButton(reply->m_nReward1, reply->m_nReward2);
}

// Asks for confirmation first unless the player has ticked the box that skips the question.
void UIDuelLogic::onClickButtonCallBack_DuelAddBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pUIDuel)
        return;
    if (m_bNoAsk)
        sendAddCheck();
    else
        showAddCheckHint();
}

void UIDuelLogic::showAddCheckHint() {
    if (!m_pAdd)
        return;
    // The price is the latest one sent by the server, in the arena state or in the reply to an
    // earlier purchase.
    setNumber(m_pAdd->m_pDuelAddExpense.get(), m_nAddPrice);
    m_pAdd->setIsClickAndVisible(true, true);
}

// Both ways of buying, with and without the question, end here.
void UIDuelLogic::sendAddCheck() {
    listenOnce(kAddPacket);
    Packets::CGJJCAddChallengeCount buy;
    SocketOutputStream::SendPacket(&buy);
}

void UIDuelLogic::onAddReply(Events::EventInfo& info) {
    auto* reply = messageOf<Packets::GCJJCAddChallengeCount>(info);
    if (!reply)
        return;
    // Stored for the next confirmation dialog, since the price may differ after a purchase.
    m_nAddPrice = reply->m_nPrice;
    setNumber(m_pUIDuel->m_pDuelChallengeNum.get(), reply->m_nChallenges);
}

// The choice takes effect at once, and confirming the purchase keeps it. Cancelling clears it
// again.
void UIDuelLogic::onClickButtonCallBack_DuelAddCheckBtn(engine::Ref*, engine::ControlEvent) {
    m_bNoAsk = !m_bNoAsk;
    changeCheckButton();
}

void UIDuelLogic::onClickButtonCallBack_DuelAddSureBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pAdd)
        m_pAdd->setIsClickAndVisible(false, true);
    sendAddCheck();
}

void UIDuelLogic::onClickButtonCallBack_DuelAddCancelBtn(engine::Ref*, engine::ControlEvent) {
    // Cancelling also takes back the tick, so the next press on the add button asks again.
    m_bNoAsk = false;
    changeCheckButton();
    if (m_pAdd)
        m_pAdd->setIsClickAndVisible(false, true);
}

// Redraws the tick box from m_bNoAsk; call it after every change of that flag. If a frame or the
// box is missing, the old look stays.
void UIDuelLogic::changeCheckButton() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* ticked = frames->spriteFrameByName(kTickedFrame);
    engine::SpriteFrame* plain = frames->spriteFrameByName(kPlainFrame);
    CCSpriteButton* box = m_pAdd ? m_pAdd->m_pDuelAddCheckBtn.get() : nullptr;
    if (!ticked || !plain || !box)
        return;
    engine::SpriteFrame* frame = m_bNoAsk ? ticked : plain;
    // All three states show the same picture, so the tick does not change while the box is pressed
    // or disabled. Each state gets its own sprite, since a node can have only one parent.
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateDisabled, engine::kControlStateHighlighted})
        box->setBackgroundSpriteForState(engine::Sprite::createWithSpriteFrame(frame), state);
}

void UIDuelLogic::onClickButtonCallBack_UIDuelProfile(engine::Ref*, engine::ControlEvent) {
    if (m_pProfile)
        m_pProfile->setIsClickAndVisible(false, true);
}

void UIDuelLogic::onClickButtonCallBack_DuelRankingListCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pRankingList)
        m_pRankingList->setIsClickAndVisible(false, true);
}

void UIDuelLogic::onClickButtonCallBack_DuelRankingListDesBtn(engine::Ref*, engine::ControlEvent) {
    // The reward window opens on top; the ranking list is not closed.
    if (m_pReward)
        m_pReward->setIsClickAndVisible(true, true);
}

void UIDuelLogic::onClickButtonCallBack_DuelRewardCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pReward)
        m_pReward->setIsClickAndVisible(false, true);
}

// ---- The prestige shop ----

void UIDuelLogic::setShopHeader(bool firstHeader, int selectedTab) {
    // Switches the shop between its two headers and marks the chosen tab. It runs before the
    // request is sent, so the tabs change at once while the rows wait for the reply.
    if (!m_pExchange)
        return;
    UIDuelExchange& shop = *m_pExchange;
    for (engine::Node* node : {static_cast<engine::Node*>(shop.m_pUIDueExchageTxt01.get()),
                               static_cast<engine::Node*>(shop.m_pDuelExchangeHonourNum01.get()),
                               static_cast<engine::Node*>(shop.m_pUIDueExchageMSTxt01.get())})
        setShown(node, firstHeader);
    for (engine::Node* node : {static_cast<engine::Node*>(shop.m_pUIDueExchageTxt02.get()),
                               static_cast<engine::Node*>(shop.m_pDuelExchangeHonourNum02.get()),
                               static_cast<engine::Node*>(shop.m_pUIDueExchageMSTxt02.get())})
        setShown(node, !firstHeader);
    CCSpriteButton* tabs[] = {shop.m_pDuelExchangeClass1.get(), shop.m_pDuelExchangeClass2.get(),
                              shop.m_pDuelExchangeClass3.get()};
    // The chosen tab is disabled, which marks it and keeps it from being requested again.
    for (int tab = 1; tab <= 3; ++tab)
        if (CCSpriteButton* button = tabs[tab - 1])
            button->setEnabled(tab != selectedTab);
    // Shows the last known prestige until the reply brings a new one.
    if (firstHeader)
        setNumber(shop.m_pDuelExchangeHonourNum01.get(), m_nShengWang);
}

// Opens the shop on its first tab, and also serves as that tab's button. The window itself becomes
// visible in fillBars once the list has arrived.
void UIDuelLogic::openUIDuelExchange() {
    if (!m_pExchange)
        return;
    setShopHeader(true, 1);
    listenOnce(kShopListPacket);
    Packets::CGJJCShengWangList ask;
    ask.m_nKind = kShopKindExchange;
    SocketOutputStream::SendPacket(&ask);
}

void UIDuelLogic::showBaoshi() {
    if (!m_pExchange)
        return;
    setShopHeader(false, 2);
    sendBaoshiList();
}

void UIDuelLogic::sendBaoshiList() {
    listenOnce(kShopListPacket);
    Packets::CGJJCShengWangList ask;
    ask.m_nKind = kShopKindGems;
    SocketOutputStream::SendPacket(&ask);
}

void UIDuelLogic::showProp() {
    if (!m_pExchange)
        return;
    setShopHeader(true, 3);
    listenOnce(kShopListPacket);
    Packets::CGJJCShengWangList ask;
    ask.m_nKind = kShopKindProps;
    SocketOutputStream::SendPacket(&ask);
}

// The reply's kind, not the tab last pressed, decides the row style; gems and props share the
// second one. The message supplies the prestige, while the rows are read from DataManager.
void UIDuelLogic::onShopList(Events::EventInfo& info) {
    auto* reply = messageOf<Packets::GCJJCShengWangList>(info);
    if (!reply)
        return;
    m_nShengWang = reply->m_nShengWang;
    if (reply->m_nKind == kShopKindExchange)
        showDuelExchange();
    else
        showUIBaoshi();
}

void UIDuelLogic::showDuelExchange() {
    fillBars(true);
}

void UIDuelLogic::showUIBaoshi() {
    fillBars(false);
}

UIDuelBar* UIDuelLogic::createExchangeBar() {
    return dynamic_cast<UIDuelBar*>(CCBLoader::GetMe()->GetNode(kBarPath, this));
}

// Lays out the shop rows for one of two styles and then shows the shop. Rows are taken from the
// pool and created only when it runs short, so switching tabs reuses them. Entry 0 must exist,
// because its size sets the spacing.
void UIDuelLogic::fillBars(bool exchangeStyle) {
    if (!m_pExchange || !m_pExchangePage || m_pBars->count() == 0)
        return;
    setNumber(exchangeStyle ? m_pExchange->m_pDuelExchangeHonourNum01.get()
                            : m_pExchange->m_pDuelExchangeHonourNum02.get(),
              m_nShengWang);
    auto* model = dynamic_cast<UIDuelBar*>(m_pBars->objectAtIndex(0));
    const engine::Size size = model ? model->getContentSize() : engine::Size();
    const int n = shopRowCount();
    // At least four slots are laid out, so a short list still starts at the top: 2 rows give 4
    // slots, 5 rows give 5.
    const int slots = n > 3 ? n : 4;
    DBManager* db = DBManager::getInstance();
    for (int i = 1; i <= n; ++i) {
        auto* bar = dynamic_cast<UIDuelBar*>(m_pBars->objectAtIndex(static_cast<std::size_t>(i - 1)));
        // The pool has no row for this position yet, so one is created and added at the end, which
        // is exactly index i - 1 as the loop runs in order. If creation fails, the method ends
        // before the shop is shown.
        if (!bar) {
            bar = createExchangeBar();
            if (!bar)
                return;
            bar->setUIDuelLogic(this);
            m_pBars->addObject(bar);
            m_pExchangePage->addChild(bar);
        }
        // showEquip and buyEquip find their row through this 1-based tag on the buttons' parent.
        if (engine::Node* parent = bar->getButtonsParent())
            parent->setTag(i);
        bar->setVisible(true);
        ShengWangData* row = shopRow(i - 1);
        // Missing row data gives ID 0 and, below, price 0.
        const int model = row ? row->m_nShopID : 0;
        setNumber(exchangeStyle ? bar->m_pDuelBarExpense.get() : bar->m_pDuelBarExpense01.get(),
                  row ? row->m_nShopValue3 : 0);
        if (db) {
            std::string description;
            db->queryShopShengWangDes(model, description);
            setText(bar->m_pDuelBarDes.get(), description);
            int icon = 0;
            std::string name;
            db->queryGood(model, icon, name);
            setText(bar->m_pDuelBarName.get(), name);
            if (bar->m_pDuelBarIconSprite)
                Utils::setTexture2DByIconID(bar->m_pDuelBarIconSprite.get(), db->queryGoodBigIcon(model));
        }
        if (exchangeStyle)
            setText(bar->m_pDuelBarSkill.get(), Language::GetText(kSkillText));
        // y grows upwards, so the first row gets the highest position. With rows 100 high and 4
        // slots, row 1 sits at 109 * 3 = 327 and row 4 at 0.
        bar->setPosition(engine::Point(bar->getPosition().x, (size.height + kBarGap) * (slots - i)));
        // Rows change style between tabs, so both groups of labels are set each time, one shown
        // and the other hidden.
        for (engine::Node* node : {static_cast<engine::Node*>(bar->m_pUIDuelBarTxt001.get()),
                                   static_cast<engine::Node*>(bar->m_pDuelBarjineng.get()),
                                   static_cast<engine::Node*>(bar->m_pDuelBarSkill.get()),
                                   static_cast<engine::Node*>(bar->m_pDuelBarExpense.get())})
            setShown(node, exchangeStyle);
        for (engine::Node* node : {static_cast<engine::Node*>(bar->m_pUIDuelBarTxt002.get()),
                                   static_cast<engine::Node*>(bar->m_pDuelBarExpense01.get())})
            setShown(node, !exchangeStyle);
    }
    // Hides pooled rows left over from a longer list; they stay in the pool for later.
    for (std::size_t i = static_cast<std::size_t>(n); i < m_pBars->count(); ++i)
        setShown(dynamic_cast<engine::Node*>(m_pBars->objectAtIndex(i)), false);
    if (CustomScrollView* view = m_pExchange->m_pScrollDuelExchange.get()) {
        const float height = (size.height + kBarGap) * slots;
        view->setContentSize(engine::Size(size.width, height));
        // Lines up the top of the content with the top of the view. Content 436 high in a view of
        // 300 puts the page at y = -136.
        m_pExchangePage->setPosition(
            engine::Point(m_pExchangePage->getPosition().x, view->getViewSize().height - height));
        view->setHideEvent(true);
        view->reSetButtonEvent();
    }
    // Shown last, when the rows are already filled.
    m_pExchange->setIsClickAndVisible(true, true);
}

// The tag belongs to the parent of the pressed button, not to the button. A sender without a
// parent gives 0, which the callers reject because rows count from 1.
int UIDuelLogic::rowIndexOf(engine::Ref* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->getTag() : 0;
}

// Asks for the item view of a shop row. The index is 1-based and is checked against the current
// list, which may have changed since the row was drawn.
void UIDuelLogic::showEquip(int index) {
    if (index < 1 || index > shopRowCount())
        return;
    ShengWangData* row = shopRow(index - 1);
    if (!row)
        return;
    // The parameters live on the stack, so a listener must not keep a pointer to them after the
    // call.
    Events::EVENTPARAM param;
    param.nParam1[0] = row->m_nShopID;
    param.nParam1[1] = row->m_nShopID;
    param.nParam1[2] = 0;
    param.pParam[4] = m_pUIDuel;
    Events::EventInterface::ExecuteCallbackEvent(kLookEquipEvent, &param);
}

// Buys one piece of a shop row. The ID sent is the one the database returns for the row's shop ID,
// not the row's own value, and both looked-up values start at 0.
void UIDuelLogic::buyEquip(int index) {
    if (index < 1 || index > shopRowCount())
        return;
    ShengWangData* row = shopRow(index - 1);
    DBManager* db = DBManager::getInstance();
    if (!row || !db)
        return;
    int shopID = 0;
    int column3 = 0;
    db->queryShopShengWang(row->m_nShopID, shopID, column3);
    listenOnce(kShopBuyPacket);
    Packets::CGJJCShengWangBuy buy;
    buy.m_nShopID = shopID;
    buy.m_nCount = 1;
    // The packet field is one byte, so higher bits are cut off.
    buy.m_nColumn3 = static_cast<uint8_t>(column3 & 0xFF);
    SocketOutputStream::SendPacket(&buy);
}

// Updates both headers, since the player may have changed tabs while the purchase was under way.
void UIDuelLogic::onShopBuy(Events::EventInfo& info) {
    auto* reply = messageOf<Packets::GCJJCShengWangBuy>(info);
    if (!reply)
        return;
    m_nShengWang = reply->m_nShengWang;
    refreshShengwang();
    refreshRongYu();
}

// Writes the header of the second tab.
void UIDuelLogic::refreshShengwang() {
    if (m_pExchange)
        setNumber(m_pExchange->m_pDuelExchangeHonourNum02.get(), m_nShengWang);
}

// Writes the header that the first and third tabs share.
void UIDuelLogic::refreshRongYu() {
    if (m_pExchange)
        setNumber(m_pExchange->m_pDuelExchangeHonourNum01.get(), m_nShengWang);
}

// Only hides the shop; its rows stay in the pool for the next opening.
void UIDuelLogic::onClickButtonCallBack_DuelExchangeCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pExchange)
        m_pExchange->setIsClickAndVisible(false, true);
}

void UIDuelLogic::onClickButtonCallBack_DuelExchangeClass1(engine::Ref*, engine::ControlEvent) {
    openUIDuelExchange();
}

void UIDuelLogic::onClickButtonCallBack_DuelExchangeClass2(engine::Ref*, engine::ControlEvent) {
    showBaoshi();
}

void UIDuelLogic::onClickButtonCallBack_DuelExchangeClass3(engine::Ref*, engine::ControlEvent) {
    showProp();
}

// The icon shows the item and the other button buys it. Both pass their sender through rowIndexOf,
// so they must stay children of the tagged parent in the row's layout.
void UIDuelLogic::onClickButtonCallBack_DuelBarIcon(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_DuelBarIcon", [&] { showEquip(rowIndexOf(sender)); });
}

void UIDuelLogic::onClickButtonCallBack_DuelBarBtn(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_DuelBarBtn", [&] { buyEquip(rowIndexOf(sender)); });
}
