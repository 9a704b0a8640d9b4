// The corner's function buttons and badges: which show, the three-row layout
// after every change, their counts and art, and what each press does; the
// newbie gift prompt, the assistant and rise-order entries, the online-reward
// countdown and the play-time clock.
#include <cstdio>
#include <string>

#include "Packets/Activity/sign/CGSignList.h"
#include "Packets/Faction/CGFactionUIZhuWei.h"
#include "Packets/Helper/CGHelperProfitReq.h"
#include "Packets/mall/CGMonthCar.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/FrameTime.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/Helper/HelperData.h"
#include "data/Helper/HelperPacket.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/UIMainLogic";

// Button ids of setUIButtionShowOrHide.
enum FunctionButton {
    kPotButton = 1,
    kRewardButton = 2,
    kPlayButton = 3,
    kCorvaneButton = 4,
    kGiftButton = 5,
    kCountdownButton = 6,
    kFirstPayButton = 7,
    kCheeringButton = 8,
    kMonthCardButton = 9,
    kRecommendButton = 10,
    kOpenServerButton = 11,
    kLuckyWheelButton = 12,
    kSignButton = 14,
};

// The rows' origins by display mode and their steps.
constexpr int kFirstRowHD = 1100;
constexpr int kFirstRowLow = 815;
constexpr int kSecondRowHD = 1010;
constexpr int kSecondRowLow = 750;
constexpr float kStep = 90.0f;
constexpr float kFirstPayStep = 45.0f;
constexpr float kShopOffset = 36.0f;

constexpr int kGiftPromptCellEvent = 12;
constexpr int kGiftRefreshedEvent = 431;
constexpr int kMainTipsOpenEvent = 449;
constexpr int kMainTipsCloseEvent = 450;
constexpr int kGrowthPromptEvent = 257;
constexpr int kCorvaneEvent = 393;
constexpr int kPackageEvent = 4;
// Scene where the daily gameplay window stays shut.
constexpr int kNoGameplayScene = 20323;
// Rise-order chapters beyond this start again at the first.
constexpr int kLastChapter = 11;
constexpr float kMailFadeSeconds = 0.5f;

// The play-time clock: green up to three hours, yellow up to five, then red.
constexpr int kClockGreenUntil = 10800;
constexpr int kClockRedFrom = 18000;
constexpr int kClockText = 100094;

// Cuts the fraction so that buttons sit on whole positions: with a scale of 0.75, 1010 - 67.5 =
// 942.5 becomes 942.
int trunc(float x) {
    return static_cast<int>(x);
}

// Null counts as hidden, so a button that passed this test can be dereferenced.
bool visible(const engine::Node* node) {
    return node && node->isVisible();
}

// Changes x alone and keeps each button's own height. The node must not be null, which the callers
// ensure with visible().
void placeX(engine::Node* node, int x) {
    node->setPosition(engine::Point(static_cast<float>(x), node->getPosition().y));
}

void setShown(engine::Node* node, bool show) {
    if (node)
        node->setVisible(show);
}

// The parameter is handed over by pointer, so a handler can write an answer into it;
// chengZhangPrompt reads the gift's cell back this way.
void raise(int event, Events::EVENTPARAM* param = nullptr) {
    Events::EventInterface::ExecuteCallbackEvent(event, param);
}

// A gift item of these kinds is offered by the newbie gift prompt.
bool isNewbieGift(int kind) {
    // Accepts 1 to 20 and 98: kind 20 passes, 21 doesn't, and neither does 0, the value giftKind
    // starts from.
    return (kind >= 1 && kind <= 20) || kind == 98;
}

int giftKind(int itemId, int* level = nullptr) {
    // Starting at 0 and -1 means that an item for which the query sets nothing counts as no gift,
    // with a level that any player reaches.
    int kind = 0;
    int needed = -1;
    DBManager::getInstance()->queryGiftPacketID(itemId, kind, needed);
    if (level)
        *level = needed;
    return kind;
}

} // namespace

// ---- Showing, hiding and the three rows ----

void UIMainLogic::setUIButtionShowOrHide(int button, bool show) {
    // The check also covers relayoutFunctionButtons, which dereferences the HUD without testing
    // it. Any other caller of the layout has to make the same check first.
    if (!m_pUIMain)
        return;
    UIMain_0316& hud = *m_pUIMain;
    engine::Node* node = nullptr;
    switch (button) {
    case kPotButton:
        node = hud.m_pRefiningmonsterpotTips.get();
        break;
    case kRewardButton:
        node = hud.m_pRewardTips.get();
        break;
    case kPlayButton:
        node = hud.m_pPlayTips.get();
        break;
    case kCorvaneButton:
        node = hud.m_pCorvaneTips.get();
        break;
    case kGiftButton:
        node = hud.m_pXinshoulibao.get();
        break;
    case kCountdownButton:
        node = hud.m_pCountdownReward.get();
        break;
    case kFirstPayButton:
        node = hud.m_pFirstPayTips.get();
        break;
    case kCheeringButton:
        node = hud.m_pFactionEncourageBtn.get();
        break;
    case kMonthCardButton:
        node = hud.m_pMonthPayBtn.get();
        break;
    case kRecommendButton:
        node = hud.m_pRMBtn.get();
        break;
    case kOpenServerButton:
        node = hud.m_pKFHDBtn.get();
        break;
    case kLuckyWheelButton:
        node = hud.m_pXYZPBtn.get();
        break;
    case kSignButton:
        node = hud.m_pSignBtn.get();
        break;
    // An unlisted id, such as 13, leaves the node null. setShown ignores it and the rows are still
    // laid out again.
    default:
        break;
    }
    setShown(node, show);
    // Comes after the visibility change, because the layout gives places to visible buttons and
    // closes the gaps left by hidden ones.
    relayoutFunctionButtons();
}

void UIMainLogic::relayoutFunctionButtons() {
    UIMain_0316& hud = *m_pUIMain;
    const float s = Utils::getUIScaleLow();
    const bool hd = Utils::isHD();

    // The first row fills from right to left. In HD at scale 1 with everything visible, the play
    // button sits at 1100, the first reward button at 1010, the second at 920 and the shop at 884.
    // With the play button hidden, the first reward button moves to 1100.
    int x = hd ? kFirstRowHD : kFirstRowLow;
    if (visible(hud.m_pPlayTips.get())) {
        placeX(hud.m_pPlayTips.get(), x);
        x = trunc(x - kStep * s);
    }
    if (visible(hud.m_pRewardTips.get())) {
        placeX(hud.m_pRewardTips.get(), x);
        x = trunc(x - kStep * s);
    }
    // The second reward button doesn't advance x, so the shop is placed 36 scaled units to the
    // left of it, or of the place it would have had.
    if (visible(hud.m_pRewardTips02.get()))
        placeX(hud.m_pRewardTips02.get(), x);
    if (visible(hud.m_pMainIconShopBtn.get()))
        placeX(hud.m_pMainIconShopBtn.get(), trunc(x - kShopOffset * s));

    x = hd ? kSecondRowHD : kSecondRowLow;
    // The array order is the order on screen, from right to left. The first-pay button takes half
    // a step: at 1010 with scale 1, the next visible button lands at 965 and the one after that at
    // 875.
    const std::pair<engine::Node*, float> second[] = {
        {hud.m_pFirstPayTips.get(), kFirstPayStep}, {hud.m_pFactionEncourageBtn.get(), kStep},
        {hud.m_pMonthPayBtn.get(), kStep},          {hud.m_pXinshoulibao.get(), kStep},
        {hud.m_pCountdownReward.get(), kStep},
    };
    for (const auto& [node, step] : second) {
        // A hidden button uses up no step, so the next visible one moves into its place.
        if (!visible(node))
            continue;
        placeX(node, x);
        x = trunc(x - step * s);
    }
    // The tree badge shows again with the next tree count.
    setShown(hud.m_pTreeTips.get(), false);

    // The third row has no fixed origin: it starts from wherever the wheel button stands, and the
    // wheel itself is never moved here. Without that button the row can't be measured and stays as
    // it is.
    engine::Node* wheel = hud.m_pXYZPBtn.get();
    if (!wheel)
        return;
    const float wheelWidth = wheel->getContentSize().width;
    x = trunc(wheel->getPosition().x);
    // A visible wheel pushes the others one width to the left, and a hidden one gives up its
    // place. With the wheel at 600, 80 wide and scale 1, the next button goes to 520 or to 600.
    if (visible(wheel))
        x = trunc(x - wheelWidth * s);
    if (engine::Node* openServer = hud.m_pKFHDBtn.get(); visible(openServer)) {
        placeX(openServer, x);
        x = trunc(x - openServer->getContentSize().width * s);
    }
    // The sign button is stepped past by the wheel's width, unlike the button before it, which
    // uses its own.
    if (visible(hud.m_pSignBtn.get())) {
        placeX(hud.m_pSignBtn.get(), x);
        x = trunc(x - wheelWidth * s);
    }
    if (visible(hud.m_pRMBtn.get()))
        placeX(hud.m_pRMBtn.get(), x);
}

// ---- Counts, art and switches ----

void UIMainLogic::refreshActivityRewardNum() {
    // Sets the count on the first reward button, then switches two buttons by the activity state.
    // Each switch lays the rows out again, so the final positions reflect both.
    DataManager* state = DataManager::getInstance();
    if (m_pUIMain && m_pUIMain->m_pRewardTips)
        m_pUIMain->m_pRewardTips->setRewardNum(state->getActivityRewardNum());
    setUIButtionShowOrHide(kOpenServerButton, state->getKFHDong());
    setUIButtionShowOrHide(kLuckyWheelButton, state->getXYZPan());
}

void UIMainLogic::isShowActivityPar(bool /*flag*/, int number) {
    DataManager* state = DataManager::getInstance();
    // Makes the same two switches as refreshActivityRewardNum, but the number goes to the second
    // reward button. The flag has no influence on the result.
    setUIButtionShowOrHide(kOpenServerButton, state->getKFHDong());
    setUIButtionShowOrHide(kLuckyWheelButton, state->getXYZPan());
    if (m_pUIMain && m_pUIMain->m_pRewardTips02)
        m_pUIMain->m_pRewardTips02->setRewardNum(number);
}

void UIMainLogic::showCountdownReward() {
    ActivityOnLineData* online = DataManager::getInstance()->getActivityOnLineData();
    // Returning here leaves the button as it was: this function shows the countdown and never
    // hides it.
    if (!online || !online->getIsHaveActivity())
        return;
    setUIButtionShowOrHide(kCountdownButton, true);
    if (m_pUIMain && m_pUIMain->m_pCountdownReward)
        m_pUIMain->m_pCountdownReward->refreshView();
}

void UIMainLogic::refreshFirstRechargeBtn() {
    DataManager* state = DataManager::getInstance();
    ActivityUIFirstRechargeData* record = state->getActivityUIFirstRechargeData();
    // A missing record counts as type 0. Types 0 and 1 use the Shouchong art, and any other type
    // the Chongzhi pair, with 01 as the normal and 02 as the pressed picture.
    const int type = record ? record->getFirstRechargeType() : 0;
    state->setFristPayType(type);
    std::string normal = "UI_n_RightTopIcon_Shouchong.png";
    std::string pressed = "UI_n_RightTopIcon_Shouchong_h.png";
    if (type != 0 && type != 1) {
        char name[48];
        std::snprintf(name, sizeof name, "UI_n_RightTopIcon_Chongzhi%02d.png", 1);
        normal = name;
        std::snprintf(name, sizeof name, "UI_n_RightTopIcon_Chongzhi%02d.png", 2);
        pressed = name;
    }
    CCSpriteButton* button =
        m_pUIMain && m_pUIMain->m_pFirstPayTips ? m_pUIMain->m_pFirstPayTips->getButton() : nullptr;
    if (button) {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // Each frame is tested on its own, so one missing from the cache leaves the button's
        // former picture for that state instead of clearing it.
        if (engine::SpriteFrame* frame = frames->spriteFrameByName(normal))
            button->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
        if (engine::SpriteFrame* frame = frames->spriteFrameByName(pressed)) {
            // The disabled state shares the pressed picture, so both states change together.
            button->setBackgroundSpriteFrameForState(frame, engine::kControlStateDisabled);
            button->setBackgroundSpriteFrameForState(frame, engine::kControlStateHighlighted);
        }
    }
    // Shown for each type, even when the button or its frames were missing; the type affects just
    // the art.
    setUIButtionShowOrHide(kFirstPayButton, true);
}

void UIMainLogic::refreshVIPBtn(int level) {
    char name[24];
    // Two digits with a leading zero: level 3 looks for vip03.png. The buffer is large enough for
    // any int.
    std::snprintf(name, sizeof name, "vip%02d.png", level);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    CCSpriteButton* button = m_pUIMain ? m_pUIMain->m_pTopTipsBtn02.get() : nullptr;
    // A level without a picture in the cache keeps the former one.
    if (!frame || !button)
        return;
    // Creates a separate sprite for each of the three states, so no sprite is shared between them.
    for (engine::ControlState state :
         {engine::kControlStateHighlighted, engine::kControlStateDisabled, engine::kControlStateNormal})
        button->setBackgroundSpriteForState(engine::Sprite::createWithSpriteFrame(frame), state);
}

void UIMainLogic::refreshTreeNum(int count) {
    TreeTips* tree = m_pUIMain ? m_pUIMain->m_pTreeTips.get() : nullptr;
    if (!tree)
        return;
    if (count > 0) {
        // A re-layout hid the badge until this count.
        tree->setVisible(true);
        // The number label is optional; the backs and the particle are still updated without it.
        if (tree->getNum()) {
            tree->getNum()->setString(std::to_string(count));
            tree->getNum()->setVisible(true);
        }
        // The back depends on the digits: 9 uses the first, 10 switches to the second, and exactly
        // one of the two is shown for a positive count.
        setShown(tree->getBack(), count < 10);
        setShown(tree->getBack01(), count > 9);
    } else {
        // At zero or below, the number and both backs are hidden but the badge node's own
        // visibility is left alone; the particle refresh below still runs.
        setShown(tree->getNum(), false);
        setShown(tree->getBack(), false);
        setShown(tree->getBack01(), false);
    }
    tree->refreshParticle();
}

void UIMainLogic::refreshFactionZhuWeiBtn() {
    setUIButtionShowOrHide(kCheeringButton, DataManager::getInstance()->getFactionZhuWeiIsOpen() > 0);
}

void UIMainLogic::showRreardTips(bool show) {
    if (!m_pUIMain)
        return;
    // Sets the two buttons directly, without a new layout. Their places are worked out at the next
    // setUIButtionShowOrHide call.
    setShown(m_pUIMain->m_pRewardTips.get(), show);
    setShown(m_pUIMain->m_pRewardTips02.get(), show);
}

void UIMainLogic::startEmailAnimation() {
    engine::Node* mail = m_pUIMain ? m_pUIMain->m_pInterfaceMailBtn.get() : nullptr;
    if (!mail)
        return;
    // The blink repeats until stopped, so the old loop is ended first; otherwise a second call
    // would run two fades against each other on the same button.
    mail->stopAllActions();
    mail->setVisible(true);
    mail->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kMailFadeSeconds), engine::FadeOut::create(kMailFadeSeconds))));
}

void UIMainLogic::setLXGJbutton(bool /*flag*/) {
    engine::Node* button = m_pUIMain ? m_pUIMain->m_pLXGJbutton.get() : nullptr;
    if (!button)
        return;
    if (engine::Node* parent = button->getParent())
        parent->reorderChild(button, -1);
    button->setVisible(false);
}

// The position is that of m_pCorvaneTips, relative to its parent, and a default point when the HUD
// or that button is missing.
engine::Point UIMainLogic::getLiBaoPosition() const {
    if (!m_pUIMain || !m_pUIMain->m_pCorvaneTips)
        return engine::Point();
    return m_pUIMain->m_pCorvaneTips->getPosition();
}

// ---- The newbie gift prompt ----

void UIMainLogic::refreshXinshouLiBaoEffect(int giftId, int cell, int show) {
    // Shows the gift button when asked to, then publishes the offer in DataManager and raises an
    // event about it. A call with show 0 clears the offer through the same lines, with level -1
    // and not reachable.
    int level = -1;
    bool reached = false;
    if (show == 1) {
        XinshoulibaoEffect* gift = m_pUIMain ? m_pUIMain->m_pXinshoulibao.get() : nullptr;
        if (gift) {
            setUIButtionShowOrHide(kGiftButton, true);
            gift->initView(giftId, cell, 1);
        }
        MyPlayer* own = controlsOwnPlayer();
        // Without the own player the level can't be compared, so the function leaves before the
        // shared fields change and no event is raised. The button has already been shown by then.
        if (!own || !own->getPlayerBaseAttribute())
            return;
        giftKind(giftId, &level);
        // Inclusive: a gift for level 10 is reachable at 10 but not at 9. A level still at -1
        // counts as reached.
        reached = own->getPlayerBaseAttribute()->m_nLevel >= level;
    }
    DataManager* state = DataManager::getInstance();
    // The five fields describe one offer, so they are all written before the event, whose
    // listeners can then read a matching set.
    state->newcomerGiftId = giftId;
    state->newcomerGiftParam = cell;
    state->newcomerGiftShown = show != 0;
    state->newcomerGiftReachable = reached;
    state->newcomerGiftLevel = level;
    raise(kGiftRefreshedEvent);
}

void UIMainLogic::chengZhangPrompt(Events::EventInfo& info) {
    // The button is hidden first, since the former offer may no longer hold;
    // refreshXinshouLiBaoEffect shows it again when a gift is found.
    if (m_pUIMain && m_pUIMain->m_pXinshoulibao)
        setUIButtionShowOrHide(kGiftButton, false);
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    if (!store)
        MyAssert(kSource, __LINE__, "chengZhangPrompt", "pGoodsData", "");
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    Events::EVENTPARAM* param = info.executeParam;
    // Selects the way of searching: a non-zero id checks that one item, while 0 or no parameter
    // goes through the whole bag.
    const int itemId = param ? param->nParam1[0] : 0;
    auto offer = [&](int id, int cell) {
        // The 1 in the second slot tells whoever raised the event that a gift was found. It is
        // written into the raiser's own parameter, which may be absent.
        if (param)
            param->nParam1[1] = 1;
        refreshXinshouLiBaoEffect(id, cell, 1);
    };
    if (bag && itemId != 0) {
        if (isNewbieGift(giftKind(itemId))) {
            Events::EVENTPARAM ask;
            ask.nParam1[0] = itemId;
            // Set to -1 before asking, so an event that nobody answers reads as no cell found. A
            // cell of 0 is a valid answer.
            ask.nParam1[1] = -1;
            raise(kGiftPromptCellEvent, &ask);
            if (ask.nParam1[1] != -1) {
                offer(itemId, ask.nParam1[1]);
                return;
            }
        }
    } else if (bag) {
        // The first matching item in key order is offered and the search ends, so later gifts wait
        // for another prompt.
        for (int key : bag->allKeys()) {
            auto* goods = bag->objectForKeyAs<BaseGoods>(key);
            if (goods && isNewbieGift(giftKind(goods->getId()))) {
                offer(goods->getId(), goods->getIndex());
                return;
            }
        }
    }
    // Reached when the bag is missing, the given item is no gift or has no cell, or the search
    // found nothing. The former offer is cleared, so its data doesn't linger.
    refreshXinshouLiBaoEffect(0, 0, 0);
}

// ---- The assistant and rise-order entries ----

void UIMainLogic::openUIAssistatBtn() {
    if (!m_pUIMain)
        return;
    DataManager* state = DataManager::getInstance();
    // The two entries exclude each other here: an opened assistant shows its button and hides the
    // rise-order one, whatever riseOrderOpened says.
    if (state->assistantOpened) {
        setShown(m_pUIMain->m_pUIAssistantBtnUsed.get(), true);
        setShown(m_pUIMain->m_pUIRiseOrderBtn.get(), false);
        return;
    }
    setShown(m_pUIMain->m_pUIAssistantBtnUsed.get(), false);
    // Shows the rise-order button when that feature is open, but doesn't hide it otherwise.
    if (state->riseOrderOpened)
        setShown(m_pUIMain->m_pUIRiseOrderBtn.get(), true);
}

void UIMainLogic::closeUIAssistatBtn() {
    if (!m_pUIMain)
        return;
    // Hides the assistant's button without changing assistantOpened, so the next openUIAssistatBtn
    // can bring it back.
    setShown(m_pUIMain->m_pUIAssistantBtnUsed.get(), false);
    if (DataManager::getInstance()->riseOrderOpened)
        setShown(m_pUIMain->m_pUIRiseOrderBtn.get(), true);
}

void UIMainLogic::InitRiseOrderEntry() {
    if (!m_pUIMain)
        return;
    DataManager* state = DataManager::getInstance();
    if (UIRiseOrderBtn* rise = m_pUIMain->m_pUIRiseOrderBtn.get()) {
        // Record 0 belongs to the rise-order button and record 1 to the assistant. A missing
        // record is treated like a count of 0.
        Reach_DB* chapter = state->getReachData(0);
        if (chapter && chapter->m_nCount > 0) {
            // Number and effect are set before the entry is made visible, so it doesn't appear
            // with the former count.
            rise->setRiseOrderNum(chapter->m_nCount);
            rise->runRiseOrderEffect();
            rise->setRiseOrderVisible(true);
        } else {
            rise->setRiseOrderVisible(false);
        }
    }
    if (UIAssistantBtn* assistant = m_pUIMain->m_pUIAssistantBtnUsed.get()) {
        Reach_DB* reach = state->getReachData(1);
        assistant->setReach(reach && reach->m_nCount > 0);
    }
}

// ---- The online-time clock ----

void UIMainLogic::refreshCumulativeTime(float dt) {
    engine::log("refreshCumulativeTime----%f", dt);
    // Adds the time really passed and not a fixed second, so late frames don't slow the clock:
    // 1.25 is added in full. The field keeps the fraction while the label gets whole seconds.
    m_dCumulativeTime += dt;
    showCumulativeTimeLabel(static_cast<int>(frametime::wholeSeconds(m_dCumulativeTime)));
}

engine::LabelTTF* UIMainLogic::showCumulativeTimeLabel(int seconds) {
    // The stored label is preferred, with a lookup by name as the second way. The result may be
    // null, which showCumulativeTime checks before logging.
    engine::LabelTTF* label = m_pUIMain ? m_pUIMain->m_pUIMainTimer.get() : nullptr;
    if (!label)
        label = dynamic_cast<engine::LabelTTF*>(getUIMainMember("UIMainTimer"));
    if (!label)
        return nullptr;
    label->setString(Language::GetText(kClockText) + Utils::getTimeStr(seconds));
    // The limits fall on different sides: 10800 seconds is still green, 10801 to 17999 is yellow,
    // and 18000 is already red.
    if (seconds <= kClockGreenUntil)
        label->setColor(engine::Colour3B(0, 255, 0));
    else if (seconds < kClockRedFrom)
        label->setColor(engine::Colour3B(255, 255, 0));
    else
        label->setColor(engine::Colour3B(255, 0, 0));
    return label;
}

// ---- Presses ----

// The presses that only raise a callback event: X(button, event).
#define UIMAIN_EVENT_PRESSES(X)                                                                              \
    X(TopTipsBtn02, 305)                                                                                     \
    X(XYZPBtn, 459)                                                                                          \
    X(KFHDBtn, 361)                                                                                          \
    X(InterfaceMailBtn, 451)                                                                                 \
    X(LXGJbutton, 251)                                                                                       \
    X(TreeBtn, 463)
// Expands each row into one press handler that raises its event. A new row also needs the matching
// method declared in UIMainLogic, or it won't compile.
#define UIMAIN_EVENT_PRESS(Name, Event)                                                                      \
    void UIMainLogic::onClickButtonCallBack_##Name(engine::Ref* /*sender*/, unsigned int /*event*/) {        \
        raise(Event);                                                                                        \
    }
UIMAIN_EVENT_PRESSES(UIMAIN_EVENT_PRESS)
#undef UIMAIN_EVENT_PRESS
#undef UIMAIN_EVENT_PRESSES

void UIMainLogic::onClickButtonCallBack_SignBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // The press itself opens nothing; it just sends the request.
    Packets::CGSignList message;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::onClickButtonCallBack_FactionEncourageBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    Packets::CGFactionUIZhuWei message;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::onClickButtonCallBack_MonthPayBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    Packets::CGMonthCar message;
    message.m_nType = 1;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::onClickButtonCallBack_UIAssistantBtn01(engine::Ref* /*sender*/, unsigned int /*event*/) {
    Packets::CGHelperProfitReq message;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::onClickButtonCallBack_UIRiseOrderBtn01(engine::Ref* /*sender*/, unsigned int /*event*/) {
    Reach_DB* reach = DataManager::getInstance()->getReachData(0);
    int chapter = 1;
    // Asks for the stored chapter when there is something counted and it lies within the limit: 11
    // is kept, 12 goes back to 1, and an empty or missing record also asks for 1.
    if (reach && reach->m_nCount > 0 && reach->m_nChapter <= kLastChapter)
        chapter = reach->m_nChapter;
    HelperPacket::requestHelperRiseOrder(chapter);
}

void UIMainLogic::onClickButtonCallBack_TopTipsBtn01(engine::Ref* /*sender*/, unsigned int /*event*/) {
    Utils::inviteFriends();
}

void UIMainLogic::onClickButtonCallBack_RMBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    showReMen();
}

void UIMainLogic::showReMen() {
    Utils::openRM();
}

void UIMainLogic::onClickButtonCallBack_MainIconShopBtn(engine::Ref* sender, unsigned int event) {
    // Passes its arguments on, so this button and the quick shop button behave alike and need
    // changing in one place.
    onClickButtonCallBack_quickbuttonshopx(sender, event);
}

void UIMainLogic::onClickPackageButton() {
    raise(kPackageEvent);
}

void UIMainLogic::onClickButtonCallBack_ActivityBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // Works as a toggle without a flag: whether the tips window exists decides which of the two
    // events is raised.
    raise(getHostedWindow("UIMainButtonTips") ? kMainTipsCloseEvent : kMainTipsOpenEvent);
}

void UIMainLogic::onClickButtonCallBack_ActivityRewardBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    initActivityLayer();
    Events::EVENTPARAM empty;
    // The same event that onEnterScene raises, again with a fresh parameter.
    raise(kGrowthPromptEvent, &empty);
}

void UIMainLogic::onClickButtonCallBack_CorvaneIcon(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // Running actions are closed before the window is created, and the event follows once the
    // window has been set up.
    closeAction();
    initUIActivityCorvane();
    raise(kCorvaneEvent);
}

void UIMainLogic::onClickButtonCallBack_PlayTipBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    if (DataManager::getInstance()->currentSceneId == kNoGameplayScene)
        return;
    // The window opens on the must-do tab and asks for its list; without the request it would stay empty.
    guideGamePlayBIZUO();
}

void UIMainLogic::onClickButtonCallBack_RefiningmonsterpotBtn(engine::Ref* sender, unsigned int event) {
    closeAction();
    // The press is passed on just when the pot button exists and is visible. The quick functions
    // are closed in either case.
    if (RefiningmonsterpotTips* pot = m_pUIMain ? m_pUIMain->m_pRefiningmonsterpotTips.get() : nullptr;
        pot && pot->isVisible())
        pot->onClickButtonCallBack_RefiningmonsterpotBtn(sender, static_cast<engine::ControlEvent>(event));
    closeQuickFunction();
}

void UIMainLogic::onClickButtonCallBack_teambtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_teambtn");
    // The track layer is switched off before the team view is refreshed; the refresh itself
    // doesn't depend on the HUD being there.
    if (m_pUIMain)
        m_pUIMain->setTrackLayer(false);
    refreshUITeam();
}

// The chat frame: its glow hides while pressed or dragged over and shows when
// the finger leaves; a release inside opens the chat.
void UIMainLogic::onClickButtonCallBack_messagefram3Btn(engine::Ref* /*sender*/, unsigned int event) {
    // Runs for each event the frame receives, drags included, and not just for a completed press.
    closeQuickFunction();
    engine::Node* glow = m_pUIMain ? m_pUIMain->m_pmessagefram3btnAni.get() : nullptr;
    switch (event) {
    case engine::kControlEventTouchDown:
    case engine::kControlEventTouchDragInside:
        setShown(glow, false);
        break;
    case engine::kControlEventTouchDragOutside:
        setShown(glow, true);
        break;
    case engine::kControlEventTouchUpInside:
        showUIChat();
        if (glow) {
            // Stops the glow's running action before showing it, so it stays visible after the
            // chat opens instead of going on with an animation.
            glow->stopAllActions();
            glow->setVisible(true);
        }
        break;
    default:
        break;
    }
}

void UIMainLogic::onClickButtonCallBack_onclickmapbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    closeQuickFunction();
    engine::log("onClickButtonCallBack_onClickButtonCallBack_onclickmapbtn");
    onClickSamllMap();
}

void UIMainLogic::onClickButtonCallBack_PaiHangBangBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // Both the action and the quick functions are closed before the ranking opens.
    closeAction();
    closeQuickFunction();
    showRanking();
}
