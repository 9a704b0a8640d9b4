// Every HUD button that opens a window, as a person meets it: the road to the
// stand-in meadow, then each button tapped where the launcher's tap script
// taps it, its window shown with what the stand-in world sent for it, and the
// window's close button tapped; and which buttons the guide's layout shows,
// with the mount it opens ridden.
#include "HudWhole.h"
#include "RoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "data/player/NetPlayerData.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Control.h"
#include "game_layouts/LayoutGeometry.h"
#include "manager/sprite/Beast.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignDesc.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderTips.h"
#include "manager/ui/uimain/Buff/UIBuff.h"
#include "manager/ui/uimain/Buff/UISupply.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerAttributeLeft.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallBar.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "manager/ui/uimain/otherattribute/UIOtherPlayerAttribute.h"
#include "manager/ui/uimain/package/UIPackage.h"
#include "manager/ui/uimain/rank/UIRanking.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatDialogue.h"
#include "manager/ui/uimain/uichat/UIChatWhisper.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"

namespace {

// The shown labels under `node` that stand for a value the window did not get ("?").
int unknownValues(engine::Node* node) {
    if (!node || !node->isVisible())
        return 0;
    int count = 0;
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node))
        count += label->getString() == "?" ? 1 : 0;
    if (engine::Array* children = node->getChildren())
        for (std::size_t i = 0; i < children->count(); ++i)
            count += unknownValues(static_cast<engine::Node*>(children->objectAtIndex(i)));
    return count;
}

// A text that says something: it has a letter.
bool hasLetters(const std::string& text) {
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            return true;
    return false;
}

std::string textOfButton(engine::Node* node) {
    auto* button = dynamic_cast<CCSpriteButton*>(node);
    engine::String* title = button ? button->getTitleForState(engine::kControlStateNormal) : nullptr;
    return title ? "\"" + title->getString() + "\"" : std::string("a button");
}

std::string joined(const std::vector<std::string>& lines);

// The window as filled reads whole.
void holdWhole(const std::string& name, engine::Node* window) {
    const std::vector<std::string> faults = shownFaults(window);
    EXPECT_TRUE(faults.empty()) << "the " << name << " as filled does not read whole, " << faults.size()
                                << " faults:" << joined(faults);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

// Each board of the ranking window, its tab pressed: the column titles from the window's texts, the rows the
// world answered, and the window whole as they fill it.
void everyRankingBoard(engine::Node* node, const std::function<void(int)>& settle) {
    auto* window = dynamic_cast<UIRanking*>(node);
    ASSERT_TRUE(window && window->m_pUIScrollViewRankingLeft);
    auto* strip = dynamic_cast<UIScrollRankingLeft*>(window->m_pUIScrollViewRankingLeft->getContainer());
    ASSERT_TRUE(strip);
    for (const engine::RefPtr<engine::ControlButton>& tab : strip->m_pTabs) {
        ASSERT_TRUE(tab);
        auto* caption = dynamic_cast<engine::LabelProtocol*>(tab->getTitleLabel());
        SCOPED_TRACE("the " + (caption ? caption->getString() : std::string("?")) + " board");
        tab->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        settle(20);
        for (engine::LabelTTF* title : {window->m_pUIRankingLLTxt01.get(), window->m_pUIRankingLLTxt02.get(),
                                        window->m_pUIRankingLLTxt03.get(), window->m_pUIRankingNum01.get(),
                                        window->m_pRankingTipsLabel.get()})
            EXPECT_TRUE(title && !title->getString().empty()) << "a column title or the own place is empty";
        int filled = 0;
        std::vector<engine::Node*> todo = {window->m_pUIScrollViewRankingValue->getContainer()};
        while (!todo.empty()) {
            engine::Node* at = todo.back();
            todo.pop_back();
            if (auto* row = dynamic_cast<UIScrollRankingList*>(at))
                filled +=
                    !row->m_pUISRLtxt02->getString().empty() && !row->m_pUISRLtxt03->getString().empty();
            if (engine::Array* children = at->getChildren())
                for (std::size_t i = 0; i < children->count(); ++i)
                    todo.push_back(static_cast<engine::Node*>(children->objectAtIndex(i)));
        }
        EXPECT_GE(filled, 4) << "the world's rows do not fill the board";
        EXPECT_EQ(unknownValues(window), 0) << "the board shows values it did not get";
        holdWhole("rankings window on the " + (caption ? caption->getString() : std::string("?")) + " board",
                  window);
    }
}

// The mall's first row bought: the quick-buy box shows the count, the total
// and the money under their captions, and, the role having no yuanbao, keeps
// Confirm off and says why.
void quickBuyFromTheFirstRow(engine::Node* mall, const std::function<void(int)>& settle) {
    auto* row = shownUnder<UIMallBar>(mall);
    ASSERT_TRUE(row) << "the mall shows no goods row";
    row->onClickButtonCallBack_MallItemBuyBtn1(nullptr, engine::kControlEventTouchUpInside);
    settle(60);
    auto* box = dynamic_cast<UIBuying*>(findShown<UIBuying>());
    ASSERT_TRUE(box) << "no quick-buy box after the row's Buy";
    ASSERT_TRUE(box->getCountBox() && box->getCountBox()->getTextLabel());
    EXPECT_EQ(box->getCountBox()->getTextLabel()->getString(), "1");
    EXPECT_GT(box->getTotal(), 0);
    EXPECT_EQ(box->getTotalLabel()->getString(), std::to_string(box->getTotal()));
    EXPECT_EQ(box->getOwnMoneyLabel()->getString(), "0");
    const std::string currency = box->getCurrencyLabel()->getString();
    EXPECT_FALSE(currency.empty()) << "the currency has no name";
    for (engine::LabelTTF* caption : {box->getTotalCaption(), box->getOwnMoneyCaption(), box->getWarning()})
        EXPECT_NE(caption->getString().find(currency), std::string::npos)
            << "\"" << caption->getString() << "\" does not name the currency";
    EXPECT_FALSE(box->getConfirmBtn()->isEnabled());
    EXPECT_TRUE(box->getWarning()->isVisible());
    EXPECT_EQ(unknownValues(box), 0);
    holdWhole("quick-buy box", box);
    box->onClickButtonCallBack_BuyingItemCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    settle(10);
    EXPECT_EQ(findShown<UIBuying>(), nullptr) << "the box stays after its close";
}

// The chat on its whisper tab: the whisper panel over the chat's rows.
void theWhisperTab(engine::Node* chat, const std::function<void(int)>& settle) {
    static_cast<UIChat*>(chat)->onClickButtonCallBack_UIChatLeftButton02(nullptr,
                                                                         engine::kControlEventTouchUpInside);
    settle(60);
    holdWhole("chat window on its Whisper tab", chat);
    auto* whisper = dynamic_cast<UIChatWhisper*>(shownUnder<UIChatWhisper>(chat));
    ASSERT_TRUE(whisper) << "no whisper panel after the chat's Whisper";
    whisper->onClickButtonCallBack_UIChatWhisperCloseButton(nullptr, engine::kControlEventTouchUpInside);
    settle(30);
    static_cast<UIChat*>(chat)->onClickButtonCallBack_UIChatLeftButton01(nullptr,
                                                                         engine::kControlEventTouchUpInside);
    settle(30);
}

// The chat as it opens: the greeting names its sender beside the sender's head, and of the shown tabs only
// the selected one is off (a tab that never answers is not drawn as one).
void theGreetingAndTheTabs(engine::Node* node, const std::function<void(int)>& settle) {
    auto* chat = static_cast<UIChat*>(node);
    auto* greeting = dynamic_cast<UIChatDialogue01*>(shownUnder<UIChatDialogue01>(chat));
    ASSERT_TRUE(greeting) << "no greeting in the chat";
    ASSERT_TRUE(greeting->getNameLabel() && greeting->getPortrait());
    const std::string name = greeting->getNameLabel()->getString();
    EXPECT_TRUE(hasLetters(name)) << "the greeting's sender reads \"" << name << "\"";
    engine::Texture2D* head = greeting->getPortrait()->getTexture();
    EXPECT_TRUE(head && head->getKey().find("Icon_Head_") != std::string::npos)
        << "the greeting's head is not a player's head picture";
    int off = 0;
    for (int tab = 1; tab <= 7; ++tab)
        if (engine::Control* control = chat->getTab(tab); control && control->isVisible())
            off += control->isEnabled() ? 0 : 1;
    EXPECT_EQ(off, 1) << "shown tabs that do not answer";
    theWhisperTab(node, settle);
}

// The settings: the page tabs are of one size, and each button stands left of the page or below its rows;
// Account asks its question in a box that reads whole, and the box's Cancel leaves the game.
void theSettingsAccount(engine::Node* node, const std::function<void(int)>& settle) {
    auto* window = static_cast<UISetting*>(node);
    ASSERT_TRUE(window->getTab(1) && window->getTab(2) && window->getPage(1));
    EXPECT_EQ(window->getTab(1)->getContentSize(), window->getTab(2)->getContentSize());
    engine::Node* page = window->getPage(1);
    const float pageLeft = page->convertToWorldSpace(engine::Point()).x;
    const engine::Rect rows = layoutcheck::drawnBoxInWorld(page);
    for (engine::Node* button :
         {static_cast<engine::Node*>(window->getTab(1)), static_cast<engine::Node*>(window->getTab(2)),
          static_cast<engine::Node*>(window->getBackButton()),
          static_cast<engine::Node*>(window->getMailButton())}) {
        ASSERT_NE(button, nullptr);
        const engine::Rect box = layoutcheck::drawnBoxInWorld(button);
        EXPECT_TRUE(!button->isVisible() || box.getMaxX() <= pageLeft + 1 ||
                    box.getMaxY() <= rows.getMinY() + 1)
            << textOfButton(button) << " at " << box.getMinX() << "," << box.getMinY() << " lies on the page";
    }
    window->getBackButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(30);
    auto* box = dynamic_cast<UITips2*>(findShown<UITips2>());
    ASSERT_TRUE(box) << "no question after Account";
    ASSERT_NE(box->getLabel(), nullptr);
    EXPECT_TRUE(hasLetters(box->getLabel()->getString())) << "the question has no text";
    holdWhole("question of the settings' Account", box);
    box->onClickButtonCallBack_Tips2Btn2(nullptr, engine::kControlEventTouchUpInside);
    settle(30);
    EXPECT_EQ(findShown<UITips2>(), nullptr) << "the question stays after Cancel";
    EXPECT_NE(GameScene::getRunningGameScene(), nullptr) << "Cancel left the game";
}

// The character window on its Properties page: each value beside its caption.
void thePropertiesPage(engine::Node* window, const std::function<void(int)>& settle) {
    auto* strip = shownUnder<UIScrollPlayerAttributeLeft>(window);
    ASSERT_TRUE(strip && strip->m_pPlayerAttributeRightBtn2);
    strip->m_pPlayerAttributeRightBtn2->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(30);
    holdWhole("character window on its Properties page", window);
}

// The gameplay on its Daily tab: the cards' texts within their cards.
void theDailyTab(engine::Node* node, const std::function<void(int)>& settle) {
    auto* window = static_cast<UIGameplay*>(node);
    ASSERT_NE(window->getTab(1), nullptr);
    window->getTab(1)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(60);
    holdWhole("gameplay window on its Daily tab", window);
}

// The forge's page tabs stand in one row inside the window, clear of each other and of its X.
void theForgeTabs(engine::Node* node, const std::function<void(int)>&) {
    auto* window = static_cast<UIEquipStrengthNew*>(node);
    const engine::Rect frame = layoutcheck::drawnBoxInWorld(window);
    engine::Control* close = controlCalling(
        window, engine::controlSelector(&UIEquipStrengthNew::onClickButtonCallBack_EquipStrengthNewCloseBtn));
    ASSERT_NE(close, nullptr);
    const engine::Rect x = layoutcheck::drawnBoxInWorld(close);
    std::vector<engine::Rect> tabs;
    for (int tab = 1; tab <= 6; ++tab) {
        ASSERT_NE(window->getTab(tab), nullptr);
        tabs.push_back(layoutcheck::drawnBoxInWorld(window->getTab(tab)));
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE("tab " + std::to_string(i + 1));
        EXPECT_NEAR(tabs[i].getMidY(), tabs[0].getMidY(), 1) << "out of the tabs' row";
        EXPECT_TRUE(tabs[i].getMinX() >= frame.getMinX() && tabs[i].getMaxX() <= frame.getMaxX())
            << "past the frame's edge";
        EXPECT_FALSE(tabs[i].intersectsRect(x)) << "under the close button";
        if (i > 0) {
            EXPECT_LE(tabs[i - 1].getMaxX(), tabs[i].getMinX()) << "over the tab before it";
        }
    }
}

// The skill sheet of the first skill shows the skill's icon.
void theFirstSkillsSheet(engine::Node* window, const std::function<void(int)>& settle) {
    auto* list = shownUnder<UIScrollSkillMid>(window);
    ASSERT_TRUE(list && list->getIconBtn(0));
    list->getIconBtn(0)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(30);
    auto* sheet = dynamic_cast<UISkillDescription*>(findShown<UISkillDescription>());
    ASSERT_TRUE(sheet && sheet->getSkillUpIcon()) << "no skill sheet after the skill's icon";
    engine::Texture2D* icon = sheet->getSkillUpIcon()->getTexture();
    EXPECT_TRUE(icon && icon->getKey().find("images/icon1/") != std::string::npos)
        << "the sheet shows no icon of the skill";
    sheet->getUISkillDescriptionCloseBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(30);
}

// The sign-in's help reads whole over the calendar, and its X closes it.
void theSignInHelp(engine::Node* node, const std::function<void(int)>& settle) {
    auto* window = static_cast<UISign*>(node);
    ASSERT_NE(window->getDescBtn(), nullptr);
    window->getDescBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(30);
    auto* help = dynamic_cast<UISignDesc*>(findShown<UISignDesc>());
    ASSERT_TRUE(help && help->getCloseBtn()) << "no help after the sign-in's Help";
    holdWhole("sign-in's help", help);
    help->getCloseBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settle(30);
    EXPECT_EQ(findShown<UISignDesc>(), nullptr) << "the help stays after its X";
}

// The guild's member list, opened from its info page, and closed again.
void theGuildMembers(engine::Node* guild, const std::function<void(int)>& settle) {
    static_cast<UIFaction*>(guild)->onClickButtonCallBack_FactionMemberListLookBtn(
        nullptr, engine::kControlEventTouchUpInside);
    settle(60);
    auto* members = dynamic_cast<UIFactionMemberList*>(
        shownUnder<UIFactionMemberList>(engine::Director::getInstance()->getRunningScene()));
    ASSERT_TRUE(members) << "no member list after the guild's Members";
    holdWhole("guild's member list", members);
    members->onClickButtonCallBack_FactionMemberListCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    settle(30);
}

// One HUD button and the window it opens: the window is found by its class on
// the screen and closed with the control whose release calls `close`, or, for
// a window without one, by pressing the button again (`close` null, `again`)
// or not at all.
struct ButtonRow {
    const char* caption;
    // The launcher's targets pressed first (the quick layer's open button).
    std::vector<std::string> before;
    const char* button;
    const char* window;
    engine::Node* (*find)();
    engine::SelControlHandler close = nullptr;
    bool again = false;
    // What is done inside the window once it shows, before it closes.
    void (*inside)(engine::Node* window, const std::function<void(int)>& settle) = nullptr;
};

ButtonRow within(ButtonRow row, void (*inside)(engine::Node*, const std::function<void(int)>&)) {
    row.inside = inside;
    return row;
}

template <class W, class Owner>
ButtonRow row(const char* caption, std::vector<std::string> before, const char* button, const char* window,
              void (Owner::*close)(engine::Ref*, engine::ControlEvent)) {
    return ButtonRow{caption, std::move(before), button,
                     window,  &findShown<W>,     engine::controlSelector(close)};
}

template <class W> ButtonRow toggle(const char* caption, const char* button, const char* window, bool again) {
    return ButtonRow{caption, {}, button, window, &findShown<W>, nullptr, again};
}

const std::vector<std::string> kQuick = {"hud qiehuananniuskill"};

std::vector<ButtonRow> buttonRows() {
    return {
        // Another player tapped shows its head, whose tap shows the social buttons. First, while the own
        // player still stands among the meadow's walkers: later in the run it walks away from them.
        row<UIOtherPlayerAttribute>("Look", {"player any", "hud UIPlayerHead_avatar2"}, "SocialLayerBtn1",
                                    "view of another player",
                                    &UIOtherPlayerAttribute::onClickButtonCallBack_UIAttribute_close),
        within(row<UIPlayerAttribute>("Role", kQuick, "quickbutton1", "character",
                                      &UIPlayerAttribute::onClickButtonCallBack_UIAttribute_close),
               &thePropertiesPage),
        row<UIPackage>("Bag", kQuick, "quickbutton2", "bag", &UIPackage::onClickButtonCallBack_packageclose),
        within(row<UISkill>("Skill", kQuick, "quickbutton3", "skills",
                            &UISkill::onClickButtonCallBack_SkillMiddleCloseBtn),
               &theFirstSkillsSheet),
        row<UIHorse>("Mount", kQuick, "quickbutton4", "mounts",
                     &UIHorse::onClickButtonCallBack_HorseCloseBtn),
        row<UITaskLog>("Quests", kQuick, "quickbutton5", "quest book",
                       &UITaskLog::onClickButtonCallBack_TaskCloseBtn),
        row<UISocialEntrance>("Friend", kQuick, "quickbutton6", "social",
                              &UISocialEntrance::onClickButtonCallBack_SocialEntranceCloseBtn),
        within(row<UISetting>("Set", kQuick, "quickbutton7", "settings",
                              &UISetting::onClickButtonCallBack_SettingCloseBtn),
               &theSettingsAccount),
        within(row<UIEquipStrengthNew>("Forge", kQuick, "quickbutton8", "forge",
                                       &UIEquipStrengthNew::onClickButtonCallBack_EquipStrengthNewCloseBtn),
               &theForgeTabs),
        row<UIFaction>("Guild", kQuick, "quickbuttonBangPai", "guild",
                       &UIFaction::onClickButtonCallBack_FactionCloseBtn),
        // The member list takes the guild window's place.
        ButtonRow{"Guild", kQuick, "quickbuttonBangPai", "guild", &findShown<UIFaction>, nullptr, false,
                  &theGuildMembers},
        row<UIMall>("Shop", kQuick, "quickbuttonshopx", "mall", &UIMall::onClickButtonCallBack_MallCloseBtn),
        within(
            row<UIMall>("Mall", {}, "MainIconShopBtn", "mall", &UIMall::onClickButtonCallBack_MallCloseBtn),
            &quickBuyFromTheFirstRow),
        row<UIMap>("the small map", {}, "onclickmapbtn", "map", &UIMap::onClickButtonCallBack_MapCloseBtn),
        row<UIBuff>("the buff icons", {}, "buffbtn", "buffs", &UIBuff::onClickButtonCallBack_BuffCloseBtn),
        row<UISupply>("+", {}, "InterfaceRestorationBtn", "supplies",
                      &UISupply::onClickButtonCallBack_UISupplyCloseBtn),
        within(row<UIRanking>("Rank", {}, "PaiHangBangBtn", "rankings",
                              &UIRanking::onClickButtonCallBack_UIRkclose),
               &everyRankingBoard),
        within(row<UISign>("Sign", {}, "SignBtn", "sign-in", &UISign::onClickButtonCallBack_UISignCloseBtn),
               &theSignInHelp),
        row<UIMail>("the mail button", {}, "InterfaceMailBtn", "mail",
                    &UIMail::onClickButtonCallBack_UIMailCloseBtn),
        within(row<UIChat>("the chat strip", {}, "messagefram3Btn", "chat",
                           &UIChat::onClickButtonCallBack_UIChatCloseButton),
               &theGreetingAndTheTabs),
        within(row<UIGameplay>("Play", {}, "PlayTips", "gameplay",
                               &UIGameplay::onClickButtonCallBack_UIGameplayCloseBtn),
               &theDailyTab),
        row<UIMonthPay>("Card", {}, "MonthPayBtn", "monthly card",
                        &UIMonthPay::onClickButtonCallBack_MonthPayCloseBtn),
        row<UIFactionEncourage>("Cheer", {}, "FactionEncourageBtn", "guild cheering",
                                &UIFactionEncourage::onClickButtonCallBack_FactionEncourageCloseBtn),
        row<UIRecharge>("First", {}, "FirstPayTips", "recharge",
                        &UIRecharge::onClickButtonCallBack_UIRechargeCloseBtn),
        row<UIRiseOrderMain>("Rise", {}, "UIRiseOrderBtn", "rise order",
                             &UIRiseOrderMain::onClickButtonCallBack_UIRiseOrderMainCloseBtn),
        toggle<UIMainButtonTips>("Event", "RewardTips", "reward tips", true),
        // The meditation panel stays while the role sits.
        toggle<UIRealmTips01>("Sit", "dazuobutton", "meditation", false),
    };
}

} // namespace

TEST_F(Road, EveryHudButtonOpensItsWindowAndItsCloseButtonClosesIt) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    // The HUD closes its quick layer as it enters, a slide of 0.3 s; the layer's open button does nothing
    // while a slide of it runs.
    for (int i = 0; i < 30; ++i)
        frame();

    const auto settle = [this](int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    };
    const auto tapNode = [this](engine::Node* node) {
        float point[2];
        const engine::Size size = node->getContentSize();
        if (!road::framePoint(node, engine::Point(size.width / 2, size.height / 2), point))
            return false;
        tapAt(point[0], point[1]);
        return true;
    };
    // The HUD itself, another player selected, as it is, with its left panel on the team rows, and with the
    // PK chooser open: each state tapped where the launcher taps it, and tapped back.
    struct HudState {
        const char* name;
        const char* open;
        const char* back;
    };
    const auto holdTheHud = [&] {
        for (const HudState& state :
             {HudState{"HUD", nullptr, nullptr},
              HudState{"HUD on its team tab", "hud teambtn", "hud missionbtn"},
              HudState{"HUD with its PK chooser", "hud pkstatebtn", "hud pkstatebtn"}}) {
            SCOPED_TRACE(state.name);
            if (state.open) {
                ASSERT_TRUE(reach([&] { return locate(state.open, at); }, 600))
                    << state.open << " does not show";
                tapAt(at[0], at[1]);
                settle(30);
            }
            holdWhole(state.name, UIMain_0316::getExistingInstance());
            if (state.back) {
                ASSERT_TRUE(reach([&] { return locate(state.back, at); }, 600))
                    << state.back << " does not show";
                tapAt(at[0], at[1]);
                settle(30);
            }
        }
    };
    bool hudHeld = false;
    for (const ButtonRow& button : buttonRows()) {
        SCOPED_TRACE(std::string(button.caption) + " (" + button.button + ") opens the " + button.window +
                     " window");
        for (const std::string& first : button.before) {
            ASSERT_TRUE(reach([&] { return locate(first, at); }, 600)) << first << " does not show";
            tapAt(at[0], at[1]);
            settle(30);
        }
        const std::string target = std::string("hud ") + button.button;
        ASSERT_TRUE(reach([&] { return locate(target, at); }, 600)) << "the button does not show";
        tapAt(at[0], at[1]);
        EXPECT_TRUE(reach([&] { return button.find() != nullptr; }, 600)) << "no window after the tap";
        // The window's opening animation ends first.
        settle(60);
        if (engine::Node* window = button.find()) {
            EXPECT_EQ(unknownValues(window), 0) << "the window shows values it did not get";
            holdWhole(std::string(button.window) + " window", window);
            if (button.inside)
                button.inside(window, settle);
            if (button.close) {
                engine::Control* close = controlCalling(window, button.close);
                EXPECT_TRUE(close && tapNode(close)) << "the window has no close button on the screen";
            } else if (button.again) {
                ASSERT_TRUE(locate(target, at));
                tapAt(at[0], at[1]);
            }
            if (button.close || button.again) {
                EXPECT_TRUE(reach([&] { return button.find() == nullptr; }, 300))
                    << "it stays after the close";
            }
        }
        settle(30);
        // The first window shows another player's view, that player selected.
        if (!hudHeld) {
            hudHeld = true;
            holdTheHud();
        }
    }
}

// The UI stack as a HUD window leaves it: the same windows, in the same order, as before the window opened.
TEST_F(Road, EveryHudWindowLeavesTheUIStackAsItFoundItByEachOfItsClosePaths) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    for (int i = 0; i < 30; ++i)
        frame();

    const auto settle = [this](int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    };
    const auto stack = [] {
        std::vector<engine::Ref*> held;
        for (engine::Ref* window : UIManager::getInstance()->getUIArray()->data())
            held.push_back(window);
        return held;
    };
    const auto named = [](const std::vector<engine::Ref*>& windows) {
        std::string all;
        for (engine::Ref* window : windows)
            all += std::string(" ") + typeid(*window).name();
        return all;
    };
    const auto press = [&](const std::string& target) {
        if (!reach([&] { return locate(target, at); }, 600))
            return false;
        tapAt(at[0], at[1]);
        return true;
    };
    // The window's own close: its X, or its button again.
    const auto closeItself = [&](const ButtonRow& button, engine::Node* window) {
        if (button.close) {
            engine::Control* close = controlCalling(window, button.close);
            float point[2];
            const engine::Size size = close ? close->getContentSize() : engine::Size();
            if (close && road::framePoint(close, engine::Point(size.width / 2, size.height / 2), point))
                tapAt(point[0], point[1]);
        } else if (button.again) {
            press(std::string("hud ") + button.button);
        }
        return reach([&] { return button.find() == nullptr; }, 300);
    };
    enum class Path { Itself, MapTap };
    for (const ButtonRow& button : buttonRows()) {
        if (!button.close && !button.again)
            continue;
        // Another player's view opens through a selection of the player, which its first opening uses up.
        const bool reopens = button.before.empty() || button.before == kQuick;
        for (Path path : {Path::Itself, Path::MapTap}) {
            if (path == Path::MapTap && !reopens)
                continue;
            SCOPED_TRACE(std::string("the ") + button.window + " window closed by " +
                         (path == Path::MapTap ? "a tap on the map"
                          : button.close       ? "its X"
                                               : "its button again"));
            const std::vector<engine::Ref*> before = stack();
            for (const std::string& first : button.before) {
                ASSERT_TRUE(press(first)) << first << " does not show";
                settle(30);
            }
            ASSERT_TRUE(press(std::string("hud ") + button.button)) << "the button does not show";
            ASSERT_TRUE(reach([&] { return button.find() != nullptr; }, 600)) << "no window after the tap";
            settle(40);
            engine::Node* window = button.find();
            // What a tap on the map does before anything else, without a control of the window that covers
            // the map there taking the tap first.
            if (path == Path::MapTap) {
                ASSERT_NE(GameScene::getRunningGameScene(), nullptr);
                GameScene::getRunningGameScene()->closeUIMainQiuckFun();
                settle(30);
            }
            // A window the map leaves open closes itself after the tap.
            if (button.find()) {
                ASSERT_TRUE(closeItself(button, window)) << "it stays after the close";
            }
            settle(30);
            EXPECT_EQ(stack(), before) << "the stack held" << named(before) << " and holds" << named(stack());
        }
    }

    // The reward tips: three rounds of the button and a tap on the map.
    const std::vector<engine::Ref*> before = stack();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("reward tips, round " + std::to_string(round));
        ASSERT_TRUE(press("hud RewardTips"));
        ASSERT_TRUE(reach([] { return findShown<UIMainButtonTips>() != nullptr; }, 300));
        settle(10);
        ASSERT_TRUE(press("map point"));
        settle(10);
        EXPECT_EQ(findShown<UIMainButtonTips>(), nullptr);
    }
    EXPECT_EQ(stack(), before) << "the stack held" << named(before) << " and holds" << named(stack());

    // The rise order's reward popup is stacked only while it shows: closed by its X, the stack is as the
    // window's opening left it.
    {
        SCOPED_TRACE("the rise order's reward popup");
        const auto tapControl = [&](engine::Control* control) {
            float point[2];
            const engine::Size size = control ? control->getContentSize() : engine::Size();
            if (!control || !road::framePoint(control, engine::Point(size.width / 2, size.height / 2), point))
                return false;
            tapAt(point[0], point[1]);
            return true;
        };
        ASSERT_TRUE(press("hud UIRiseOrderBtn"));
        ASSERT_TRUE(reach([] { return findShown<UIRiseOrderMain>() != nullptr; }, 600));
        settle(40);
        auto* order = static_cast<UIRiseOrderMain*>(findShown<UIRiseOrderMain>());
        const std::vector<engine::Ref*> open = stack();
        ASSERT_NE(order->getRewardButton(), nullptr);
        order->getRewardButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        ASSERT_TRUE(reach([] { return findShown<UIRiseOrderTips>() != nullptr; }, 300));
        settle(20);
        engine::Node* tips = findShown<UIRiseOrderTips>();
        ASSERT_TRUE(tapControl(controlCalling(
            tips, engine::controlSelector(&UIRiseOrderTips::onClickButtonCallBack_UIRiseOrderTipsCloseBtn))));
        EXPECT_TRUE(reach([] { return findShown<UIRiseOrderTips>() == nullptr; }, 300));
        settle(30);
        EXPECT_EQ(stack(), open) << "the stack held" << named(open) << " and holds" << named(stack());
        order->onClickButtonCallBack_UIRiseOrderMainCloseBtn(nullptr, engine::kControlEventTouchUpInside);
        settle(30);
    }
}

// The guide's progress comes with the role login, before the HUD is built, and its layout of the HUD's
// buttons runs once the HUD is: the world's role has opened the mount, the guild, the forge, the daily
// gameplay, the rise order and the demon pot, so their buttons show, and the Mount quick button takes the
// Ride button's place. The role rides the mount it opened from the mount window's Ride, and from the HUD's
// Ride action that the guide's mount task presses: mounted, drawn on its mount, and off again.
TEST_F(Road, TheGuidesLayoutWaitsForTheHudAndTheRoleRidesTheMountTheGuideOpened) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    for (int i = 0; i < 30; ++i)
        frame();
    const auto settle = [this](int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    };

    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    ASSERT_NE(hud, nullptr);
    DataManager* state = DataManager::getInstance();
    EXPECT_TRUE(state->mountOpened);
    EXPECT_FALSE(state->guideLayoutWaiting) << "the layout still waits with the HUD built";
    struct Laid {
        const char* name;
        engine::Node* node;
        bool shown;
    };
    const Laid buttons[] = {
        {"Skill", hud->m_pquickbutton3.get(), true},
        {"Mount", hud->m_pquickbutton4.get(), true},
        {"Forge", hud->m_pquickbutton8.get(), true},
        {"Guild", hud->m_pquickbuttonBangPai.get(), true},
        {"Play", hud->m_pPlayTips.get(), true},
        {"Rise", hud->m_pUIRiseOrderBtn.get(), true},
        {"the demon pot's badge", hud->m_pRefiningmonsterpotTips.get(), true},
        {"Ride", hud->m_phorsebutton.get(), false},
    };
    for (const Laid& button : buttons)
        EXPECT_EQ(button.node && button.node->isVisible(), button.shown) << button.name;

    auto* own = dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
    NetPlayerData* record = state->m_pNetPlayerData.get();
    ASSERT_TRUE(own && record);
    const auto riding = [&] { return record->m_bOnHorse && own->getBeast() && own->getBeast()->isVisible(); };
    // The rider and its mount in their art, not the still stand-in picture of a figure without any.
    const auto drawnOnItsMount = [&] {
        engine::SpriteFrame* still =
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(Player::kDefaultFrame);
        for (Beast* figure : {own->getBeast(), own->getBeastPlayer()})
            if (!figure || !figure->isVisible() || !figure->getAction() ||
                figure->getAction()->isFrameDisplayed(still))
                return false;
        return !own->getAction()->isVisible();
    };
    const auto tapControl = [&](engine::Control* control) {
        const engine::Size size = control ? control->getContentSize() : engine::Size();
        float point[2];
        ASSERT_TRUE(control &&
                    road::framePoint(control, engine::Point(size.width / 2, size.height / 2), point));
        tapAt(point[0], point[1]);
    };
    const auto caption = [](engine::Control* control) {
        auto* button = dynamic_cast<CCSpriteButton*>(control);
        engine::String* title = button ? button->getTitleForState(engine::kControlStateNormal) : nullptr;
        return title ? title->getString() : std::string();
    };

    // The mount window's Ride, tapped where it shows; its caption says what a tap does next.
    REACH("the quick layer's button", locate("hud qiehuananniuskill", at));
    tapAt(at[0], at[1]);
    settle(30);
    REACH("the Mount quick button", locate("hud quickbutton4", at));
    tapAt(at[0], at[1]);
    engine::Node* window = nullptr;
    REACH("the mount window", (window = findShown<UIHorse>()) != nullptr);
    settle(60);
    engine::Control* ride =
        controlCalling(window, engine::controlSelector(&UIHorse::onClickButtonCallBack_HorseInfoBtn1));
    ASSERT_NE(ride, nullptr);
    EXPECT_FALSE(riding()) << "the role rides before any tap";
    tapControl(ride);
    REACH("the role mounted", riding());
    settle(10);
    EXPECT_TRUE(drawnOnItsMount());
    EXPECT_EQ(caption(ride), "Dismount");
    tapControl(ride);
    REACH("the role off its mount", !riding());
    EXPECT_TRUE(own->getAction()->isVisible()) << "the role's own figure is back";
    EXPECT_EQ(caption(ride), "Ride");
    tapControl(
        controlCalling(window, engine::controlSelector(&UIHorse::onClickButtonCallBack_HorseCloseBtn)));
    REACH("the mount window closed", findShown<UIHorse>() == nullptr);

    // The HUD's Ride action.
    hud->onClickButtonCallBack_horsebutton(nullptr, engine::kControlEventTouchUpInside);
    REACH("the role mounted by the HUD's Ride", riding());
    settle(10);
    EXPECT_TRUE(drawnOnItsMount());
    hud->onClickButtonCallBack_horsebutton(nullptr, engine::kControlEventTouchUpInside);
    REACH("the role off its mount by the HUD's Ride", !riding());
    EXPECT_TRUE(own->getAction()->isVisible());
}
