/*
 * Builds the three kinds of row and carries out what their buttons start. The controller's create
 * functions load a row from its layout and fill it from one record, returning null when loading
 * fails so that the caller can skip it. A press goes from the row to the controller, which closes
 * the window; must-do rows find their action through a code kept in the button's tag, while
 * dungeon and boss rows start theirs after the window has been told to close.
 */
#include "manager/ui/uimain/Gameplay/UIGameplayPart.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/faction/FactionPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"

UI_LAYOUT_CREATE(UIGameplayPart01)
UI_LAYOUT_CREATE(UIGameplayPart02)
UI_LAYOUT_CREATE(UIGameplayPart03)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Gameplay/UIGameplayPart";
// The NPC that action code 13 walks to.
constexpr int kWalkNpc = 1073;

void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

// Dropping empty pieces shifts the later ones forward: "a,,b" gives "a" and "b", and ",b" gives
// "b" as the first piece. Callers can therefore treat index 0 as the first piece with text, but
// not as a fixed field position.
std::vector<std::string> nonEmptyPieces(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    Utils::split(text, separator, pieces);
    std::vector<std::string> kept;
    for (std::string& piece : pieces)
        if (!piece.empty())
            kept.push_back(std::move(piece));
    return kept;
}

void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

// Looks up the NPC's map and position by its id and hands them to the link handler that the boss
// row also uses.
void walkToNpc() {
    int map = 0;
    int x = 0;
    int y = 0;
    std::string name;
    if (DBManager* db = DBManager::getInstance())
        db->queryNPCSceneInfo(kWalkNpc, &map, &x, &y, &name);
    CustomLabelLinkManage::getInstance()->linkHandler(x, y, map, kWalkNpc);
}

// What a must-do row's action code starts; codes not listed do nothing.
const std::map<int, void (*)()>& actionTable() {
    // The entries are plain function pointers, so a lambda added here must not capture anything.
    // Two codes may share an action: 7 and 16 both raise event 3.
    static const std::map<int, void (*)()> table = {
        {1, [] { FactionPacket::requestZhenmotaEnter(20321); }},
        {2, [] { FactionPacket::requestFactionMijingEnter2(); }},
        {3, [] { FactionPacket::requestFactionWarEnter(20244); }},
        {4, [] { raise(420); }},
        {5, [] { raise(360); }},
        {6, [] { raise(369); }},
        {7, [] { raise(3); }},
        {11, [] { raise(262); }},
        {12, [] { raise(400); }},
        {13, walkToNpc},
        {14, [] { raise(4); }},
        {15, [] { raise(264); }},
        {16, [] { raise(3); }},
    };
    return table;
}

// Gives null when the layout does not load or when its root is not a Row. Each Row type must
// supply its own kLayoutFile.
template <class Row> Row* loadRow(engine::Node* owner) {
    return dynamic_cast<Row*>(CCBLoader::GetMe()->GetNode(Row::kLayoutFile, owner));
}

} // namespace

// --- the controller's row services ---

void UIGameplayLogic::runAction(int code) {
    // The lookup uses find so that an unlisted code, including the 0 passed for a sender that is
    // not a node, ends here without effect.
    const auto& table = actionTable();
    const auto found = table.find(code);
    if (found != table.end())
        found->second();
}

void UIGameplayLogic::setIcon(engine::Sprite* sprite, int iconId) {
    if (!sprite)
        return;
    char path[64];
    // The number is padded to three digits, so icon 7 gives images/gameplay/icon_act_007.png.
    // Longer numbers are not cut, and even the longest 32-bit value fits the 64 bytes.
    std::snprintf(path, sizeof path, "images/gameplay/icon_act_%03d.png", iconId);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = cache->addImage(path);
    if (!texture)
        texture = cache->addImage(engine::TextureCache::kWhiteImageKey);
    // If the fallback cannot be had either, the sprite keeps the picture it has.
    if (!texture)
        return;
    // The frame covers the whole texture, so the sprite takes on the size of the picture it is
    // given.
    const engine::Size size = texture->getContentSize();
    sprite->setDisplayFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
}

engine::Node* UIGameplayLogic::createUIGameplayPart01Layer(Packets::GamePlayBiZuoRecord record,
                                                           engine::Node* owner) {
    auto* row = loadRow<UIGameplayPart01>(owner);
    // A null row is passed on as null, and rebuild then places nothing for that record. The other
    // two create functions work the same way.
    if (row)
        row->initData(record);
    return row;
}

engine::Node* UIGameplayLogic::createUIGameplayPart02Layer(const Packets::GamePlayFBRecord& record,
                                                           engine::Node* owner) {
    auto* row = loadRow<UIGameplayPart02>(owner);
    if (row)
        row->initData(record);
    return row;
}

engine::Node* UIGameplayLogic::createUIGameplayPart03Layer(const Packets::GamePlayBossRecord& record,
                                                           engine::Node* owner) {
    auto* row = loadRow<UIGameplayPart03>(owner);
    if (row)
        row->initData(record);
    return row;
}

void UIGameplayLogic::onClickButtonCallBack_UIGP01Btn01(engine::Ref* sender, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGP01Btn01");
    try {
        // The window is hidden before the action runs, so whatever the action opens does not
        // appear together with it. The window is not removed until the action has finished.
        if (m_pView)
            m_pView->setIsClickAndVisible(false, true);
        auto* button = dynamic_cast<engine::Node*>(sender);
        // The tag is the action code that the row's initData stored on the button.
        runAction(button ? button->getTag() : 0);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_UIGP01Btn01", "FALSE", "%s", "");
    }
    // Stands outside the try block so that the window closes even when the action throws.
    remove();
}

// Just closes the window; the dungeon row raises its own event once this returns. The boss row's
// handler divides the work in the same way.
void UIGameplayLogic::onClickButtonCallBack_UIGP02Btn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGP02Btn01");
    remove();
}

void UIGameplayLogic::onClickButtonCallBack_UIGP03Btn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGP03Btn01");
    remove();
}

// --- the must-do row ---

const UILayoutMembers<UIGameplayPart01>& UIGameplayPart01::layoutMembers() {
    using W = UIGameplayPart01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIGP01img01>("UIGP01img01"), uiMember<&W::m_pUIGP01Btn01>("UIGP01Btn01"),
        uiElement<&W::m_pTexts, 0>("UIGP01Txt01"),   uiElement<&W::m_pTexts, 1>("UIGP01Txt02"),
        uiElement<&W::m_pTexts, 2>("UIGP01Txt03"),   uiElement<&W::m_pTexts, 3>("UIGP01Txt04"),
        uiElement<&W::m_pTexts, 4>("UIGP01Txt05"),
    };
    return rows;
}

const UILayoutButtons<UIGameplayPart01>& UIGameplayPart01::layoutButtons() {
    static const UILayoutButtons<UIGameplayPart01> rows = {UI_BUTTON(UIGameplayPart01, UIGP01Btn01)};
    return rows;
}

void UIGameplayPart01::initData(const Packets::GamePlayBiZuoRecord& record) {
    // The pair text fills labels 2 and 5. "a,b" puts "a" in label 2 and "b" in label 5; "a" alone
    // hides label 5; an empty text hides both.
    const std::vector<std::string> pieces = nonEmptyPieces(record.m_strPairText, ",");
    uiset::text(getText(1), record.m_strName);
    if (pieces.empty())
        uiset::shown(getText(2), false);
    else
        uiset::text(getText(2), pieces[0]);
    uiset::text(getText(3), record.m_strText2);
    uiset::text(getText(4), record.m_strText3);
    uiset::text(getText(5), pieces.size() >= 2 ? pieces[1] : std::string());
    uiset::shown(getText(5), pieces.size() >= 2);
    if (m_pUIGP01Btn01) {
        // The tag carries the action code from the record to the press, where the controller reads
        // it back. State 1 is the one value that enables the button.
        m_pUIGP01Btn01->setTag(record.m_nActivityCode);
        m_pUIGP01Btn01->setEnabled(record.m_nState == 1);
    }
    UIGameplayLogic::setIcon(getIcon(), record.m_nIconID);
}

UI_FORWARD_BUTTON(UIGameplayPart01, UIGP01Btn01)

// --- the dungeon row ---

const UILayoutMembers<UIGameplayPart02>& UIGameplayPart02::layoutMembers() {
    using W = UIGameplayPart02;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIGP02img01>("UIGP02img01"), uiMember<&W::m_pUIGP02Btn01>("UIGP02Btn01"),
        uiElement<&W::m_pTexts, 0>("UIGP02Txt01"),   uiElement<&W::m_pTexts, 1>("UIGP02Txt02"),
        uiElement<&W::m_pTexts, 2>("UIGP02Txt03"),   uiElement<&W::m_pTexts, 3>("UIGP02Txt04"),
    };
    return rows;
}

const UILayoutButtons<UIGameplayPart02>& UIGameplayPart02::layoutButtons() {
    static const UILayoutButtons<UIGameplayPart02> rows = {UI_BUTTON(UIGameplayPart02, UIGP02Btn01)};
    return rows;
}

void UIGameplayPart02::initData(const Packets::GamePlayFBRecord& record) {
    std::string dungeon;
    if (DBManager* db = DBManager::getInstance())
        db->queryInstance(record.m_nInstanceModelID, dungeon);
    // The database text may hold several parts separated by "|", and the first one with text
    // becomes the title: "x|y" shows "x". Without a database or a result the title is empty.
    const std::vector<std::string> pieces = nonEmptyPieces(dungeon, "|");
    uiset::text(getText(1), pieces.empty() ? std::string() : pieces[0]);
    uiset::text(getText(2), record.m_strText1);
    uiset::text(getText(3), std::to_string(record.m_nCount));
    uiset::text(getText(4), record.m_strText2);
    // The button follows the count shown in label 3: at 0 or below it is disabled.
    setEnabled(m_pUIGP02Btn01.get(), record.m_nCount > 0);
    UIGameplayLogic::setIcon(getIcon(), record.m_nIconID);
}

// The window is told to close first, then the event goes out. The parameter is built from a
// constant, so nothing is read from the row after the close. Without a controller the event is
// still raised.
void UIGameplayPart02::onClickButtonCallBack_UIGP02Btn01(engine::Ref* sender, engine::ControlEvent event) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIGP02Btn01(sender, event);
    // The main screen asks for the dungeon NPC's list.
    Events::EVENTPARAM param;
    param.nParam1[0] = kDungeonNpc;
    Events::EventInterface::ExecuteCallbackEvent(277, &param);
}

// --- the boss row ---

const UILayoutMembers<UIGameplayPart03>& UIGameplayPart03::layoutMembers() {
    using W = UIGameplayPart03;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIGP03img01>("UIGP03img01"),
        uiMember<&W::m_pUIGameplayPart03BossBtn>("UIGameplayPart03BossBtn"),
        uiMember<&W::m_pUIGP03Btn01>("UIGP03Btn01"),
        uiElement<&W::m_pTexts, 0>("UIGP03Txt01"),
        uiElement<&W::m_pTexts, 1>("UIGP03Txt02"),
        uiElement<&W::m_pTexts, 2>("UIGP03Txt03"),
        uiElement<&W::m_pTexts, 3>("UIGP03Txt04"),
        uiElement<&W::m_pTexts, 4>("UIGP03Txt05"),
        uiMember<&W::m_pUIGP03img01Flag>("UIGP03img01Flag"),
    };
    return rows;
}

const UILayoutButtons<UIGameplayPart03>& UIGameplayPart03::layoutButtons() {
    using W = UIGameplayPart03;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIGameplayPart03BossBtn), UI_BUTTON(W, UIGP03Btn01)};
    return rows;
}

void UIGameplayPart03::initData(const Packets::GamePlayBossRecord& record) {
    DBManager* db = DBManager::getInstance();
    // Without a database the monster and map names are left empty and the rest of the row is still
    // filled.
    uiset::text(getText(1), db ? db->queryMonsterName(record.m_nMonsterID) : std::string());
    uiset::text(getText(2), record.m_strText1);
    uiset::text(getText(3), db ? db->queryMapName(record.m_nMapID) : std::string());
    uiset::text(getText(4), record.m_strText2);
    uiset::text(getText(5), record.m_strText3);
    // One flag drives the row's look: any value other than 0 enables the button and hides the flag
    // picture, while 0 disables the button and shows it.
    const bool alive = record.m_nAlive != 0;
    setEnabled(m_pUIGP03Btn01.get(), alive);
    uiset::shown(getFlag(), !alive);
    if (getIcon())
        Utils::graylightWithCCSprite(getIcon(), alive);
    // Stores the walking target in the row itself, because the press comes long after this call
    // and has no record to read.
    initData(record.m_nMonsterID, record.m_nMapID, record.m_nX, record.m_nY);
    UIGameplayLogic::setIcon(getIcon(), record.m_nIconID);
}

void UIGameplayPart03::initData(int monsterId, int mapId, int x, int y) {
    m_nMonsterID = monsterId;
    m_nMapID = mapId;
    m_nX = x;
    m_nY = y;
}

void UIGameplayPart03::onClickButtonCallBack_UIGameplayPart03BossBtn(engine::Ref*, engine::ControlEvent) {}

void UIGameplayPart03::onClickButtonCallBack_UIGP03Btn01(engine::Ref* sender, engine::ControlEvent event) {
    // Closing the window destroys this row: read what it walks to first.
    const int monster = m_nMonsterID;
    const int map = m_nMapID;
    const int x = m_nX;
    const int y = m_nY;
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIGP03Btn01(sender, event);
    // Runs after the close and uses the local copies alone. The argument order is x, y, map,
    // monster, unlike initData above, which takes monster and map first; all four are ints, so the
    // compiler would not notice a swap.
    CustomLabelLinkManage::getInstance()->linkHandler(x, y, map, monster);
}
