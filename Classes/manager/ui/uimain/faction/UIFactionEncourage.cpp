/*
 * Runs a cheering window and its ranking popup from data that the logic keeps between calls.
 * initLogic makes the logic once; createLogic ties it to the window and fills in the captions and
 * pictures. refreshUI then stores the ranking arrays and the three option numbers, and the buttons
 * work from that stored state: cheer sends one option number, and showFactionEncourageRank builds
 * the popup from the arrays. The popup therefore shows what the latest refreshUI brought. Popup
 * and rows are loaded when first needed and reused afterwards.
 */
#include "manager/ui/uimain/faction/UIFactionEncourage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/Faction/CGFactionZhuWei.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "data/faction/FactionTool.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIScrollFactionEncourageList)
UI_LAYOUT_CREATE(UIFactionEncourageList)
UI_LAYOUT_CREATE(UIFactionEncourage)

namespace {

// Gives null for a null list, an index past the end or an object of another type, so callers need
// a single check. The bound is tested before objectAtIndex is reached.
template <class T> T* entry(engine::Array* list, std::size_t i) {
    return list && i < list->count() ? dynamic_cast<T*>(list->objectAtIndex(i)) : nullptr;
}

// A missing or mistyped entry reads as 0, so a number array shorter than the id array still gives
// its row a text.
int intAt(engine::Array* list, std::size_t i) {
    engine::Integer* value = entry<engine::Integer>(list, i);
    return value ? value->getValue() : 0;
}

// Returns a string of its own, which does not depend on the array staying alive; a missing entry
// reads as empty.
std::string textAt(engine::Array* list, std::size_t i) {
    engine::String* value = entry<engine::String>(list, i);
    return value ? value->getCString() : std::string();
}

// Only the icon number varies. Icon 5559 gives images/icon1/5559-09_0_00_00_00_0_0_1_0.png, the
// %02d fields being padded to two digits. Even the longest int leaves the path well under 96
// bytes.
std::string buffPicture(int icon) {
    char path[96];
    std::snprintf(path, sizeof path, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", icon, 9, 0, 0,
                  0, 0, 0, 0, 1, 0);
    return path;
}

} // namespace

// ---- the ranking row and popup ----

const UILayoutMembers<UIScrollFactionEncourageList>& UIScrollFactionEncourageList::layoutMembers() {
    using W = UIScrollFactionEncourageList;
    // Built once, on the first call, and shared by all rows. Each entry ties a node name in the
    // layout to a slot of m_labels, with the Label enumerator as the index.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_labels, Rank>("ScrollFactionEncourageListID"),
        uiElement<&W::m_labels, Name>("ScrollFactionEncourageListName"),
        uiElement<&W::m_labels, Number>("ScrollFactionEncourageListNum"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionEncourageList>& UIScrollFactionEncourageList::layoutButtons() {
    static const UILayoutButtons<UIScrollFactionEncourageList> rows;
    return rows;
}

// Null for a number outside the enum, and also for a label that loading has not filled.
engine::LabelTTF* UIScrollFactionEncourageList::getLabel(int label) const {
    return label >= 0 && label < LabelCount ? m_labels[label].get() : nullptr;
}

const UILayoutMembers<UIFactionEncourageList>& UIFactionEncourageList::layoutMembers() {
    using W = UIFactionEncourageList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pScrollFactionEncourageList>("ScrollFactionEncourageList"),
        uiMember<&W::m_pFactionEncourageListCloseBtn>("FactionEncourageListCloseBtn"),
        uiMember<&W::m_pFactionEncourageListNum>("FactionEncourageListNum"),
    };
    return rows;
}

const UILayoutButtons<UIFactionEncourageList>& UIFactionEncourageList::layoutButtons() {
    // The close button stands in both tables: the member entry keeps the node, this one ties its
    // click to the handler.
    static const UILayoutButtons<UIFactionEncourageList> rows = {
        UI_BUTTON(UIFactionEncourageList, FactionEncourageListCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionEncourageList, FactionEncourageListCloseBtn)

// ---- the window ----

const UILayoutMembers<UIFactionEncourage>& UIFactionEncourage::layoutMembers() {
    using W = UIFactionEncourage;
    // Names in the layout count from 1, array slots from 0: FactionEncourageBuff1 lands in
    // m_buffs[0]. Keep the slots in step across the arrays, because showBuff and refreshUI use one
    // index for the picture, guild name, caption and number that belong together.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionEncourageCloseBtn>("FactionEncourageCloseBtn"),
        uiMember<&W::m_pFactionEncourageRankBtn>("FactionEncourageRankBtn"),
        uiMember<&W::m_pFactionEncourageMyNum>("FactionEncourageMyNum"),
        uiElement<&W::m_buffs, 0>("FactionEncourageBuff1"),
        uiElement<&W::m_buffs, 1>("FactionEncourageBuff2"),
        uiElement<&W::m_buffs, 2>("FactionEncourageBuff3"),
        uiElement<&W::m_guildNames, 0>("FactionEncourageFacName1"),
        uiElement<&W::m_guildNames, 1>("FactionEncourageFacName2"),
        uiElement<&W::m_guildNames, 2>("FactionEncourageFacName3"),
        uiElement<&W::m_captions, 0>("FactionEncourageName1"),
        uiElement<&W::m_captions, 1>("FactionEncourageName2"),
        uiElement<&W::m_captions, 2>("FactionEncourageName3"),
        uiElement<&W::m_numbers, 0>("FactionEncourageNum1"),
        uiElement<&W::m_numbers, 1>("FactionEncourageNum2"),
        uiElement<&W::m_numbers, 2>("FactionEncourageNum3"),
        uiElement<&W::m_buttons, 0>("FactionEncourageBtn1"),
        uiElement<&W::m_buttons, 1>("FactionEncourageBtn2"),
        uiElement<&W::m_buttons, 2>("FactionEncourageBtn3"),
    };
    return rows;
}

const UILayoutButtons<UIFactionEncourage>& UIFactionEncourage::layoutButtons() {
    using W = UIFactionEncourage;
    // The three BuffBtn names have a click entry here but none in layoutMembers, so the window
    // keeps no pointer to those nodes.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionEncourageCloseBtn), UI_BUTTON(W, FactionEncourageRankBtn),
        UI_BUTTON(W, FactionEncourageBtn1),     UI_BUTTON(W, FactionEncourageBtn2),
        UI_BUTTON(W, FactionEncourageBtn3),     UI_BUTTON(W, FactionEncourageBuffBtn1),
        UI_BUTTON(W, FactionEncourageBuffBtn2), UI_BUTTON(W, FactionEncourageBuffBtn3),
    };
    return rows;
}

// Each of these clicks has a method of the same name in UIFactionEncourageLogic, where the work is
// done.
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageCloseBtn)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageRankBtn)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageBtn1)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageBtn2)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageBtn3)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageBuffBtn1)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageBuffBtn2)
UI_FORWARD_BUTTON(UIFactionEncourage, FactionEncourageBuffBtn3)

void UIFactionEncourage::bindHosted(UIMainLogic&, UIBaseLayer& window) {
    // The cast is unchecked, so this may only be registered for a UIFactionEncourage. Binding
    // twice is harmless, as initLogic does nothing once a logic is held.
    static_cast<UIFactionEncourage&>(window).initLogic();
}

void UIFactionEncourage::initLogic() {
    if (!m_pLogic)
        holdLogic(UIFactionEncourageLogic::createLogic(this));
}

// ---- the logic ----

UIFactionEncourageLogic* UIFactionEncourageLogic::createLogic(UIFactionEncourage* window) {
    UIFactionEncourageLogic* logic = engine::createRefWith<UIFactionEncourageLogic>(engine::noInit);
    // Set before showBuff, which returns at once without a window. The row cache is also made
    // here, because the popup adds to it without a null check.
    logic->m_pWindow = window;
    logic->m_pRows = engine::Array::create();
    logic->showBuff();
    return logic;
}

void UIFactionEncourageLogic::showBuff() {
    if (!m_pWindow)
        return;
    // One index picks the widget, the caption and the icon: place 0 gets text 100328 and icon
    // 5559. A picture node that the layout did not supply is skipped.
    for (int i = 0; i < UIFactionEncourage::kCount; ++i) {
        uiset::text(m_pWindow->getCaption(i), Language::GetText(kCaptions[i]));
        if (engine::Sprite* buff = m_pWindow->getBuff(i))
            buff->initWithFile(buffPicture(kBuffIcons[i]));
    }
}

void UIFactionEncourageLogic::refreshUI(int myNumber, engine::Array* ids, engine::Array* names,
                                        engine::Array* numbers, int option1, int option2, int option3) {
    // Kept: nothing points into the message once its handler is done.
    m_pIds = ids;
    m_pNames = names;
    m_pNumbers = numbers;
    m_options = {option1, option2, option3};
    // The data is stored above this check, so it is kept even when there is no window to show it.
    if (!m_pWindow)
        return;
    uiset::text(m_pWindow->getMyNum(), std::to_string(myNumber));
    // A null names array leaves the guild labels as they are, while a short one blanks the rest:
    // with two names, the third label gets an empty text.
    for (int i = 0; i < UIFactionEncourage::kCount; ++i) {
        uiset::text(m_pWindow->getNumber(i), std::to_string(m_options[i]));
        if (names)
            uiset::text(m_pWindow->getGuildName(i), textAt(names, i));
    }
}

// The id array alone decides how many rows there are; names and numbers are looked up at the same
// index. The popup is made visible last, when its contents are in place.
void UIFactionEncourageLogic::showFactionEncourageRank() {
    if (!m_pWindow)
        return;
    // Loaded at the first opening and then kept in m_pList. After a failed load nothing is stored,
    // so the next click tries again.
    if (!m_pList) {
        auto* list = dynamic_cast<UIFactionEncourageList*>(
            CCBLoader::GetMe()->GetNode(UIFactionEncourageList::kLayoutPath, this));
        if (!list) {
            engine::logAt(engine::LogLevel::Warning, "cheering ranking layout did not load");
            return;
        }
        m_pList = list;
        m_pWindow->addChild(list);
        list->centerToParentWindow();
        list->setUIFactionEncourageLogic(this);
    }
    CustomScrollView* scroll = m_pList->getScroll();
    const std::size_t count = m_pIds ? m_pIds->count() : 0;
    const int ownGuild = FactionTool::getPlayerFactionID();
    int ownRank = 0;
    float top = scroll ? scroll->getViewSize().height : 0;
    UIScrollFactionEncourageList* last = nullptr;
    for (std::size_t r = 1; r <= count; ++r) {
        // Ranks count from 1, array places from 0. This test comes before the row is loaded, so
        // the own rank does not depend on that row's layout.
        if (intAt(m_pIds.get(), r - 1) == ownGuild)
            ownRank = static_cast<int>(r);
        auto* row = entry<UIScrollFactionEncourageList>(m_pRows.get(), r - 1);
        if (!row) {
            row = dynamic_cast<UIScrollFactionEncourageList*>(
                CCBLoader::GetMe()->GetNode(UIScrollFactionEncourageList::kLayoutPath, this));
            // Ends the list at the first row that cannot be loaded. Rows already placed stay, and
            // the cache gets no gap, so row r remains at place r - 1.
            if (!row)
                break;
            m_pRows->addObject(row);
            if (scroll && scroll->getContainer())
                scroll->getContainer()->addChild(row);
        }
        const float height = row->getContentSize().height;
        // The content is as high as the view or all rows together, whichever is more, so a short
        // ranking still starts at the top. Three rows of 40 in a view of 200 give top 200 and y
        // 160, 120, 80; ten rows give top 400 and y from 360 down to 0.
        top = std::max(top, static_cast<float>(count) * height);
        // A reused row may have been hidden by an earlier, shorter ranking.
        row->setVisible(true);
        uiset::text(row->getLabel(UIScrollFactionEncourageList::Rank), std::to_string(r));
        uiset::text(row->getLabel(UIScrollFactionEncourageList::Name), textAt(m_pNames.get(), r - 1));
        uiset::text(row->getLabel(UIScrollFactionEncourageList::Number),
                    std::to_string(intAt(m_pNumbers.get(), r - 1)));
        row->setPositionY(top - static_cast<float>(r) * height);
        last = row;
    }
    // Rows of a longer earlier ranking are not part of this one.
    for (std::size_t i = count; m_pRows && i < m_pRows->count(); ++i)
        if (auto* row = entry<UIScrollFactionEncourageList>(m_pRows.get(), i))
            row->setVisible(false);
    // The size is set before scrolling to the top, since the top position depends on it. With no
    // row placed, the content size is left unchanged.
    if (scroll) {
        if (last)
            scroll->setContentSize(engine::Size(last->getContentSize().width, top));
        scroll->topContent();
    }
    // ownRank is still 0 if the own guild is not among the ids, as real ranks start at 1.
    uiset::text(m_pList->getOwnRank(), ownRank > 0 ? std::to_string(ownRank) : Language::GetText(kNoRank));
    m_pList->setIsClickAndVisible(true, true);
}

// The skill number travels as the second integer of the event. The parameter block is a local, so
// its address is valid only until this method returns.
void UIFactionEncourageLogic::onClickItemCallback(int skillId) {
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    param.nParam1[1] = skillId;
    param.nParam1[2] = 10000;
    Events::EventInterface::ExecuteCallbackEvent(kItemInfoEvent, &param);
}

// option must be 0 to 2, as it indexes m_options directly. The log adds 1 to match the button's
// name: cheer(0) logs FactionEncourageBtn1.
void UIFactionEncourageLogic::cheer(int option) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_FactionEncourageBtn%d", option + 1);
    Packets::CGFactionZhuWei message;
    // The option number goes in the message's only field.
    message.m_nFactionID = m_options[option];
    SocketOutputStream::SendPacket(&message);
}

void UIFactionEncourageLogic::onClickButtonCallBack_FactionEncourageCloseBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_FactionEncourageCloseBtn");
    if (!m_pWindow)
        return;
    // The window is hidden first, so it closes even when there is no HUD or the HUD has no logic.
    // The HUD call comes last, and no member is touched after it.
    m_pWindow->setIsClickAndVisible(false, true);
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
        logic->hideUIFactionEncourage();
}

void UIFactionEncourageLogic::onClickButtonCallBack_FactionEncourageRankBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_FactionEncourageRankBtn");
    showFactionEncourageRank();
}

void UIFactionEncourageLogic::onClickButtonCallBack_FactionEncourageListCloseBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    // The popup is only hidden; it stays in m_pList with its rows, and the next opening refills
    // them.
    if (m_pList)
        m_pList->setIsClickAndVisible(false, true);
}
