/*
 * Connects the herbal garden window to the server: button presses become request packets, and
 * answers arrive as callback events that redraw the plots, the friend list, the seed market and
 * the refining views. Creation registers the events and takes the window's nodes into arrays
 * indexed by plot, so one index addresses everything belonging to a plot. The farm record is drawn
 * plot by plot, and the owner id noted during that drawing decides which buttons appear and whose
 * garden later requests name. Tags carry the plot or offer index from drawing to handler, so a
 * button has to be tagged before its press means anything. The shop and its buy popup are loaded
 * on first use and then kept hidden between uses.
 */
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Packets/Farm/TOS/FarmRequests.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/HerbalGarden/FarmData.h"
#include "data/alchemy/LysInfo.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenSteps.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenFriend.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenSowing.h"

using herbalgarden::send;
using herbalgarden::setVisible;
using herbalgarden::tagOf;

namespace {

constexpr const char* kSource = herbalgarden::kLogicSource;
constexpr int kOwnerSuffixText = 5756;
constexpr int kPlantFolder = 72016;
constexpr float kPlantY = 90.0f;

// Runs a controller step; anything it throws is reported and the step ends.
template <class Body> void guarded(const char* function, Body body) {
    // Whatever the body changed before throwing stays changed, and the caller carries on. If the
    // level query throws in init, for example, the controller is still created, with m_pLevels
    // holding the rows added up to then.
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

// The pointer is borrowed from the DataManager, which keeps the record; callers test it for null.
FarmData* farm() {
    return DataManager::getInstance()->m_pFarmData.get();
}

// The picture of a growth stage; a stage without one, or a picture that does
// not load, is the plain white picture.
engine::Texture2D* plantPicture(int stage) {
    // An unknown stage leaves the path empty, and that is what skips the load below. Stages 0 and
    // 4 have one picture in the common folder, while stages 1 to 3 come from the plant folder:
    // stage 2 gives images/HerbalGarden/72016/2.png.
    char path[64] = {};
    if (stage == 0 || stage == 4)
        std::snprintf(path, sizeof path, "images/HerbalGarden/%d.png", stage);
    else if (stage >= 1 && stage <= 3)
        std::snprintf(path, sizeof path, "images/HerbalGarden/%d/%d.png", kPlantFolder, stage);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* picture = path[0] ? cache->addImage(path) : nullptr;
    return picture ? picture : cache->addImage(engine::TextureCache::kWhiteImageKey);
}

// Shows a plot button with its plot as tag and, for the weed and pest
// buttons, the picture it clears.
void showButton(CCSpriteButton* button, int tag, engine::Node* clears = nullptr) {
    // The tag is what the click handler later reads as the plot number. The picture rides along as
    // the user object so that clearAtOnce can hide it together with the button.
    if (!button)
        return;
    button->setVisible(true);
    button->setTag(tag);
    if (clears)
        button->setUserObject(clears);
}

// A plot request of the own garden: the pressed button's plot and the player.
template <class Request> Request ownPlotRequest(engine::Ref* sender) {
    // The request carries the player's own id, not the id of the garden shown, so callers test
    // ownGarden() first.
    Request ask;
    ask.m_nPlot = static_cast<uint8_t>(tagOf(sender));
    ask.m_nPlayerID = playerId;
    return ask;
}

// Weeding and pest killing: the request for the garden shown, and the button
// with the picture it clears hidden at once, before any answer.
template <class Request> void clearAtOnce(engine::Ref* sender, int owner) {
    // The owner is a parameter because weeds and pests can be cleared in another player's garden
    // too.
    Request ask;
    ask.m_nOwnerID = owner;
    ask.m_nPlot = static_cast<uint8_t>(tagOf(sender));
    send(ask);
    // This hiding is local. The next refreshFram draws the plot from the record again, so weeds or
    // pests still in the record reappear with their button. A null sender fails the cast and
    // nothing is hidden.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        button->setVisible(false);
        setVisible(dynamic_cast<engine::Node*>(button->getUserObject()), false);
    }
}

} // namespace

// Two-step creation: the result is autoreleased, so the caller must retain it to keep it. If init
// fails, the delete runs the destructor, which also takes back the event registrations made by
// then.
HerbalGardenLogic* HerbalGardenLogic::createWithUI(UIHerbalGarden* window) {
    auto* logic = new HerbalGardenLogic();
    if (!logic->init(window)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

// The registrations hold a plain pointer to this object; left in place, a later event would call
// into freed memory.
HerbalGardenLogic::~HerbalGardenLogic() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

// The window is kept as a plain pointer. With a null window the events and level rows are still
// set up, but the plot arrays stay unfilled and refreshFram returns without drawing.
bool HerbalGardenLogic::init(UIHerbalGarden* window) {
    m_pWindow = window;
    m_pRecipes = engine::IntDictionary::create();
    registerEvent();
    m_pLevels = engine::Array::create();
    guarded("init", [this] { DBManager::getInstance()->queryAllLysInfo(m_pLevels.get()); });
    if (!window)
        return true;
    // Bottom-centre anchors make the fixed height set in drawPlot the foot of the plant, so growth
    // pictures of different heights stand on the same ground.
    m_arrPlant = window->getPlants();
    for (const auto& plant : m_arrPlant)
        if (plant)
            plant->setAnchorPoint(engine::Point(0.5f, 0.0f));
    m_arrUnusedLand = window->getUnusedLands();
    m_arrLand = window->getLands();
    m_arrNoUse = window->getNoUses();
    m_arrPest = window->getPests();
    m_arrWeed = window->getWeeds();
    m_arrDig = window->getFunctions(UIHerbalGarden::Dig);
    m_arrSowing = window->getFunctions(UIHerbalGarden::Sow);
    m_arrFertilise = window->getFunctions(UIHerbalGarden::Fertilise);
    m_arrHarvest = window->getFunctions(UIHerbalGarden::Harvest);
    m_arrWeeding = window->getFunctions(UIHerbalGarden::Weed);
    m_arrPestBtn = window->getFunctions(UIHerbalGarden::KillPests);
    // Tagged here so that the sowing buttons know their plot before any farm record has been
    // drawn; drawPlot later sets the same number.
    for (int plot = 0; plot < kPlots; ++plot)
        if (m_arrSowing[plot])
            m_arrSowing[plot]->setTag(plot);
    return true;
}

// All six events share one handler, which tells them apart by id. A new event needs an entry here
// and a case in onEvent.
void HerbalGardenLogic::registerEvent() {
    for (Events::CallbackEventID id :
         {Events::CE_UI_HERBALGARDEN_OPEN, Events::CE_UI_HERBALGARDEN_UPDATA_FRAM,
          Events::CE_UI_HERBALGARDEN_UPDATA_FRIENDS, Events::CE_UI_HERBALGARDEN_UPDATA_MARKET,
          Events::CE_UI_HERBALGARDEN_UPDATA_REFINING, Events::CE_UI_HERBALGARDEN_UPDATA_AMMOINFO})
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&HerbalGardenLogic::onEvent));
}

// Parameters arrive as untyped slots, and the casts below trust the event id, so whoever raises an
// event must fill the slots with exactly the types read here. The result is 1 even when a step
// throws or a parameter is missing.
int HerbalGardenLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        // Opening also hides the side windows, so the garden comes up without a shop or popup left
        // over from the last visit.
        case Events::CE_UI_HERBALGARDEN_OPEN:
            if (m_pWindow)
                m_pWindow->setIsClickAndVisible(true, true);
            closeUI();
            break;
        case Events::CE_UI_HERBALGARDEN_UPDATA_FRAM:
            refreshFram();
            break;
        case Events::CE_UI_HERBALGARDEN_UPDATA_FRIENDS:
            // The list is taken into members, so turning pages later does not need the event's
            // data. A new list starts again at page 0, since the old page may no longer exist.
            if (const auto* list = param ? static_cast<const FarmFriendList*>(param->pParam[0]) : nullptr) {
                m_nFriendCount = static_cast<int>(list->m_vecFriends.size());
                m_vecFriends = list->m_vecFriends;
                m_nFriendPageCount = herbalgarden::pagesOf(m_vecFriends.size(), kFriendRows);
                m_nFriendPage = 0;
                refreshFriend();
            }
            break;
        case Events::CE_UI_HERBALGARDEN_UPDATA_MARKET:
            if (const auto* list = param ? static_cast<const Seeditemlist*>(param->pParam[0]) : nullptr) {
                m_nOfferCount = static_cast<uint8_t>(list->m_vecItems.size());
                m_vecOffers = list->m_vecItems;
                m_nMarketPageCount = herbalgarden::pagesOf(m_nOfferCount, kMarketRows);
                m_nMarketPage = 0;
                refreshMarket(0);
            }
            break;
        // The text sits in slot 2 for this event but in slot 0 for the ammo info below; both read
        // a number from nParam1[1].
        case Events::CE_UI_HERBALGARDEN_UPDATA_REFINING:
            if (param && param->pParam[2])
                refreshRefining(param->nParam1[0], param->nParam1[1],
                                *static_cast<const std::string*>(param->pParam[2]));
            break;
        case Events::CE_UI_HERBALGARDEN_UPDATA_AMMOINFO:
            if (param && param->pParam[0])
                refreshAmmoInfo(*static_cast<const std::string*>(param->pParam[0]), param->nParam1[1]);
            break;
        default:
            break;
        }
    });
    return 1;
}

// Levels count from 1 while rows count from 0, so the rows must be in level order. With 10 rows,
// level 10 reads index 9, and levels 0 and 11 give no value. An empty result also covers a row of
// another type.
std::optional<int> HerbalGardenLogic::levelNeed(int level) const {
    if (!m_pLevels || level < 1 || level > static_cast<int>(m_pLevels->count()))
        return std::nullopt;
    auto* row = dynamic_cast<LysInfo*>(m_pLevels->objectAtIndex(static_cast<std::size_t>(level - 1)));
    if (!row)
        return std::nullopt;
    return row->getneed_exp();
}

// Gives the filled share of a progress strip: 50 of 200 becomes 25 percent, then 0.25. The cast to
// double prevents integer division, and a need of 0 or less gives an empty strip instead of
// dividing by zero. The share is not capped, so 300 of 200 gives 1.5.
float HerbalGardenLogic::stripScale(int exp, int need) {
    if (need <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(exp) / need * 100.0) / 100.0f;
}

// Reflects the garden last drawn, because refreshFram is what sets m_nShownOwner from the record.
bool HerbalGardenLogic::ownGarden() const {
    return m_nShownOwner == playerId;
}

template <class T> void HerbalGardenLogic::show(const Plots<T>& nodes, int plot, bool visible) {
    setVisible(nodes[plot].get(), visible);
}

void HerbalGardenLogic::refreshFram() {
    FarmData* record = farm();
    if (!record || !m_pWindow)
        return;
    // Must be set before ownGarden() is asked, and it stays as the target of harvest, weeding and
    // pest requests until the next redraw.
    m_nShownOwner = record->m_nOwnerID;
    const bool own = ownGarden();
    setVisible(m_pWindow->getHomeBtn(), !own);
    setVisible(m_pWindow->getHBNode(), own);
    if (engine::LabelTTF* name = m_pWindow->getPlayerName())
        name->setString(record->m_strOwnerName + Language::GetText(kOwnerSuffixText));
    const int opened = record->m_nCellCount;
    for (int plot = 0; plot < kPlots; ++plot) {
        // A plot gets a cell only if it is both opened and present in the record. With 6 opened
        // plots but 4 cells, plots 4 and 5 pass null and are drawn as bare land.
        const FarmCellList::FarmCell* cell =
            plot < opened && plot < static_cast<int>(record->m_vecCells.size()) ? &record->m_vecCells[plot]
                                                                                : nullptr;
        drawPlot(plot, opened, cell, own);
    }
}

// Everything that stands on the plot is hidden first, then the parts its state needs are shown.
// The nodes are reused for every garden, so without this reset an early return would leave the
// previous garden's buttons visible.
void HerbalGardenLogic::drawPlot(int plot, int opened, const FarmCellList::FarmCell* cell, bool own) {
    for (const Plots<CCSpriteButton>* buttons :
         {&m_arrNoUse, &m_arrHarvest, &m_arrFertilise, &m_arrDig, &m_arrSowing, &m_arrWeeding, &m_arrPestBtn})
        show(*buttons, plot, false);
    show(m_arrPlant, plot, false);
    show(m_arrWeed, plot, false);
    show(m_arrPest, plot, false);
    if (plot >= opened) {
        show(m_arrUnusedLand, plot, true);
        show(m_arrLand, plot, false);
        // Only the first locked plot can be opened.
        if (plot == opened)
            showButton(m_arrNoUse[plot].get(), opened);
        return;
    }
    show(m_arrUnusedLand, plot, false);
    show(m_arrLand, plot, true);
    // An opened plot the garden holds no cell for shows bare land.
    if (!cell)
        return;
    // State 1 is empty land ready for sowing, offered to the owner alone. State 2 holds a plant
    // and goes on below; other values stay bare.
    if (cell->m_nLandState == 1) {
        if (own)
            showButton(m_arrSowing[plot].get(), plot);
        return;
    }
    if (cell->m_nLandState != 2)
        return;
    const int stage = cell->m_nStage;
    if (engine::Sprite* plant = m_arrPlant[plot].get()) {
        plant->setVisible(true);
        plant->setTexture(plantPicture(stage));
        plant->setTag(stage);
        plant->setPositionY(kPlantY);
    }
    const bool weeds = cell->m_nWeed == 1;
    const bool pests = cell->m_nPest == 1;
    if (weeds) {
        show(m_arrWeed, plot, true);
        showButton(m_arrWeeding[plot].get(), plot, m_arrWeed[plot].get());
    }
    if (pests) {
        show(m_arrPest, plot, true);
        // Weeds come first: the pests are killed once the plot is weeded.
        if (!weeds)
            showButton(m_arrPestBtn[plot].get(), plot, m_arrPest[plot].get());
    }
    if (stage == 4 && own)
        showButton(m_arrDig[plot].get(), plot);
    // Stage 3 is ripe: harvesting is offered in other players' gardens as well, and it replaces
    // the weeds and pests shown a moment ago. This block must therefore stay after theirs, or a
    // ripe plot with weeds would show both.
    if (stage == 3) {
        showButton(m_arrHarvest[plot].get(), plot);
        show(m_arrWeed, plot, false);
        show(m_arrWeeding, plot, false);
        show(m_arrPest, plot, false);
        show(m_arrPestBtn, plot, false);
    }
    // Fertiliser is offered while the plant is still growing, in the own garden, once weeds and
    // pests are gone.
    if (stage >= 0 && stage <= 2 && own && !weeds && !pests)
        showButton(m_arrFertilise[plot].get(), plot);
}

// The windows are hidden, not released, so the next opening reuses them; those not loaded yet are
// skipped.
void HerbalGardenLogic::closeUI() {
    if (m_pShop)
        m_pShop->setIsClickAndVisible(false, true);
    if (m_pPharmacist)
        m_pPharmacist->setIsClickAndVisible(false, true);
    if (m_pFurnace)
        m_pFurnace->setIsClickAndVisible(false, true);
    if (m_pBuy)
        m_pBuy->setIsClickAndVisible(false, true);
}

void HerbalGardenLogic::onClickButtonCallBack_HBMainCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pWindow)
        return;
    // Releasing the window releases this controller: nothing runs after it.
    UIHerbalGarden* window = m_pWindow;
    window->changeVisibleState();
    window->removeMe();
}

// Nothing changes on screen here. The garden is redrawn when the farm update event arrives.
void HerbalGardenLogic::onClickButtonCallBack_HBhomeBtn(engine::Ref*, engine::ControlEvent) {
    send(Packets::CGOpenFarm());
}

void HerbalGardenLogic::onClickButtonCallBack_HBAllReclamationBtn(engine::Ref*, engine::ControlEvent) {
    send(Packets::CGAutoHoe());
}

void HerbalGardenLogic::onClickButtonCallBack_HBAllGainBtn(engine::Ref*, engine::ControlEvent) {
    send(Packets::CGAutoRecipt());
}

void HerbalGardenLogic::onClickButtonCallBack_HBUnusedLand(engine::Ref* sender, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_HBUnusedLand %d", tagOf(sender));
}

void HerbalGardenLogic::onClickButtonCallBack_HBLand(engine::Ref* sender, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_HBLand %d", tagOf(sender));
}

void HerbalGardenLogic::onClickButtonCallBack_HBExtension(engine::Ref* sender, engine::ControlEvent) {
    if (ownGarden())
        send(ownPlotRequest<Packets::CGExtension>(sender));
}

void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_shovel(engine::Ref* sender,
                                                                   engine::ControlEvent) {
    if (ownGarden())
        send(ownPlotRequest<Packets::CGReclamation>(sender));
}

// The shared sowing handler runs first and the single-plot choice is written afterwards, so that
// whatever the handler puts in these two members is replaced.
void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_planting(engine::Ref* sender,
                                                                     engine::ControlEvent event) {
    onClickButtonCallBack_HBAllSowingBtn(sender, event);
    m_nOneTouchSowing = 0;
    m_nChosenPlot = tagOf(sender);
}

void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_fertilizer(engine::Ref* sender,
                                                                       engine::ControlEvent) {
    // Without fertiliser the quick-buy offer opens; the request goes all the
    // same and the server decides.
    if (Utils::getTargetItemNum(kFertilizer) <= 0) {
        Packets::CGShopItemInfo query;
        query.m_nGoodsID = kFertilizer;
        query.m_nFlag = 0;
        send(query);
    }
    Packets::CGFertilize ask;
    ask.m_nPlot = static_cast<uint8_t>(tagOf(sender));
    ask.m_nFertilizerID = kFertilizer;
    ask.m_nPlayerID = playerId;
    send(ask);
}

// Names the garden shown, not the player, which matches drawPlot offering harvest in any garden.
void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_harvest(engine::Ref* sender,
                                                                    engine::ControlEvent) {
    Packets::CGReceipt ask;
    ask.m_nPlot = static_cast<uint8_t>(tagOf(sender));
    ask.m_nOwnerID = m_nShownOwner;
    send(ask);
}

void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_killchao(engine::Ref* sender,
                                                                     engine::ControlEvent) {
    clearAtOnce<Packets::CGWeeding>(sender, m_nShownOwner);
}

void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_killchongzi(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    clearAtOnce<Packets::CGPest>(sender, m_nShownOwner);
}

// Presses plot 0's button from code. The handler reads the tag showButton gave it, so the garden
// has to be drawn with that plot ripe beforehand.
void HerbalGardenLogic::onClickButtonCallBack_GUIDE_harvest() {
    onClickButtonCallBack_HBFunctionBtn_harvest(m_arrHarvest[0].get(), engine::kControlEventTouchUpInside);
}

// These overloads without parameters act on index 1, the second plot, and hide its button and
// picture just as a real press does.
void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_killchao() {
    onClickButtonCallBack_HBFunctionBtn_killchao(m_arrWeeding[1].get(), engine::kControlEventTouchUpInside);
}

void HerbalGardenLogic::onClickButtonCallBack_HBFunctionBtn_killchongzi() {
    onClickButtonCallBack_HBFunctionBtn_killchongzi(m_arrPestBtn[1].get(),
                                                    engine::kControlEventTouchUpInside);
}

void HerbalGardenLogic::onClickButtonCallBack_GUIDE_planting() {
    onClickButtonCallBack_HBAllSowingBtn(m_arrSowing[0].get(), engine::kControlEventTouchUpInside);
}

// ---- The seed market ----

void HerbalGardenLogic::onClickButtonCallBack_HBShopBtn(engine::Ref*, engine::ControlEvent) {
    // Loaded on the first press and hidden again while its rows are prepared. The arrows stay
    // hidden until the requested list arrives, since the number of pages is not known before then;
    // the answer reaches refreshMarket through the market event.
    if (!m_pShop) {
        m_pShop = herbalgarden::loadSideWindow<UIHerbalGardenShop>(this, m_pWindow);
        if (m_pShop) {
            m_pShop->setIsClickAndVisible(false, true);
            initMarket();
        }
    }
    if (m_pShop) {
        setVisible(m_pShop->getLeftArrow(), false);
        setVisible(m_pShop->getRightArrow(), false);
        m_pShop->setIsClickAndVisible(true, true);
    }
    send(Packets::CGSeedlist());
}

// Raises the flag refreshMarket waits for. A list that arrives before the shop is loaded is stored
// but not drawn.
void HerbalGardenLogic::initMarket() {
    if (!m_pShop)
        return;
    m_bMarketRows = true;
    for (const auto& row : m_pShop->getNodes())
        setVisible(row.get(), false);
}

void HerbalGardenLogic::refreshMarket(int page) {
    if (!m_bMarketRows || !m_pShop)
        return;
    DBManager* db = DBManager::getInstance();
    // The step of 9 has to agree with kMarketRows, which sizes the page count, or pages would
    // overlap or skip offers. With 20 offers, page 2 starts at index 18: rows 0 and 1 show offers
    // 18 and 19, and the remaining rows are hidden.
    const int first = static_cast<int>(page * 9.0f);
    for (int row = 0; row < kMarketRows; ++row) {
        const int index = first + row;
        engine::Node* node = m_pShop->getNodes()[row].get();
        if (index < 0 || index >= m_nOfferCount || index >= static_cast<int>(m_vecOffers.size())) {
            setVisible(node, false);
            continue;
        }
        const Seeditemlist::Seeditem& offer = m_vecOffers[index];
        setVisible(node, true);
        if (engine::LabelTTF* name = m_pShop->getNames()[row].get())
            name->setString(db->queryGoodName(offer.m_nSeedItem));
        if (engine::LabelTTF* price = m_pShop->getPrices()[row].get())
            price->setString(std::to_string(offer.m_nShown));
        if (engine::Sprite* icon = m_pShop->getItems()[row].get())
            if (engine::Texture2D* picture =
                    Utils::getTexture2DByIconID(db->queryGoodBigIcon(offer.m_nSeedItem)))
                icon->setTexture(picture);
        // The offer by its place in the list, so a later list never leaves a
        // button pointing at an offer that is gone.
        if (CCSpriteButton* buy = m_pShop->getBuyBtns()[row].get())
            buy->setTag(index);
    }
    // With 3 pages, page 0 shows the right arrow alone and page 2 the left alone. The arrow
    // handlers step the page without a bound of their own and rely on this.
    setVisible(m_pShop->getLeftArrow(), page > 0);
    setVisible(m_pShop->getRightArrow(), page + 1 < m_nMarketPageCount);
}

void HerbalGardenLogic::onClickButtonCallBack_HBShopLeftarrow(engine::Ref*, engine::ControlEvent) {
    m_nMarketPage -= 1;
    refreshMarket(m_nMarketPage);
}

void HerbalGardenLogic::onClickButtonCallBack_HBShopRightarrow(engine::Ref*, engine::ControlEvent) {
    m_nMarketPage += 1;
    refreshMarket(m_nMarketPage);
}

void HerbalGardenLogic::onClickButtonCallBack_HBShopCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pShop)
        m_pShop->changeVisibleState();
}

void HerbalGardenLogic::onClickButtonCallBack_HBShopBuyBtn(engine::Ref* sender, engine::ControlEvent) {
    // The tag is checked against the current list, which may have become shorter since the button
    // was drawn.
    const int index = tagOf(sender);
    if (index < 0 || index >= static_cast<int>(m_vecOffers.size()))
        return;
    if (!m_pBuy) {
        m_pBuy = herbalgarden::loadSideWindow<UIHerbalGardenBuy>(this, m_pWindow);
        if (m_pBuy && m_pBuy->getCountBox())
            m_pBuy->getCountBox()->setDelegate(this);
    }
    if (!m_pBuy)
        return;
    // The popup keeps its own copy: a new list may replace the offers while it is open.
    m_buyOffer = m_vecOffers[index];
    // The order matters: calcMarketBuyCount takes the unit price from the popup, so the popup must
    // be filled with the offer first.
    m_pBuy->refreshView(&m_buyOffer);
    m_nBuyCount = 1;
    calcMarketBuyCount();
    m_pBuy->setIsClickAndVisible(true, true);
}

// The unit price is read from the price label's tag, and a missing label counts as 0. The product
// is made in 64 bits, since 30,000,000 times 100 already exceeds a 32-bit int. Writing the count
// back to the box also shows the player a typed number after it was clamped.
void HerbalGardenLogic::calcMarketBuyCount() {
    if (!m_pBuy)
        return;
    const long long unit = m_pBuy->getUnitPrice() ? m_pBuy->getUnitPrice()->getTag() : 0;
    if (engine::LabelTTF* total = m_pBuy->getTotal())
        total->setString(std::to_string(unit * static_cast<long long>(m_nBuyCount)));
    if (CustomEditBox* box = m_pBuy->getCountBox())
        box->setText(std::to_string(m_nBuyCount));
}

void HerbalGardenLogic::onClickButtonCallBack_HBBuyLeftBtn(engine::Ref*, engine::ControlEvent) {
    // The count stays between 1 and kMaxBuyCount; at either end a press just redraws the same
    // total.
    m_nBuyCount = std::max(m_nBuyCount - 1, 1);
    calcMarketBuyCount();
}

void HerbalGardenLogic::onClickButtonCallBack_HBBuyRightBtn(engine::Ref*, engine::ControlEvent) {
    m_nBuyCount = std::min(m_nBuyCount + 1, kMaxBuyCount);
    calcMarketBuyCount();
}

void HerbalGardenLogic::onClickButtonCallBack_HBBuydefineBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pBuy)
        return;
    // Sends the offer's row id from the popup's own copy, so a list that arrived meanwhile cannot
    // change what is bought. The count travels in 16 bits, so kMaxBuyCount must not exceed 32767.
    // The popup closes without waiting for the answer.
    Packets::CGSeedBuy buy;
    buy.m_nRowID = m_buyOffer.m_nRowID;
    buy.m_nCount = static_cast<int16_t>(m_nBuyCount);
    send(buy);
    m_pBuy->changeVisibleState();
}

void HerbalGardenLogic::onClickButtonCallBack_HBBuyCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pBuy)
        m_pBuy->changeVisibleState();
}

int HerbalGardenLogic::clampedCount(const std::string& text, int largest) {
    // The garden's boxes take the leading digits only: a blank or a sign first
    // reads as no number, which the count then raises to 1.
    const bool digitFirst = !text.empty() && text[0] >= '0' && text[0] <= '9';
    // An empty box, "-5" and " 7" all give 1. The test for empty text comes first because the
    // first character is read right after it.
    return std::max(1, digitFirst ? decimal::amount(text, largest) : 0);
}

// The count is taken when editing returns, so these delegate callbacks have nothing to do.
void HerbalGardenLogic::editBoxEditingDidBegin(engine::EditBox*) {}
void HerbalGardenLogic::editBoxEditingDidEnd(engine::EditBox*) {}
void HerbalGardenLogic::editBoxTextChanged(engine::EditBox*, const std::string&) {}

// One delegate serves three boxes, told apart by pointer; each has its own count, limit and
// recalculation. The early return on null also keeps a null box from matching a window that has no
// count box. Each window is tested before its box is asked for, as it may not be loaded.
void HerbalGardenLogic::editBoxReturn(engine::EditBox* editBox) {
    if (!editBox)
        return;
    if (m_pBuy && editBox == m_pBuy->getCountBox()) {
        m_nBuyCount = clampedCount(editBox->getText(), kMaxBuyCount);
        calcMarketBuyCount();
    } else if (m_pFurnace && editBox == m_pFurnace->getCountBox()) {
        m_nFurnaceCount = clampedCount(editBox->getText(), kMaxFurnaceCount);
        calcLdyCount();
    } else if (m_pLevelUp && editBox == m_pLevelUp->getCountBox()) {
        m_nLevelUpCount = clampedCount(editBox->getText(), kMaxLevelUpCount);
        calcUpgrade();
    }
}
