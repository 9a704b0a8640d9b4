// The feature windows the HUD controller hosts: the generic operations over
// hostedWindowTable, the named operations that forward to it, the flows that
// go beyond the pattern, and the sets of windows closed together.
#include <algorithm>
#include <array>
#include <vector>

#include "Packets/Activity/InviteMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/utils/Language.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/activity/RechargeFristData.h"
#include "data/activity/VipGiftData.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainClosingSets.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIRebornLogic.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNewLogic.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignLogic.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchangeLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Tips/Wait.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2Logic.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"
#include "manager/ui/uimain/mall/RechargePriceButtons.h"
#include "manager/ui/uimain/mall/UIMallXJFYTips.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/package/UIPackageXinshou.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"
#include "manager/ui/uimain/package/UIResolve.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"

namespace {

// Every controller whose hosted pointers a destroyed window must leave.
std::vector<UIMainLogic*>& liveHosts() {
    // The list holds bare pointers and owns nothing. HostedWindowSlots::close has to take a
    // controller off before it is destroyed, or hostedWindowDestroyed would walk through a dead
    // object.
    static std::vector<UIMainLogic*> hosts;
    return hosts;
}

// The index counts rows of the table and serves equally for m_vecHosted, which has one slot per
// row. An unknown name gives -1, which callers must test before indexing.
int rowIndex(const std::string& name) {
    const auto& rows = hostedWindowTable().rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (name == rows[i].name)
            return static_cast<int>(i);
    return -1;
}

// Tells for which kinds the controller holds a reference of its own. initHostedWindow retains by
// this answer, and releaseHostedWindow and HostedWindowSlots::close release by it, so all three
// must keep asking here for the counts to balance.
bool retains(HostKind kind) {
    return kind == HostKind::Retained || kind == HostKind::Kept;
}

UIBaseLayer* registryWindow(WindowID id) {
    return dynamic_cast<UIBaseLayer*>(UIWindowManager::getInstance()->getUI(id));
}

// Takes null, so the result of a lookup can be passed straight in.
void hide(engine::Node* node) {
    if (node)
        setIsClickAndVisible(node, false, true);
}

// Computes the lower left corner: a window 400 wide on a screen 960 wide gets x = 280. A window
// larger than the screen gets a negative corner and hangs over equally on both sides.
void centreOnScreen(engine::Node* window) {
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Size size = window->getContentSize();
    window->setPosition(
        engine::Point((screen.width - size.width) * 0.5f, (screen.height - size.height) * 0.5f));
}

// In these two scenes setIsShowUIReborn works through events instead of the UIReborn dialog.
constexpr int kRebirthSceneA = 20321;
constexpr int kRebirthSceneB = 20322;
constexpr int kRebirthWindow = 37;
constexpr int kTradeRequestEvent = 243;
// The question of an incoming trade request, with the asker's name.
constexpr int kTradeRequestText = 106;
constexpr int kTradeOpenEvent = 244;
constexpr int kEquipmentKind = 2;
// The height at which setDialogTo2000 parks the dialog and the gray layer.
constexpr float kOffScreen = 20000;
constexpr int kHorseStrengthenOpenEvent = 284;
constexpr int kOneButtonChannel = 1002;
constexpr int kPairedPriceButtons = 5;

} // namespace

// Keeps a controller on the list of live hosts for as long as its slots exist.
struct HostedWindowSlots {
    // Sizes the slots and joins the list once. Later calls stop at the flag, because a second
    // assign would wipe the pointers of windows that are still hosted.
    static void open(UIMainLogic& hud) {
        if (hud.m_bHostedLive)
            return;
        hud.m_bHostedLive = true;
        hud.m_vecHosted.assign(hostedWindowTable().rows().size(), nullptr);
        liveHosts().push_back(&hud);
    }
    static void close(UIMainLogic& hud) {
        if (!hud.m_bHostedLive)
            return;
        auto& hosts = liveHosts();
        hosts.erase(std::remove(hosts.begin(), hosts.end(), &hud), hosts.end());
        hud.m_bHostedLive = false;
        // Retained windows are dropped after the controller left the list, so
        // their destruction touches no slot.
        const auto& rows = hostedWindowTable().rows();
        // Windows of the other kinds are merely forgotten here and stay on their parent.
        for (std::size_t i = 0; i < hud.m_vecHosted.size(); ++i) {
            engine::Node* window = hud.m_vecHosted[i];
            // Emptied before the window is removed, so a lookup made during the removal finds
            // null.
            hud.m_vecHosted[i] = nullptr;
            if (window && retains(rows[i].kind)) {
                // The controller's own reference keeps the window alive through the removal, so
                // the release has to come second.
                window->removeFromParent();
                window->release();
            }
        }
    }
};

// Afterwards every slot is null and lookups by name find nothing. The next window that
// initHostedWindow makes opens the slots again.
void closeHostedWindows(UIMainLogic& hud) {
    HostedWindowSlots::close(hud);
}

// Compares addresses and never reads through the pointer, so it can be called while the window is
// being destroyed. It releases nothing either.
void UIMainLogic::hostedWindowDestroyed(engine::Node* window) {
    for (UIMainLogic* hud : liveHosts())
        for (engine::Node*& slot : hud->m_vecHosted)
            if (slot == window)
                slot = nullptr;
}

// Skips empty slots and rows without a reset function. Before the first window is hosted
// m_vecHosted is empty and nothing happens.
void UIMainLogic::resetHostedWindows() {
    const auto& rows = hostedWindowTable().rows();
    for (std::size_t i = 0; i < m_vecHosted.size(); ++i)
        if (m_vecHosted[i] && rows[i].reset)
            rows[i].reset(*this, *static_cast<UIBaseLayer*>(m_vecHosted[i]));
}

// Makes the window without storing, parenting or placing it; initHostedWindow does that. A row
// without a layout is made by its own function, the others are loaded from the layout file.
UIBaseLayer* UIMainLogic::createHostedWindow(const std::string& name) {
    const HostedWindowRow* row = hostedWindowTable().find(name);
    // A row without a test function yields null without a log line, even when it has a make
    // function.
    if (!row || !row->test)
        return nullptr;
    if (!row->layout) {
        UIBaseLayer* made = row->make ? row->make(*this) : nullptr;
        if (!made)
            engine::log("HUD window %s was not made", row->name);
        return made;
    }
    // The row decides whether the loader is given the HUD layer or this controller as the owner.
    engine::Ref* owner = row->hudOwner ? static_cast<engine::Ref*>(m_pUIMain) : this;
    engine::Node* root = CCBLoader::GetMe()->GetNode(row->layout, owner);
    auto* window = dynamic_cast<UIBaseLayer*>(root);
    // A root of the wrong type is turned away here, before it can reach a slot under this row's
    // name.
    if (!window || !row->test(window)) {
        engine::log("HUD window %s did not load from %s", row->name, row->layout);
        return nullptr;
    }
    return window;
}

UIBaseLayer* UIMainLogic::getHostedWindow(const std::string& name) const {
    const int index = rowIndex(name);
    // The upper bound matters even for a known name, because m_vecHosted stays empty until
    // HostedWindowSlots::open has run.
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecHosted.size())
        return nullptr;
    return static_cast<UIBaseLayer*>(m_vecHosted[index]);
}

// A window that already exists comes back as it is, neither placed nor shown again. After a failed
// creation the slot is still empty, so the next call tries anew.
UIBaseLayer* UIMainLogic::initHostedWindow(const std::string& name) {
    if (UIBaseLayer* existing = getHostedWindow(name))
        return existing;
    const int index = rowIndex(name);
    if (index < 0)
        return nullptr;
    // Copied, so the row does not depend on what the nested calls below do.
    const HostedWindowRow row = hostedWindowTable().rows()[index];
    // Windows placed against the bag need it first.
    if (row.place == HostPlace::RightEdgeAfterBag || row.place == HostPlace::BesideBag)
        initHostedWindow("UIPackage");
    // The position is copied from the warehouse further down, so that window must exist by then.
    if (row.place == HostPlace::AtWarehouse)
        initHostedWindow("UIStoreHouse");
    UIBaseLayer* window = createHostedWindow(name);
    if (!window)
        return nullptr;
    // Must come before the store: it gives m_vecHosted its size and puts the controller on the
    // list through which a destroyed window is cleared from its slot.
    HostedWindowSlots::open(*this);
    m_vecHosted[index] = window;
    // For these kinds the slot owns a reference, so the window survives being taken off its
    // parent. For the other kinds the pointer is a plain observer.
    if (retains(row.kind))
        window->retain();
    // A bind function takes the place of the logic lookup, so logicSlot is ignored when both are
    // set. Either way the logic is attached before the window has a parent.
    if (row.bind)
        row.bind(*this, *window);
    else if (row.logicSlot >= 0)
        window->setUILogic(dynamic_cast<UIBaseLogic*>(getUILogic(row.logicSlot)));

    // Without a HUD layer the window stays unparented, yet it is still held in its slot.
    engine::Node* parent = m_pUIMain;
    if (row.place == HostPlace::RewardTips && m_pUIMain && m_pUIMain->m_psamllmaplayer2)
        parent = m_pUIMain->m_psamllmaplayer2.get();
    // Added before the placing below, which measures against the parent.
    if (parent)
        parent->addChild(window);

    const engine::Size size = window->getContentSize();
    switch (row.place) {
    case HostPlace::None:
        break;
    case HostPlace::Centre:
        window->centerToParentWindow();
        break;
    case HostPlace::ScreenCentre:
        centreOnScreen(window);
        break;
    case HostPlace::LeftEdge:
        window->leftToParentWindow(false);
        break;
    case HostPlace::RightEdge:
    case HostPlace::RightEdgeAfterBag:
        window->rightToParentWindow(false);
        break;
    case HostPlace::BesideBag:
        // Centred first as the fallback for when there is no bag. With positions naming centres, a
        // bag at x = 100 and 400 wide and a window 300 wide give 100 + 350 = 450, so both edges
        // meet at 300.
        window->centerToParentWindow();
        if (engine::Node* bag = getHostedWindow("UIPackage"))
            window->setPosition(
                engine::Point(bag->getPosition().x + (bag->getContentSize().width + size.width) * 0.5f,
                              bag->getPosition().y));
        break;
    case HostPlace::AtWarehouse:
        if (engine::Node* warehouse = getHostedWindow("UIStoreHouse"))
            window->setPosition(warehouse->getPosition());
        break;
    case HostPlace::ContentCentre:
        if (m_pUIMain)
            window->centerToParent(m_pUIMain);
        break;
    case HostPlace::CentreDown20:
        window->centerToParentWindow();
        window->setPosition(engine::Point(window->getPosition().x, window->getPosition().y - 20));
        break;
    // The same sum as in centreOnScreen, but against the HUD layer's content size.
    case HostPlace::HudCentrePoint:
        if (m_pUIMain) {
            const engine::Size hud = m_pUIMain->getContentSize();
            window->setPosition(
                engine::Point((hud.width - size.width) * 0.5f, (hud.height - size.height) * 0.5f));
        }
        break;
    case HostPlace::RewardTips:
        // The centre holds if the HUD has no RewardTips member. Otherwise, with tips at (500, 300)
        // and 90 wide, a window of 200 by 150 goes to x = 500 - 200 + 45 + 45 = 390 and y = 300 -
        // 150 + 20 = 170.
        window->centerToParentWindow();
        if (engine::Node* tips = getUIMainMember("RewardTips")) {
            const engine::Point at = tips->getPosition();
            const engine::Size tipsSize = tips->getContentSize();
            window->setPosition(
                engine::Point(at.x - size.width + tipsSize.width * 0.5f + 45, at.y - size.height + 20));
        }
        break;
    }
    switch (row.show) {
    case HostShow::Hidden:
        window->setIsClickAndVisible(false, true);
        break;
    case HostShow::Shown:
        window->setIsClickAndVisible(true, true);
        break;
    // Leaves the window in the state in which it was made.
    case HostShow::Visible:
        break;
    }
    return window;
}

// Shows the window whether it was just made or already there, so it also overrides a row that
// starts hidden. Null means it could not be made.
UIBaseLayer* UIMainLogic::showHostedWindow(const std::string& name) {
    UIBaseLayer* window = initHostedWindow(name);
    if (window)
        window->setIsClickAndVisible(true, true);
    return window;
}

// Does not make a window that is missing.
void UIMainLogic::hideHostedWindow(const std::string& name) {
    hide(getHostedWindow(name));
}

void UIMainLogic::releaseHostedWindow(const std::string& name) {
    const int index = rowIndex(name);
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecHosted.size() || !m_vecHosted[index])
        return;
    const HostKind kind = hostedWindowTable().rows()[index].kind;
    engine::Node* window = m_vecHosted[index];
    // Emptied first, so a release of the same name during the removal returns early instead of
    // releasing twice.
    m_vecHosted[index] = nullptr;
    // A self-closing window is left on its parent; this call just forgets it.
    if (kind != HostKind::SelfClosing)
        window->removeFromParent();
    // Last, because our reference keeps the pointer valid after removeFromParent. For the other
    // kinds the window may be gone by now and must not be touched.
    if (retains(kind))
        window->release();
}

// The new window is not recorded in a slot, so getHostedWindow does not find it and releasing by
// name does not reach it.
UIBaseLayer* UIMainLogic::createUIMoneyExchange() {
    return createHostedWindow("UIMoneyExchange");
}

// Row is looked up by name at run time, so a misspelt row still compiles and the operation then
// does nothing.
#define UIMAIN_DEFINE_INIT(Operation, Row)                                                                   \
    void UIMainLogic::Operation() {                                                                          \
        initHostedWindow(Row);                                                                               \
    }
#define UIMAIN_DEFINE_SHOW(Operation, Row)                                                                   \
    void UIMainLogic::Operation() {                                                                          \
        showHostedWindow(Row);                                                                               \
    }
#define UIMAIN_DEFINE_RELEASE(Operation, Row)                                                                \
    void UIMainLogic::Operation() {                                                                          \
        releaseHostedWindow(Row);                                                                            \
    }
// Makes the window if it is missing, unlike the plain getter below, which returns null then.
#define UIMAIN_DEFINE_LAZY_GETTER(Operation, Row)                                                            \
    UIBaseLayer* UIMainLogic::Operation() {                                                                  \
        return initHostedWindow(Row);                                                                        \
    }
#define UIMAIN_DEFINE_GETTER(Operation, Row)                                                                 \
    UIBaseLayer* UIMainLogic::Operation() {                                                                  \
        return getHostedWindow(Row);                                                                         \
    }
// Each list applies the given macro to its pairs of operation and row, which writes out the member
// functions here. An operation added to a list needs no body of its own.
UIMAIN_HOSTED_INITS(UIMAIN_DEFINE_INIT)
UIMAIN_HOSTED_SHOWS(UIMAIN_DEFINE_SHOW)
UIMAIN_HOSTED_RELEASES(UIMAIN_DEFINE_RELEASE)
UIMAIN_HOSTED_LAZY_GETTERS(UIMAIN_DEFINE_LAZY_GETTER)
UIMAIN_HOSTED_GETTERS(UIMAIN_DEFINE_GETTER)
#undef UIMAIN_DEFINE_INIT
#undef UIMAIN_DEFINE_SHOW
#undef UIMAIN_DEFINE_RELEASE
#undef UIMAIN_DEFINE_LAZY_GETTER
#undef UIMAIN_DEFINE_GETTER

void UIMainLogic::showFactionUIZhuWei(int value1, engine::Array* factionIds, engine::Array* factionNames,
                                      engine::Array* values, int value2, int value3, int value4) {
    // The window is made if needed, but while it is hidden the values are dropped and not kept for
    // later.
    auto* window = dynamic_cast<UIFactionEncourage*>(initHostedWindow("UIFactionEncourage"));
    if (window && window->isVisible() && window->getLogic())
        window->getLogic()->refreshUI(value1, factionIds, factionNames, values, value2, value3, value4);
}

// The windows the lazy window loader makes on their first event.
void UIMainLogic::initUIItemInfoNew() {
    initHostedWindow("UIItemInfoNEW");
}
void UIMainLogic::initUIDuel() {
    initHostedWindow("UIDuel");
}
void UIMainLogic::initAttributeUi() {
    initHostedWindow("UIPlayerAttribute");
}
void UIMainLogic::initUIReborn2() {
    initHostedWindow("UIReborn2");
}
void UIMainLogic::initUIActivityCorvane() {
    initHostedWindow("UIActivityCorvane");
}
void UIMainLogic::initUIUpdateBulletin() {
    initHostedWindow("UIUpdateBulletin");
}

UIBaseLayer* UIMainLogic::createUIRealmSearchPlayer() {
    return createHostedWindow("UIRealmSearchPlayer");
}

// The separate m_pUITips07 decides here, not the slot. Once it is set, neither the lookup nor the
// setter runs again.
void UIMainLogic::initTips07() {
    if (!m_pUITips07)
        setUITips07(initHostedWindow("UITips07"));
}

void UIMainLogic::initWait() {
    initHostedWindow("Wait");
}

// Does nothing until initWait has made the window.
void UIMainLogic::showWait() {
    if (auto* wait = dynamic_cast<Wait*>(getHostedWindow("Wait")))
        wait->startAction();
}

void UIMainLogic::hideWait() {
    if (auto* wait = dynamic_cast<Wait*>(getHostedWindow("Wait")))
        wait->stopAction();
}

// Made hidden; the window's own showUI fills and shows it, so every card
// state opens or refreshes it.
void UIMainLogic::showMonthCar(int owned, int amount, int daysLeft, int claimed, int tip) {
    // The two flags arrive as numbers, and any nonzero value counts as true.
    if (auto* card = dynamic_cast<UIMonthPay*>(initHostedWindow("UIMonthPay")))
        card->showUI(owned != 0, amount, daysLeft, claimed != 0, tip);
}

void UIMainLogic::showSkillExchange() {
    // Counted before the window is made, so a request whose window fails to load counts too.
    ++m_nSkillExchangeRequests;
    auto* window = dynamic_cast<UISkillExchange*>(initHostedWindow("UISkillExchange"));
    if (UISkillExchangeLogic* logic = window ? window->getLogic() : nullptr)
        logic->show();
}

void UIMainLogic::showEquipStength() {
    auto* forge = dynamic_cast<UIEquipStrengthNew*>(initHostedWindow("UIEquipStrengthNew"));
    if (forge && forge->getLogic())
        forge->getLogic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING);
}

void UIMainLogic::showHorseStrengthen() {
    initUIHouse();
    Events::EventInterface::ExecuteCallbackEvent(kHorseStrengthenOpenEvent);
}

// Filled before it is shown. An event without a parameter shows the window with the content it
// already has.
void UIMainLogic::refreshUIPackageXinshou(Events::EventInfo& info) {
    auto* pack = dynamic_cast<UIPackageXinshou*>(initHostedWindow("UIPackageXinshou"));
    if (!pack)
        return;
    if (info.executeParam)
        pack->initView(*info.executeParam);
    pack->setIsClickAndVisible(true, true);
}

void UIMainLogic::refreshUIPackagechengjiu(Events::EventInfo& info) {
    // Has to be read before initHostedWindow fills the slot, or a first opening could not be told
    // from a later one.
    const bool made = !getHostedWindow("UIPackagechengjiu");
    auto* gift = dynamic_cast<UIPackagechengjiu*>(initHostedWindow("UIPackagechengjiu"));
    if (!gift)
        return;
    // The turntable stays the top window of the stack while it is open.
    UIManager* stack = UIManager::getInstance();
    // On a first opening the window is on the stack before initView runs. Later openings put it on
    // top just once, after initView.
    if (made)
        stack->addUITop(gift->getParent(), gift, true);
    if (info.executeParam)
        gift->initView(*info.executeParam);
    stack->addUITop(gift->getParent(), gift, true);
    gift->setIsClickAndVisible(true, true);
}

void UIMainLogic::openUIAchievementNew(Events::EventInfo& info) {
    auto* notice = dynamic_cast<UIAchievementNew*>(showHostedWindow("UIAchievementNew"));
    if (notice && info.executeParam)
        notice->initView(info.executeParam->nParam1[0]);
}

// Without a gift it returns before any window is made. Otherwise the tips are filled between
// making and showing.
void UIMainLogic::showMallXJFYTips() {
    const VipGiftData* gift = DataManager::getInstance()->getVipGiftData();
    if (!gift || !gift->getIsHaveVipGift())
        return;
    initUIMallXJFYTips();
    if (auto* tips = dynamic_cast<UIMallXJFYTips*>(getHostedWindow("UIMallXJFYTips")))
        tips->initView(gift->getXJFYEGoodsList(), gift->getGrade());
    showHostedWindow("UIMallXJFYTips");
}

// The frames go after the window has been let go. They are also removed when there was no window,
// since releaseHostedWindow then simply returns.
void UIMainLogic::releaseUIHerbalGarden() {
    releaseHostedWindow("UIHerbalGarden");
    for (const char* sheet : {"20130603/Resources/ui_Zazu_01.plist", "20130603/Resources/ui_Zazu_02.plist",
                              "20130603/Resources/ui_Zazu_bg.plist"})
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

void UIMainLogic::releaseUIActivityCorvane() {
    releaseHostedWindow("UIActivityCorvane");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "20130603/Resources/UI_Corvane_01.plist");
}

void UIMainLogic::initUIshareActivity() {
    // A new window on every call; the callers check the pointer first.
    releaseHostedWindow("UIShareActivity");
    initHostedWindow("UIShareActivity");
}

// Does not make the window, and leaves one that is already visible alone.
void UIMainLogic::showUIShareActivity() {
    UIBaseLayer* window = getHostedWindow("UIShareActivity");
    if (window && !window->isVisible())
        window->setIsClickAndVisible(true, true);
}

// The window opens at once and does not wait for the reply to the request.
void UIMainLogic::showUIInvite() {
    Packets::CGInviteList request;
    SocketOutputStream::SendPacket(&request);
    showHostedWindow("UIActivityInviteFriends");
}

// Does nothing unless the window was made earlier; otherwise it is refreshed and then shown.
void UIMainLogic::refreshUIActivitySevenDay() {
    UIBaseLayer* window = getHostedWindow("UIActivity7Day");
    if (!window)
        return;
    if (auto* week = dynamic_cast<UIActivity7Day*>(window))
        week->refreshView();
    window->setIsClickAndVisible(true, true);
}

void UIMainLogic::createUIRecharge() {
    // The button move below must run once per window. A button at y = 200 with its partner at 100
    // moves to 150; a second pass would average again and put it at 125.
    if (getHostedWindow("UIRecharge"))
        return;
    UIBaseLayer* window = initHostedWindow("UIRecharge");
    if (!window)
        return;
    if (m_pUIMain)
        window->centerToParent(m_pUIMain);
    // This channel's layout shows one button of each of the first five pairs,
    // in the middle of where the pair stood.
    auto* buttons = dynamic_cast<RechargePriceButtons*>(window);
    if (SDK_Tlatform::getTlatform()->m_nChannelId != kOneButtonChannel || !buttons)
        return;
    // Pairs are numbered from 1. If either button of a pair is missing, that pair keeps its
    // layout.
    for (int n = 1; n <= kPairedPriceButtons; ++n) {
        engine::Node* button = buttons->getPriceButton(n);
        engine::Node* partner = buttons->getPriceButtonPartner(n);
        if (!button || !partner)
            continue;
        partner->setVisible(false);
        button->setPosition(engine::Point(button->getPosition().x,
                                          (button->getPosition().y + partner->getPosition().y) * 0.5f));
    }
}

// Null data is the order to close and release the window. Anything else must point to a
// RechargeFristData, because the cast does not check.
void UIMainLogic::showUIRechargeFrist(void* data) {
    if (!data) {
        releaseHostedWindow("UIFirstRechargeNew");
        return;
    }
    auto* tiers = dynamic_cast<UIFirstRechargeNew*>(initHostedWindow("UIFirstRechargeNew"));
    if (tiers && tiers->getLogic())
        tiers->getLogic()->show(static_cast<const RechargeFristData*>(data));
}

// The pointer must be a GCSignList; the cast does not check that.
void UIMainLogic::showSignList(void* message) {
    auto* sign = dynamic_cast<UISign*>(initHostedWindow("UISign"));
    if (sign && sign->getLogic())
        sign->getLogic()->RefreshUI(static_cast<Packets::GCSignList*>(message));
}

void UIMainLogic::showUIMapDeliver1(int line) {
    if (auto* popup = dynamic_cast<UIMapDeliver1*>(showHostedWindow("UIMapDeliver1")))
        popup->refreshUI(line);
}

// The counting comes second because refreshResolveNum returns at once while the window does not
// exist.
void UIMainLogic::showUIResolve() {
    showHostedWindow("UIResolve");
    refreshResolveNum();
}

void UIMainLogic::refreshResolveNum() {
    if (!getHostedWindow("UIResolve"))
        return;
    // Starts from zero on each call, so repeated refreshes do not add up.
    m_arrResolveNum = {0, 0, 0};
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    // Without a bag the loop runs over an empty list, and the window still receives three zeros.
    for (int key : bag ? bag->allKeys() : std::vector<int>()) {
        auto* goods = bag->objectForKeyAs<BaseGoods>(key);
        if (!goods)
            continue;
        GoodsItem* model = GoodsItem::createGoods();
        // The kind is read only after a successful query, since the model is filled by it.
        if (!DBManager::getInstance()->queryGood(goods->getId(), model) || model->f_kind != kEquipmentKind)
            continue;
        // Qualities 2, 3 and 4 go to counters 0, 1 and 2, so a quality of 3 raises
        // m_arrResolveNum[1]. Other qualities are left out, because they would index outside the
        // three counters. Each bag entry counts as one.
        const int quality = goods->getQuality();
        if (quality >= 2 && quality <= 4)
            ++m_arrResolveNum[quality - 2];
    }
    if (auto* window = dynamic_cast<UIResolve*>(getHostedWindow("UIResolve")))
        window->setResolveNum(m_arrResolveNum);
}

// The current scene picks one of three ways, both for showing and for hiding. It is read anew on
// each call, so a hide after a scene change follows the way of the new scene. The text is not used
// in the first special scene.
void UIMainLogic::setIsShowUIReborn(bool show, engine::Node* gameScene, const std::string& text) {
    // Runs for showing and hiding alike.
    UITips2::hide();
    const int scene = DataManager::getInstance()->currentSceneId;
    if (show) {
        if (scene == kRebirthSceneA) {
            Events::EventInterface::ExecuteCallbackEvent(143);
        } else if (scene == kRebirthSceneB) {
            // The parameter lives on the stack, so a handler must not keep its address.
            Events::EVENTPARAM param(engine::String::create(text));
            Events::EventInterface::ExecuteCallbackEvent(146, &param);
        } else if (auto* dialog = dynamic_cast<UIReborn*>(initHostedWindow("UIReborn"))) {
            if (UIRebornLogic* logic = dialog->getLogic()) {
                // The scene is set before initUI. A node that is not a GameScene is passed on as
                // null.
                logic->setGameScene(dynamic_cast<GameScene*>(gameScene));
                logic->initUI(text);
            }
            dialog->setIsClickAndVisible(true, true);
        }
        return;
    }
    if (scene == kRebirthSceneA) {
        // Here the closing event is sent only while the registered window is visible; the other
        // special scene gets its event without such a check.
        UIBaseLayer* window = registryWindow(kRebirthWindow);
        if (window && window->isVisible())
            Events::EventInterface::ExecuteCallbackEvent(144);
    } else if (scene == kRebirthSceneB) {
        Events::EventInterface::ExecuteCallbackEvent(147);
    } else if (auto* dialog = dynamic_cast<UIReborn*>(getHostedWindow("UIReborn"))) {
        // Hiding does not make a dialog, and the closing itself is left to the dialog's logic.
        if (UIRebornLogic* logic = dialog->getLogic())
            logic->closeUI();
    }
}

void UIMainLogic::hidUIReborn() {
    // The scene node and the text play no part when hiding.
    setIsShowUIReborn(false, m_pGameScene, "");
}

void UIMainLogic::refreshUITrade(Events::EventInfo& info) {
    const Events::EVENTPARAM* param = info.executeParam;
    // A zero in the first number drops the event, whether it is a request or an opening.
    if (!param || param->nParam1[0] == 0)
        return;
    if (info.eventID == kTradeRequestEvent) {
        // The name sits at a different index in each event: 1 for a request, 3 for an opening. A
        // null name becomes an empty string in both cases.
        const auto* name = static_cast<const std::string*>(param->pParam[1]);
        requestTradeHandler(param->nParam1[0],
                            Language::GetText(kTradeRequestText, "%s", name ? *name : std::string()));
        return;
    }
    if (info.eventID != kTradeOpenEvent)
        return;
    UIBaseLayer* itemInfo = getHostedWindow("UIItemInfoNEW");
    if (itemInfo && itemInfo->isVisible())
        Events::EventInterface::ExecuteCallbackEvent(197);
    // The other windows are closed before the trade window is made and filled.
    closeMainAll(nullptr);
    createUITrade();
    if (UIBuyingbusinessLogic* trade = m_pUIBuyingbusiness ? m_pUIBuyingbusiness->getLogic() : nullptr) {
        const auto* name = static_cast<const std::string*>(param->pParam[3]);
        trade->openLayer(param->nParam1[1], name ? *name : std::string());
    }
}

void UIMainLogic::safeClose(engine::Node* node) {
    if (node && node->isVisible())
        hide(node);
}

void UIMainLogic::closeAllUI() {
    runUIMainClosingSet(*this, "closeAllUI");
}

// Hides the visible windows of the main group except the one to keep; null keeps none. The windows
// stay hosted, apart from the horse window, which is released.
void UIMainLogic::closeMainAll(engine::Node* keep) {
    auto close = [keep](engine::Node* node) {
        if (node && node != keep && node->isVisible())
            hide(node);
    };
    close(getHostedWindow("UIPlayerAttribute"));
    close(getHostedWindow("UIPackage"));
    close(getHostedWindow("UIStoreHouse"));
    // Sent on every call, whatever window is to be kept.
    Events::EventInterface::ExecuteCallbackEvent(319);
    // Released even when it is hidden, unlike the windows that go through close.
    if (UIBaseLayer* horse = getHostedWindow("UIHorse"))
        if (horse != keep)
            releaseUIHorse();
    close(registryWindow(34));
    close(getHostedWindow("UIHerbalGarden"));
    close(getHostedWindow("UISetting"));
    close(m_pUINPCFunction.get());
    close(m_pUIActivity.get());
}

// Hides without asking first whether the window is visible.
void UIMainLogic::closeOtherAll(engine::Node* keep) {
    for (engine::Node* window : {static_cast<engine::Node*>(registryWindow(7)),
                                 static_cast<engine::Node*>(getHostedWindow("UIChat"))})
        if (window && window != keep)
            hide(window);
}

void UIMainLogic::closeAllForGuide() {
    runUIMainClosingSet(*this, "closeAllForGuide");
}

// isClosedByWalk names the same two windows, so a change to one list belongs in the other as well.
void UIMainLogic::closeDialog() {
    hide(m_pUINPCFunction.get());
    hideHostedWindow("UIShop");
}

bool UIMainLogic::isClosedByWalk(const engine::Node* window) const {
    // The null test comes first, because an unset dialog or shop would otherwise match a null
    // window.
    return window && (window == m_pUINPCFunction.get() || window == getHostedWindow("UIShop"));
}

// Moves the two nodes by height alone and keeps their x. No old position is saved; reSetDialogBack
// centres them afresh.
void UIMainLogic::setDialogTo2000() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_pUINPCFunction.get()),
                               static_cast<engine::Node*>(m_pUILayerGray.get())})
        if (node)
            node->setPosition(engine::Point(node->getPosition().x, kOffScreen));
    closeAllForGuide();
}

void UIMainLogic::reSetDialogBack() {
    if (m_pUINPCFunction)
        m_pUINPCFunction->centerToParentWindow();
    // The parent is needed for its size: a layer of 400 by 200 in a parent of 1000 by 600 goes
    // back to (300, 200).
    if (m_pUILayerGray && m_pUILayerGray->getParent()) {
        const engine::Size parent = m_pUILayerGray->getParent()->getContentSize();
        const engine::Size size = m_pUILayerGray->getContentSize();
        m_pUILayerGray->setPosition(
            engine::Point((parent.width - size.width) * 0.5f, (parent.height - size.height) * 0.5f));
    }
}

void UIMainLogic::showUIDemonPotResult2(Packets::GCDemonPotResult* message) {
    auto* popup = dynamic_cast<UIDemonPotResult2*>(initHostedWindow("UIDemonPotResult2"));
    if (!popup)
        return;
    // Runs on every call and before getLogic, also for a popup that already existed. If there is
    // still no logic, the message is dropped.
    popup->initLogic();
    if (UIDemonPotResult2Logic* logic = popup->getLogic())
        logic->showUI(message);
}
