/*
 * Fills the level race's views from the packets it is handed and ties their members to the names
 * in the layout files. Control starts in bindHosted, which makes the controller; the window's
 * initView then asks that controller for the tiers, and the answer comes back as tier rows that
 * fill themselves. The ranking popup is loaded once with the window and stays its hidden child
 * until a ranking answer fills and shows it. The controller must exist before the window's
 * initView, which otherwise does nothing. Parts that a layout did not bind are skipped by null
 * checks, so the rest of a view still fills.
 */
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"

#include <cstdio>

#include "common/utils/Language.h"
#include "engine/base/Log.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/UIActivityLvuperLogic.h"

UI_LAYOUT_CREATE(UIActivityLvuper_01)
UI_LAYOUT_CREATE(UIALvuperScrollViewNode01)
UI_LAYOUT_CREATE(UIActivityLvuperListItem)
UI_LAYOUT_CREATE(UIActivityLvuperList)
UI_LAYOUT_CREATE(UIActivityLvuper)

namespace {

std::string decimal(int value) {
    // Sixteen characters hold the longest 32-bit value, "-2147483648", which takes 11 and the
    // closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

// ---- tier row ----

const UILayoutMembers<UIActivityLvuper_01>& UIActivityLvuper_01::layoutMembers() {
    using W = UIActivityLvuper_01;
    // The table is built on the first call and shared by all rows of this class. The fourth cell's
    // layout name does not follow the pattern of the other three, so these names cannot be made
    // from the index.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityLvuperTXT01>("UIActivityLvuperTXT01"),
        uiMember<&W::m_pUIActivityLvuperTXT02>("UIActivityLvuperTXT02"),
        uiElement<&W::m_arrCells, 0>("UIActivityLvuperItemIcon01"),
        uiElement<&W::m_arrCells, 1>("UIActivityLvuperItemIcon02"),
        uiElement<&W::m_arrCells, 2>("UIActivityLvuperItemIcon03"),
        uiElement<&W::m_arrCells, 3>("UIAU01ItemIcon03"),
    };
    return rows;
}

const UILayoutButtons<UIActivityLvuper_01>& UIActivityLvuper_01::layoutButtons() {
    static const UILayoutButtons<UIActivityLvuper_01> rows;
    return rows;
}

std::string UIActivityLvuper_01::titleRange(const std::string& text) {
    // Cuts at the first comma and resumes after the last, so the middle parts drop out: "10,15,19"
    // gives "10~19". With a single comma both searches find the same one, and "10,19" gives
    // "10~19" too.
    const std::size_t first = text.find(',');
    if (first == std::string::npos)
        return text;
    return text.substr(0, first) + "~" + text.substr(text.rfind(',') + 1);
}

std::string
UIActivityLvuper_01::amountText(const Packets::CActivityRankLvDataList::CActivityRankLvData& tier) {
    // The array's order is the priority, and each amount is paired with the id of the text that
    // follows the number. Only one amount is ever shown: with amount 1 at 50, amount 2 at 20 and
    // amount 3 at 0, the result is "50" and text 4970. Zero and negative amounts are passed over.
    const struct {
        int amount;
        int text;
    } order[] = {
        {tier.m_nAmount3, 2921}, {tier.m_nAmount1, 4970}, {tier.m_nAmount2, 2160}, {tier.m_nAmount4, 6004}};
    for (const auto& entry : order)
        if (entry.amount >= 1)
            return decimal(entry.amount) + Language::GetText(entry.text);
    return std::string();
}

void UIActivityLvuper_01::initView(const Packets::CActivityRankLvDataList::CActivityRankLvData& tier) {
    // The cells start hidden, so a tier with two gifts shows two cells and no empty ones. The
    // controller makes a new row for each tier, which is why hiding them once is enough there.
    if (!m_bCellsCollected) {
        m_bCellsCollected = true;
        for (const auto& cell : m_arrCells)
            if (cell)
                cell->setVisible(false);
    }
    if (m_pUIActivityLvuperTXT02)
        m_pUIActivityLvuperTXT02->setString(amountText(tier));
    if (tier.hasGifts()) {
        const auto& gifts = tier.m_gifts.m_gifts.m_list;
        // Gift g belongs to cell g. A fifth gift and later ones are not shown, and a gift whose
        // cell is not bound is dropped rather than moved to the next cell.
        for (std::size_t g = 0; g < gifts.size() && g < static_cast<std::size_t>(kCells); ++g) {
            UIItemAction* cell = m_arrCells[g].get();
            if (!cell)
                continue;
            const auto& gift = gifts[g];
            // Colour 0 means no frame. Otherwise the frame is centred by its own middle: in a cell
            // of 80 by 80 it sits at (40, 40). It is a child of the cell, so it moves and hides
            // with it.
            if (gift.m_nColour != 0) {
                if (EffectEquipColor* frame = EffectEquipColor::createEffectEquipColor()) {
                    const engine::Size size = cell->getContentSize();
                    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
                    frame->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
                    frame->setEquipColor(gift.m_nColour);
                    cell->addChild(frame, kFrameZ);
                }
            }
            cell->setItemIconByItemID(gift.m_nItemID);
            cell->setItemNum(gift.m_nCount);
            cell->setItemIconVisible(true);
            cell->setItemNumVisible(true);
            cell->setVisible(true);
        }
    }
    // Text 1444 is a format whose %s takes the shortened range.
    if (m_pUIActivityLvuperTXT01)
        m_pUIActivityLvuperTXT01->setString(Language::GetText(kTitleText, "%s", titleRange(tier.m_strText)));
}

// ---- tier container ----

const UILayoutMembers<UIALvuperScrollViewNode01>& UIALvuperScrollViewNode01::layoutMembers() {
    // Names are looked up per class: "item1" is the template tier row here, while the ranking
    // popup uses the same name for its first row.
    static const UILayoutMembers<UIALvuperScrollViewNode01> rows = {
        uiMember<&UIALvuperScrollViewNode01::m_pitem1>("item1")};
    return rows;
}

const UILayoutButtons<UIALvuperScrollViewNode01>& UIALvuperScrollViewNode01::layoutButtons() {
    static const UILayoutButtons<UIALvuperScrollViewNode01> rows;
    return rows;
}

// ---- ranking row ----

const UILayoutMembers<UIActivityLvuperListItem>& UIActivityLvuperListItem::layoutMembers() {
    using W = UIActivityLvuperListItem;
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrTexts, 0>("itemtext1"),
        uiElement<&W::m_arrTexts, 1>("itemtext2"),
        uiElement<&W::m_arrTexts, 2>("itemtext3"),
    };
    return rows;
}

const UILayoutButtons<UIActivityLvuperListItem>& UIActivityLvuperListItem::layoutButtons() {
    static const UILayoutButtons<UIActivityLvuperListItem> rows;
    return rows;
}

// The texts run level, name, value. The array counts from 0 but getText counts from 1, so
// getText(2) is the name.
void UIActivityLvuperListItem::initView(
    const Packets::CActivityRankLvPlayerList::ActivityRankLvPlayer& player) {
    if (m_arrTexts[0])
        m_arrTexts[0]->setString(decimal(player.m_nLevel));
    if (m_arrTexts[1])
        m_arrTexts[1]->setString(player.m_strName);
    if (m_arrTexts[2])
        m_arrTexts[2]->setString(decimal(player.m_nValue));
}

// ---- ranking popup ----

const UILayoutMembers<UIActivityLvuperList>& UIActivityLvuperList::layoutMembers() {
    using W = UIActivityLvuperList;
    // Layout names count from 1 and the array from 0, so "item1" is index 0 and is also what
    // getRow(1) returns.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityLvuperListCloseBtn>("UIActivityLvuperListCloseBtn"),
        uiMember<&W::m_pUIActivityLvuperListMeNum>("UIActivityLvuperListMeNum"),
        uiElement<&W::m_arrRows, 0>("item1"),
        uiElement<&W::m_arrRows, 1>("item2"),
        uiElement<&W::m_arrRows, 2>("item3"),
        uiElement<&W::m_arrRows, 3>("item4"),
        uiElement<&W::m_arrRows, 4>("item5"),
        uiElement<&W::m_arrRows, 5>("item6"),
        uiElement<&W::m_arrRows, 6>("item7"),
        uiElement<&W::m_arrRows, 7>("item8"),
        uiElement<&W::m_arrRows, 8>("item9"),
        uiElement<&W::m_arrRows, 9>("item10"),
    };
    return rows;
}

const UILayoutButtons<UIActivityLvuperList>& UIActivityLvuperList::layoutButtons() {
    static const UILayoutButtons<UIActivityLvuperList> rows = {
        UI_BUTTON(UIActivityLvuperList, UIActivityLvuperListCloseBtn)};
    return rows;
}

void UIActivityLvuperList::initView(int ownRank, const Packets::CActivityRankLvPlayerList& players) {
    if (!m_bRowsCollected) {
        m_bRowsCollected = true;
        for (const auto& row : m_arrRows)
            if (row)
                row->setVisible(false);
    }
    // Rank 0 stands for a player without a rank and shows text 100074 instead of a number.
    if (m_pUIActivityLvuperListMeNum)
        m_pUIActivityLvuperListMeNum->setString(ownRank == 0 ? Language::GetText(kNotRankedText)
                                                             : decimal(ownRank));
    const auto& list = players.m_players.m_list;
    // Players keep the order of the packet; nothing is sorted here. Entries after the tenth have
    // no row and are left out.
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kRows); ++i) {
        if (UIActivityLvuperListItem* row = m_arrRows[i].get()) {
            row->initView(list[i]);
            row->setVisible(true);
        }
    }
}

void UIActivityLvuperList::onClickButtonCallBack_UIActivityLvuperListCloseBtn(engine::Ref*,
                                                                              engine::ControlEvent) {
    // The popup is only hidden. It stays a child of the window, so the next ranking answer can
    // fill and show the same object again.
    setIsClickAndVisible(false, true);
}

// ---- window ----

const UILayoutMembers<UIActivityLvuper>& UIActivityLvuper::layoutMembers() {
    using W = UIActivityLvuper;
    // UIALvuperScrollViewNode01 names two things: this member is the CustomScrollView, while the
    // class of that name is the container inside it, which the controller reaches through
    // getContainer. The two time members have shorter names than their layout entries.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityLvuperCloseBtn>("UIActivityLvuperCloseBtn"),
        uiMember<&W::m_pTime1>("UIActivityLvuperTimeNum01"),
        uiMember<&W::m_pTime2>("UIActivityLvuperTimeNum02"),
        uiMember<&W::m_pUIActivityLvuperBtn01>("UIActivityLvuperBtn01"),
        uiMember<&W::m_pUIALvuperScrollViewNode01>("UIALvuperScrollViewNode01"),
    };
    return rows;
}

const UILayoutButtons<UIActivityLvuper>& UIActivityLvuper::layoutButtons() {
    static const UILayoutButtons<UIActivityLvuper> rows = {
        UI_BUTTON(UIActivityLvuper, UIActivityLvuperCloseBtn),
        UI_BUTTON(UIActivityLvuper, UIActivityLvuperBtn01)};
    return rows;
}

void UIActivityLvuper::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // A window of another type fails the cast and is left alone. Calling this twice for one window
    // is harmless, since initLogic keeps the controller it has.
    if (auto* race = dynamic_cast<UIActivityLvuper*>(&window))
        race->initLogic();
}

void UIActivityLvuper::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A repeated load callback must not add a second popup.
    if (m_pRanking)
        return;
    auto* ranking = dynamic_cast<UIActivityLvuperList*>(CCBLoader::GetMe()->GetNode(kListLayout, this));
    // Without the popup the window still works: m_pRanking stays null, and the controller checks
    // for that before it shows a ranking.
    if (!ranking) {
        engine::logAt(engine::LogLevel::Warning, "level race ranking layout %s did not load", kListLayout);
        return;
    }
    m_pRanking = ranking;
    // The popup is added before it is centred, so it already has its parent by then.
    addChild(ranking);
    ranking->centerToParent(this);
    ranking->setIsClickAndVisible(false, true);
}

void UIActivityLvuper::setUIActivityLvuperLogic(UIActivityLvuperLogic* logic) {
    holdLogic(logic);
}

void UIActivityLvuper::initLogic() {
    // Each controller registers itself for the two events when it is made, so a second one would
    // answer every event again.
    if (!m_pLogic)
        holdLogic(UIActivityLvuperLogic::createLogic(this));
}

void UIActivityLvuper::initView() {
    // Only sends the request; the rows appear later, when the controller receives the tier event.
    if (m_pLogic)
        m_pLogic->initView();
}

void UIActivityLvuper::initActivityTime(const std::string& first, const std::string& second) {
    if (m_pTime1)
        m_pTime1->setString(first);
    if (m_pTime2)
        m_pTime2->setString(second);
}

// Both clicks end in the controller's handlers of the same names: the first hides the window, the
// second asks for the ranking. The popup does not open on the click itself but when the answer
// arrives.
UI_FORWARD_BUTTON(UIActivityLvuper, UIActivityLvuperCloseBtn)
UI_FORWARD_BUTTON(UIActivityLvuper, UIActivityLvuperBtn01)
