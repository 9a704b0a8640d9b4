/*
 * Drives the social window: four tabs of players, popups that act on a picked player, and notices
 * shown when somebody adds this player as a friend. Choosing a tab sends a request, and a list
 * event later makes updateTableView reload that tab's table, whose callbacks read SocialData and
 * fill reused rows. A filled row's button is tagged with the role id, so a click can find the
 * entry again, keep its id and name, and open the online or offline popup. Popup buttons are
 * looked up by name in a table of actions.
 */
#include "manager/ui/uimain/social/UISocialLogic.h"

#include <cmath>
#include <cstring>

#include "Packets/Social/CGSocialBDelete.h"
#include "Packets/Social/CGSocialEnemyDel.h"
#include "Packets/Social/CGSocialFriendDelete.h"
#include "Packets/Social/CGSocialFriendsList.h"
#include "Packets/Social/CGSocialRecentContact_DEL.h"
#include "Packets/Social/SocialRecords.h"
#include "Packets/Social/TOS/CGSocialBlack.h"
#include "Packets/Social/TOS/CGSocialEnemy.h"
#include "Packets/Social/TOS/CGSocialRecentContacts.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/custom/ui/CustomTime.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/social/SocialData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/TableViewCellLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/social/PlayerActions.h"
#include "manager/ui/uimain/social/UIInquirePlayer.h"
#include "manager/ui/uimain/social/UIScrollSocial.h"
#include "manager/ui/uimain/social/UISearchPlayer.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialfinefriends.h"

namespace {

constexpr const char* kSourcePath = "Classes/manager/ui/uimain/social/UISocialLogic";
// One list event per tab, in tab order. The numbers must stay consecutive, because onEvent gets
// the tab by subtracting the first one.
constexpr int kListEvents[UISocialLogic::kTabCount] = {177, 178, 179, 180};
constexpr int kLevelText = 2965;
constexpr int kOfflineText = 2932;
constexpr int kOfflineSinceText = 6097;
// The room between the offline line's colon and its time, in font sizes: about a space.
constexpr float kTimeSpace = 0.25f;
constexpr int kDeleteFriendText = 312;
constexpr int kDeleteEnemyText = 313;
// Added to a job number to get its icon id: job 2 uses icon 5130.
constexpr int kJobIconBase = 5128;
const engine::Colour3B kOfflineColour(166, 166, 166);
const engine::Colour3B kPickedColour(0, 255, 0);

// The list type (1 to 4) of a tab (0 to 3).
int typeOfTab(int tab) {
    return tab + 1;
}

// Null when there is no SocialData or it has no list for the type, so callers test the result. The
// lists are keyed by role id.
engine::IntDictionary* listOf(int type) {
    SocialData* social = SocialData::getInstance();
    return social ? social->getSocialDataWithType(type) : nullptr;
}

// Takes the message by value so that a temporary such as CGSocialEnemy{} has an address to pass
// on. That copy lives only until send returns.
template <class Message> void send(Message message) {
    SocketOutputStream::SendPacket(&message);
}

bool guideRunning() {
    return !DataManager::getInstance()->guideOff;
}

std::string levelText(int level) {
    return std::to_string(level) + Language::GetText(kLevelText);
}

void setColour(engine::LabelTTF* label, const engine::Colour3B& colour) {
    if (label)
        label->setColor(colour);
}

// The row node inside a table cell.
engine::Node* rowOfCell(engine::TableViewCell* cell) {
    return cell && cell->getChildrenCount() > 0 ? cell->getChildAt(0) : nullptr;
}

// Null for a null node as well as for a node that is not a social row.
UIScrollSocialRow* rowParts(engine::Node* row) {
    return dynamic_cast<UIScrollSocialRow*>(row);
}

// The labels under a row button's parent.
std::vector<engine::LabelTTF*> labelsBeside(engine::Control* button) {
    // Empty for a null button or one without a parent. Only direct children of the parent are
    // looked at, so labels nested deeper are not found.
    std::vector<engine::LabelTTF*> labels;
    engine::Node* row = button ? button->getParent() : nullptr;
    for (std::size_t i = 0; row && i < row->getChildrenCount(); ++i)
        if (auto* label = dynamic_cast<engine::LabelTTF*>(row->getChildAt(i)))
            labels.push_back(label);
    return labels;
}

UIMainLogic* hudLogic() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

} // namespace

UISocialLogic* UISocialLogic::createSocialLogic() {
    return new UISocialLogic();
}

UISocialLogic::UISocialLogic() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UISocialLogic::onEvent);
    // The six events are registered under this object's address, which is why the destructor can
    // drop them with a single call.
    for (int id : {175, 177, 178, 179, 180, 176})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
}

UISocialLogic::~UISocialLogic() {
    // Events are unhooked first, so that none can reach the logic while the rest of it is being
    // taken down.
    Events::EventInterface::DelCallbackEventByObject(this);
    changeSocialVisible(false);
    // The two windows point back at this logic.
    changeSocialSearchVisible(false);
    changeSocialInquireVisible(false);
    // The friend notices also hold a pointer to this logic, so they go before it does.
    OnReset();
}

// Returns 1 for an event that belongs to this logic, even when its parameters are missing or
// handling it throws, and 3 for an event it does not know.
int UISocialLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_SOCIAL_OPEN:
            changeSocialVisible(true);
            return 1;
        case 177:
        case 178:
        case 179:
        case 180:
            // Event 179 gives 179 - 177 = 2, the blacklist tab.
            updateTableView(info.eventID - kListEvents[0]);
            return 1;
        case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
            if (!info.executeParam) {
                engine::checkLine(kSourcePath, "onEvent", __LINE__);
                return 1;
            }
            // The event reports a change of any item's count and names the item in the first
            // parameter; only the scout item matters here.
            if (info.executeParam->nParam1[0] == kScoutItem)
                showScoutItemCount();
            return 1;
        case Events::CE_UI_SOCIAL_BE_ADD_FRIEND: {
            // The parameters carry the role id in nParam1[0], the level in nParam1[3], the job in
            // nParam1[4] and the name as a string object in pParam[2].
            const Events::EVENTPARAM* param = info.executeParam;
            if (!param) {
                engine::checkLine(kSourcePath, "onEvent", __LINE__);
                return 1;
            }
            createBeAddFriend(param->nParam1[0]);
            UISocialfinefriends* notice = m_notices.empty() ? nullptr : m_notices.back().get();
            if (!notice)
                return 1;
            const int job = param->nParam1[4];
            // When no texture is found for the job, the icon keeps the picture it already has.
            if (engine::Sprite* icon = notice->getIcon())
                if (engine::Texture2D* texture = Utils::getTexture2DByIconID(job + kJobIconBase))
                    icon->setTexture(texture);
            if (auto* name = static_cast<const engine::String*>(param->pParam[2]))
                uiset::text(notice->getName(), name->getString());
            uiset::text(notice->getLevel(), levelText(param->nParam1[3]));
            uiset::text(notice->getJob(), LanguageEx::GetJobName(job));
            notice->setIsClickAndVisible(true, true);
            return 1;
        }
        default:
            return 3;
        }
    } catch (...) {
        MyAssert(kSourcePath, __LINE__, "onEvent", "FALSE", "%s", "");
        return 1;
    }
}

// ---- the window ----

void UISocialLogic::changeSocialVisible(bool visible) {
    if (visible) {
        // The window is built only when none is open. Opening it again while it shows skips this
        // part and just returns it to the friends tab with a new request.
        if (!m_pUISocial) {
            auto* window =
                dynamic_cast<UISocial*>(CCBLoader::GetMe()->GetNode(UISocial::kLayoutPath, nullptr));
            // On a failed load m_pUISocial stays null and nothing is requested, so a later open
            // tries again from the start.
            if (!window) {
                engine::logAt(engine::LogLevel::Warning, "social window layout %s did not load",
                              UISocial::kLayoutPath);
                return;
            }
            m_pUISocial = window;
            // Must follow the assignment above, because init takes the layers, tables and popups
            // from m_pUISocial and returns at once when it is null.
            init();
            window->setUISocialLogic(this);
            if (UIMain_0316* hud = UIMain_0316::getInstance())
                hud->addChild(window);
            window->centerToParentWindow();
            window->setIsClickAndVisible(true, true);
        }
        closeAllUISocialPopupNode();
        showOnlyUISocialLayer(0);
        setSelectedLeftSwitchButton(m_pUISocial->getTab(0));
        // The old friends are dropped before the new request goes out, so entries from an earlier
        // opening do not linger.
        if (engine::IntDictionary* friends = listOf(1))
            friends->removeAllObjects();
        askList(0);
        if (guideRunning())
            UIGuideLogic::getInstance()->setArrowsPositionToAddFriendButton(m_pUISocial->getAddFriendsBtn());
        return;
    }
    if (!m_pUISocial)
        return;
    // These arrays hold plain pointers into the window and do not keep its nodes alive, so they
    // are cleared before the window is let go.
    m_layers.fill(nullptr);
    m_tables.fill(nullptr);
    // Taken by reference, so that setting popup to null clears the array slot itself. The popups
    // leave the UI manager's stack while their nodes still exist.
    for (engine::Node*& popup : m_popups) {
        if (popup)
            UIManager::getInstance()->removeUI(popup, true);
        popup = nullptr;
    }
    // The local reference keeps the window alive until it has left its parent. The member is
    // cleared first, so code that runs during the removal already finds the window closed.
    engine::RefPtr<UISocial> window = m_pUISocial;
    m_pUISocial.reset();
    m_pSelectedTabButton.reset();
    m_pSelectedRowButton.reset();
    window->setIsClickAndVisible(false, true);
    window->removeFromParent();
}

// Collects the window's parts into the arrays indexed by tab or popup and makes this logic the
// source and delegate of the four tables. It leaves the friends tab current, but sends no request;
// the caller does that.
void UISocialLogic::init() {
    UISocial* window = m_pUISocial.get();
    if (!window)
        return;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (CustomControlButton* button = window->getTab(tab))
            Utils::setButtonLabelChangeVertical(button);
        m_layers[tab] = window->getLayer(tab);
        m_tables[tab] = window->getTable(tab);
        if (CustomTableView* table = m_tables[tab]) {
            table->setDataSource(this);
            table->setDelegate(this);
            table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
            // The four tables share this one data source, so the tag is how the table callbacks
            // learn which tab they are serving.
            table->setTag(tab);
        }
    }
    for (int i = 0; i < kPopupCount; ++i)
        m_popups[i] = window->getPopup(i);
    m_nCurrentTab = 0;
    for (int tab = 0; tab < kTabCount; ++tab)
        uiset::shown(m_layers[tab], tab == 0);
    closeAllUISocialPopupNode();
    for (const char* marry : {"SFP1MarryBtn", "SLP1MarryBtn"})
        if (CCSpriteButton* button = window->getPopupButton(marry))
            button->setEnabled(true);
}

CustomTableView* UISocialLogic::getTable(int tab) const {
    return tab >= 0 && tab < kTabCount ? m_tables[tab] : nullptr;
}

// A list event for a tab that is not showing is dropped. Nothing is lost, as setCurrentLayer asks
// for the list again when that tab is chosen.
void UISocialLogic::updateTableView(int tab) {
    if (!m_pUISocial || tab != m_nCurrentTab)
        return;
    // The picked row is forgotten without restoring its colour, since refilled rows are repainted
    // by beginRow. If it were kept, the next pick would recolour a button whose row may by then
    // show another player.
    m_pSelectedRowButton.reset();
    if (CustomTableView* table = getTable(tab))
        table->reloadData();
}

// Choosing a different tab hides the old layer, empties the new tab's list and shows its layer.
// Choosing the current tab again keeps the list as it is; in both cases a fresh request is sent.
void UISocialLogic::setCurrentLayer(int tab) {
    closeAllUISocialPopupNode();
    if (tab != m_nCurrentTab) {
        if (m_nCurrentTab >= 0 && m_nCurrentTab < kTabCount)
            uiset::shown(m_layers[m_nCurrentTab], false);
        // Set before the request goes out, because updateTableView accepts only the list event of
        // the current tab.
        m_nCurrentTab = tab;
        if (engine::IntDictionary* list = listOf(typeOfTab(tab)))
            list->removeAllObjects();
        if (tab >= 0 && tab < kTabCount)
            uiset::shown(m_layers[tab], true);
    }
    askList(tab);
}

void UISocialLogic::initUISocialLayerShowBy(int tab) {
    setCurrentLayer(tab);
}

// Switches the layers without touching the lists or sending a request, unlike setCurrentLayer.
void UISocialLogic::showOnlyUISocialLayer(int tab) {
    m_nCurrentTab = tab;
    for (int i = 0; i < kTabCount; ++i)
        uiset::shown(m_layers[i], i == tab);
}

// Only sends the request. The table is reloaded by updateTableView once the tab's list event
// arrives. A tab outside 0 to 3 sends nothing.
void UISocialLogic::askList(int tab) {
    switch (tab) {
    case 0:
        send(Packets::CGSocialFriendsList{});
        break;
    case 1:
        send(Packets::CGSocialEnemy{});
        break;
    case 2:
        send(Packets::CGSocialBlack{});
        break;
    case 3:
        send(Packets::CGSocialRecentContacts{});
        break;
    default:
        break;
    }
}

// Does nothing once the window is closed. The request is sent before the tab button changes its
// look; the two steps do not depend on each other.
void UISocialLogic::selectTab(int tab, engine::Control* button) {
    if (!m_pUISocial)
        return;
    setCurrentLayer(tab);
    setSelectedLeftSwitchButton(button);
}

// The former button is enabled before the new one is disabled, so passing the same button twice
// still leaves it disabled. Passing null leaves no tab marked as selected.
void UISocialLogic::setSelectedLeftSwitchButton(engine::Control* button) {
    if (m_pSelectedTabButton)
        m_pSelectedTabButton->setEnabled(true);
    m_pSelectedTabButton = button;
    // A disabled tab is the selected look.
    if (button)
        button->setEnabled(false);
}

// ---- the tables ----

engine::Size UISocialLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

// The count comes straight from the list that belongs to the table's tag: tag 1 counts list type
// 2, the enemies. A missing list counts as empty.
unsigned int UISocialLogic::numberOfCellsInTableView(engine::TableView* table) {
    engine::IntDictionary* list = table ? listOf(typeOfTab(table->getTag())) : nullptr;
    return list ? static_cast<unsigned int>(list->count()) : 0;
}

// Reuses a cell that has scrolled out of view when the table has one, and builds a new one from
// the tab's own row layout otherwise. Either way the row is then filled for the given index, so
// whatever a reused cell showed before must be overwritten or hidden by the update functions.
engine::TableViewCell* UISocialLogic::tableCellAtIndex(engine::TableView* table, unsigned int index) {
    if (!table)
        return nullptr;
    const int tab = table->getTag();
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        // Ordered by tab number, since the tab indexes it directly.
        static const TableViewCellID kCells[kTabCount] = {TABLEVIEWCELL_SOCIAL01, TABLEVIEWCELL_SOCIAL02,
                                                          TABLEVIEWCELL_SOCIAL03, TABLEVIEWCELL_SOCIAL04};
        if (tab < 0 || tab >= kTabCount)
            return nullptr;
        engine::Node* row = TableViewCellLoader::GetNode(kCells[tab], nullptr);
        cell = CustomTableViewCell_T<engine::Node*>::create(row);
    }
    // The row node was the one wrapped by the cell when it was created, so it is found again as
    // the cell's first child.
    engine::Node* row = rowOfCell(cell);
    switch (tab) {
    case 0:
        updateFriendList(row, index, 1);
        break;
    case 1:
        updateEnemyList(row, index, 2);
        break;
    case 2:
        updateBlackList(row, index, 3);
        break;
    case 3:
        updateRecentContactsList(row, index, 4);
        break;
    default:
        break;
    }
    return cell;
}

// A touch anywhere on the cell counts as a click on the row's button, so both ways of picking a
// player share one path.
void UISocialLogic::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollSocialRow* row = rowParts(rowOfCell(cell)))
        onClickButtonCallBack_ScrollSocialBtn(row->getButton());
}

// ---- rows ----

SocialBaseData* UISocialLogic::entryAt(int type, unsigned int index) {
    // The list is keyed by role id, not by row number, so the row is reached by stepping from the
    // first entry: index 3 is the fourth entry. An index past the end, possible when the list has
    // shrunk or been emptied since the last reload, gives null.
    engine::IntDictionary* list = listOf(type);
    if (!list || index >= list->count())
        return nullptr;
    auto it = list->entries().begin();
    std::advance(it, index);
    return dynamic_cast<SocialBaseData*>(it->second);
}

// Looks an entry up by role id, where entryAt goes by row position. Null when the player is no
// longer in the list.
SocialBaseData* UISocialLogic::entryOf(int type, int roleId) {
    engine::IntDictionary* list = listOf(type);
    return list ? list->objectForKeyAs<SocialBaseData>(roleId) : nullptr;
}

void UISocialLogic::paintRow(engine::Node* row, const engine::Colour3B& colour) {
    if (UIScrollSocialRow* parts = rowParts(row))
        for (std::size_t i = 0; i < parts->labelCount(); ++i)
            setColour(parts->getLabel(i), colour);
}

// Does the part of filling a row that the four lists share: checks, button tag, colours, name and
// level. It returns null, leaving the row untouched, when the window is closed, the tab is not the
// current one, or the list has no entry at this index.
SocialBaseData* UISocialLogic::beginRow(engine::Node* row, unsigned int index, int type, int tab) {
    UIScrollSocialRow* parts = rowParts(row);
    engine::IntDictionary* list = listOf(type);
    if (!m_pUISocial || tab != m_nCurrentTab || !parts || !list || list->count() == 0)
        return nullptr;
    SocialBaseData* entry = entryAt(type, index);
    if (!entry)
        return nullptr;
    parts->setUISocialLogic(this);
    // The tag carries the role id to the click handler, which reads it back to find the player.
    if (CustomControlButton* button = parts->getButton())
        button->setTag(entry->getId());
    // The layout's own text colour is read once, from the first row to be filled and before
    // anything is painted. Later a reused row may already be grey or green, so its colour could
    // not serve as the default.
    if (!m_bDefaultRowColour && parts->getLabel(0)) {
        m_defaultRowColour = parts->getLabel(0)->getColor();
        m_bDefaultRowColour = true;
    }
    // Removes the grey of an offline player or the green of a picked one that a reused row may
    // still carry.
    paintRow(row, m_defaultRowColour);
    uiset::text(parts->getLabel(0), entry->getViewName());
    uiset::text(parts->getLabel(1), levelText(entry->getLevel()));
    return entry;
}

namespace {
// The whole seconds of an entry's offline time.
int offlineSeconds(const SocialBaseData& entry) {
    // Dividing by 1000 and dropping the fraction turns 90500 into 90. A value below 1000 becomes
    // 0, for which setOfflineTime adds no time.
    return static_cast<int>(std::trunc(entry.m_dOfflineTime / 1000));
}

// Realm id 0 is not looked up. The result is then empty, as it is when there is no database
// manager.
std::string realmName(int realmId) {
    std::string name;
    if (realmId != 0)
        if (DBManager* db = DBManager::getInstance())
            db->queryFixRealmName(realmId, name);
    return name;
}

// What a list's row shows beyond the name (label 0) and the level (label 1),
// by label position. The time line of an offline player takes the realm's
// place, or the sect's where the list has no realm.
struct RowColumns {
    int sectLabel;
    // -1: the list shows no realm.
    int realmLabel;
    // The intimacy, the hatred or the party text.
    int valueLabel;
    std::string (*value)(SocialBaseData& entry);
    bool heart;
    // Comes to label 2 for each of the four lists: friends and enemies have their realm there,
    // while the other two have realmLabel -1 and fall back to sectLabel, which is 2.
    int timeLabel() const { return realmLabel >= 0 ? realmLabel : sectLabel; }
};

// An entry that is not a FriendsData shows 0 rather than failing.
std::string intimacyOf(SocialBaseData& entry) {
    auto* data = dynamic_cast<FriendsData*>(&entry);
    return std::to_string(data ? data->getFavor() : 0);
}
std::string hatredOf(SocialBaseData& entry) {
    auto* data = dynamic_cast<EnemyData*>(&entry);
    return std::to_string(data ? data->getHate() : 0);
}
std::string partyOf(SocialBaseData& entry) {
    return entry.getParty();
}

// Friends, enemies, blacklist, recent contacts.
const RowColumns kRowColumns[UISocialLogic::kTabCount] = {
    {3, 2, 4, intimacyOf, true},
    {3, 2, 4, hatredOf, false},
    {2, -1, 3, partyOf, false},
    {2, -1, 3, partyOf, true},
};
} // namespace

// Fills one row for any of the four lists, with kRowColumns telling which label shows what. The
// online texts are written first, and an offline player's row is then changed on top of them.
void UISocialLogic::fillRow(engine::Node* row, unsigned int index, int type, int tab) {
    SocialBaseData* entry = beginRow(row, index, type, tab);
    UIScrollSocialRow* parts = rowParts(row);
    if (!entry || !parts)
        return;
    const RowColumns& columns = kRowColumns[tab];
    uiset::text(parts->getLabel(columns.sectLabel), "");
    uiset::text(parts->getLabel(columns.valueLabel), "");
    uiset::text(parts->getLabel(columns.sectLabel), Utils::getFactionName(entry->getPopSinger()));
    if (columns.realmLabel >= 0)
        uiset::text(parts->getLabel(columns.realmLabel), realmName(entry->getRealmId()));
    uiset::text(parts->getLabel(columns.valueLabel), columns.value(*entry));
    // For a list without a heart, the row's heart node is left alone.
    if (columns.heart)
        uiset::shown(parts->getHeart(), entry->getIsMarriage() != 0);
    const bool online = entry->getIsOnLine() != 0;
    uiset::shown(parts->getLabel(columns.valueLabel), online);
    // On the friends and enemies tabs the sect is label 3 and the time line label 2, so an offline
    // player's sect is hidden. On the other two tabs both are label 2, which must stay visible to
    // show the time.
    if (columns.sectLabel != columns.timeLabel())
        uiset::shown(parts->getLabel(columns.sectLabel), online);
    engine::LabelTTF* timeLabel = parts->getLabel(columns.timeLabel());
    if (online) {
        // Zero seconds only removes a time node left in a reused row by an offline player; the
        // label keeps the realm or sect just written.
        setOfflineTime(0, timeLabel, row);
        return;
    }
    // Has to come after beginRow, whose repainting would wipe out the grey.
    setColour(parts->getLabel(0), kOfflineColour);
    setColour(parts->getLabel(1), kOfflineColour);
    // The offline text takes the place of the level written by beginRow.
    uiset::text(parts->getLabel(1), Language::GetText(kOfflineText));
    setOfflineTime(offlineSeconds(*entry), timeLabel, row);
}

void UISocialLogic::updateFriendList(engine::Node* row, unsigned int index, int type) {
    fillRow(row, index, type, 0);
}

void UISocialLogic::updateEnemyList(engine::Node* row, unsigned int index, int type) {
    fillRow(row, index, type, 1);
}

void UISocialLogic::updateBlackList(engine::Node* row, unsigned int index, int type) {
    fillRow(row, index, type, 2);
}

void UISocialLogic::updateRecentContactsList(engine::Node* row, unsigned int index, int type) {
    fillRow(row, index, type, 3);
}

// Turns the given label into the offline line and adds a CustomTime node beside it. With 0 seconds
// or no label it only clears the old time node.
void UISocialLogic::setOfflineTime(int seconds, engine::LabelTTF* label, engine::Node* row) {
    if (!row)
        return;
    // The node is added to the row, not to the label, so it survives when the cell is reused.
    // Without this removal, times would pile up on top of each other.
    if (engine::Node* old = row->getChildByTag(kOfflineTimeTag))
        old->removeFromParent();
    if (seconds == 0 || !label)
        return;
    label->setColor(kOfflineColour);
    label->setString(Language::GetText(kOfflineText) + Language::GetText(kOfflineSinceText) + ":");
    CustomTime* time =
        CustomTime::create(seconds, label->getFontName(), label->getFontSize(), static_cast<TimeUIType>(0));
    if (!time)
        return;
    time->setColor(kOfflineColour);
    time->setTag(kOfflineTimeTag);
    // The time reads on a space after the label's colon, whatever the label's anchor.
    const engine::Point anchor = label->getAnchorPoint();
    // The label's right edge is its position plus the part of its width to the right of the
    // anchor. For x 100, anchor 0.5, width 80 and font size 20 the time starts at 100 + 40 + 5 =
    // 145. The width is read after setString, so it includes the colon.
    const engine::Point at = label->getPosition();
    time->setAnchorPoint(engine::Point(0, anchor.y));
    time->setPosition(engine::Point(
        at.x + (1 - anchor.x) * label->getContentSize().width + kTimeSpace * label->getFontSize(), at.y));
    row->addChild(time);
}

// ---- picking and the popups ----

void UISocialLogic::setSelectedPlayerButton(engine::Control* button) {
    // The old row gets its colour back before the new row's colour is saved. In the other order,
    // picking the same row twice would save green as its normal colour, and the row would stay
    // green.
    for (engine::LabelTTF* label : labelsBeside(m_pSelectedRowButton.get()))
        label->setColor(m_savedColour);
    m_pSelectedRowButton = button;
    for (engine::LabelTTF* label : labelsBeside(button)) {
        m_savedColour = label->getColor();
        label->setColor(kPickedColour);
    }
}

// Marks the row, remembers the player's id and name for the popup buttons, and opens the popup
// that fits the tab and the online state. Also called by tableCellTouched with the row's button.
void UISocialLogic::onClickButtonCallBack_ScrollSocialBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Control*>(sender);
    if (!button || !m_pUISocial)
        return;
    setSelectedPlayerButton(button);
    m_nSelectedRoleId = button->getTag();
    // The player may have left the list since the row was drawn; the row is then marked, but no
    // popup opens.
    SocialBaseData* entry = entryOf(typeOfTab(m_nCurrentTab), m_nSelectedRoleId);
    if (!entry)
        return;
    m_strSelectedName = entry->getViewName();
    // Each tab has two neighbouring popups, online first and offline second. An offline player on
    // the enemies tab gives 2 * 1 + 1 = 3.
    const int index = 2 * m_nCurrentTab + (entry->getIsOnLine() != 0 ? 0 : 1);
    showOnlyUISocialPopupNode(index, engine::Point());
}

// Closing the others first means at most one of these popups shows at a time. An index out of
// range, or a popup the window does not have, ends with none showing.
void UISocialLogic::showOnlyUISocialPopupNode(int index, const engine::Point&) {
    closeAllUISocialPopupNode();
    m_nCurrentPopup = index;
    if (index < 0 || index >= kPopupCount || !m_popups[index])
        return;
    m_popups[index]->setVisible(true);
    UIManager::getInstance()->addUI(m_popups[index]->getParent(), m_popups[index]);
}

void UISocialLogic::closeAllUISocialPopupNode() {
    // A popup is stacked while it shows; hidden, it leaves the stack.
    for (engine::Node* popup : m_popups) {
        uiset::shown(popup, false);
        if (popup)
            UIManager::getInstance()->removeUI(popup, false);
    }
}

namespace {

// What a per-player popup button does with the selected player.
struct PopupAction {
    // Compared with the name of the clicked button, so it must match the layout exactly. A row
    // whose act is null only closes things.
    const char* button;
    void (*act)(UISocialLogic& logic, int roleId, const std::string& name);
    // Popups close before the action runs, the window after it.
    bool closesPopups;
    bool closesWindow;
};

// The chat panel is shown before the whisper is started. Without a HUD the whisper is still
// started.
void chat(UISocialLogic&, int roleId, const std::string& name) {
    if (UIMainLogic* hud = hudLogic())
        hud->showUIChat();
    playeractions::whisper(roleId, name);
}
void view(UISocialLogic&, int roleId, const std::string&) {
    playeractions::viewPlayer(roleId);
}
void trade(UISocialLogic&, int roleId, const std::string&) {
    playeractions::askToTrade(roleId);
}
void team(UISocialLogic&, int roleId, const std::string&) {
    playeractions::inviteToTeam(roleId);
}
void guild(UISocialLogic&, int roleId, const std::string&) {
    playeractions::inviteToGuild(roleId);
}
// Does nothing when no game scene is running.
void sitNearby(UISocialLogic&, int roleId, const std::string&) {
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->doubleSit(roleId);
}
void meditate(UISocialLogic&, int roleId, const std::string&) {
    playeractions::askToMeditate(roleId);
}
void blacklist(UISocialLogic&, int roleId, const std::string&) {
    playeractions::blacklist(roleId);
}
void befriend(UISocialLogic&, int roleId, const std::string&) {
    playeractions::befriend(roleId);
}
void flowers(UISocialLogic&, int roleId, const std::string&) {
    playeractions::giveFlowers(roleId);
}
void propose(UISocialLogic&, int roleId, const std::string&) {
    playeractions::propose(roleId);
}
// A confirm box whose object is the role id selected when it opened.
void confirmDelete(UISocialLogic& logic, int text, void (UISocialLogic::*confirm)(engine::Ref*), int roleId,
                   const std::string& name) {
    // The role id travels with the box instead of being read from the selection on confirmation,
    // so picking another player while the box is open does not change who is deleted.
    UITips2::createAndShowInGameScene(Language::GetText(text, "%s%s", std::string(), name), &logic,
                                      tipsSelector(confirm), engine::Integer::create(roleId));
}
void deleteFriend(UISocialLogic& logic, int roleId, const std::string& name) {
    confirmDelete(logic, kDeleteFriendText, &UISocialLogic::onConfirmDeleteFriend, roleId, name);
}
void deleteEnemy(UISocialLogic& logic, int roleId, const std::string& name) {
    confirmDelete(logic, kDeleteEnemyText, &UISocialLogic::onConfirmDeleteEnemy, roleId, name);
}
// Sent at once, without the confirm box that deleting a friend or an enemy goes through.
void unblacklist(UISocialLogic&, int roleId, const std::string&) {
    Packets::CGSocialBDelete message;
    message.m_nRoleID = roleId;
    send(message);
}
void forgetContact(UISocialLogic&, int roleId, const std::string&) {
    Packets::CGSocialRecentContact_DEL message;
    message.m_nRoleID = roleId;
    send(message);
}
// The inquire window is opened through the logic, so the id and name passed in are not needed
// here.
void scout(UISocialLogic& logic, int, const std::string&) {
    logic.changeSocialInquireVisible(true);
}

// The popups close before the deletion boxes open, so those close first.
constexpr PopupAction kPopupActions[] = {
    {"SFP1ChatBtn", chat, true, false},
    {"SEP1ChatBtn", chat, true, false},
    {"SLP1ChatBtn", chat, true, false},
    {"SFP1CheckBtn", view, true, true},
    {"SEP1CheckBtn", view, true, true},
    {"SBP1CheckBtn", view, true, true},
    {"SLP1CheckBtn", view, true, true},
    {"SFP1TradeBtn", trade, false, false},
    {"SLP1TradeBtn", trade, false, false},
    {"SFP1TeamBtn", team, false, false},
    {"SLP1TeamBtn", team, false, false},
    {"SFP1FactionBtn", guild, false, false},
    {"SLP1FactionBtn", guild, false, false},
    {"SFP1TrainingBtn", sitNearby, false, false},
    {"SLP1TrainingBtn", meditate, true, false},
    {"SFP1DefriendBtn", blacklist, true, false},
    {"SLP1DefriendBtn", blacklist, true, false},
    {"SLP1FriendBtn", befriend, false, false},
    {"SFP1FlowerBtn", flowers, true, true},
    {"SLP1FlowerBtn", flowers, true, true},
    {"SFP1MarryBtn", propose, true, true},
    {"SLP1MarryBtn", propose, true, true},
    {"SFP1DeleteBtn", deleteFriend, true, false},
    {"SFP2DeleteBtn", deleteFriend, true, false},
    {"SEP1DeleteBtn", deleteEnemy, true, false},
    {"SEP2DeleteBtn", deleteEnemy, true, false},
    {"SBP1DeleteBtn", unblacklist, true, false},
    {"SBP2DeleteBtn", unblacklist, true, false},
    {"SLP1DeleteBtn", forgetContact, true, false},
    {"SLP2DeleteBtn", forgetContact, true, false},
    {"SEP1InquireBtn", scout, false, false},
    {"SFP1CloseBtn", nullptr, true, false},
    {"SFP2CloseBtn", nullptr, true, false},
    {"SEP1CloseBtn", nullptr, true, false},
    {"SEP2CloseBtn", nullptr, true, false},
    {"SBP1CloseBtn", nullptr, true, false},
    {"SBP2CloseBtn", nullptr, true, false},
    {"SLP1CloseBtn", nullptr, true, false},
    {"SLP2CloseBtn", nullptr, true, false},
};

} // namespace

// Runs the first table row whose button name matches, in the order: close popups, act, close
// window. A null or unlisted name does nothing. An exception from the action is reported and goes
// no further, and the window is then left open.
void UISocialLogic::onPopupButton(const char* name, engine::Ref*) {
    try {
        for (const PopupAction& row : kPopupActions) {
            if (!name || std::strcmp(row.button, name) != 0)
                continue;
            engine::log("onClickButtonCallBack_%s", name);
            // The window may go while the action runs.
            engine::RefPtr<UISocialLogic> self(this);
            if (row.closesPopups)
                closeAllUISocialPopupNode();
            // The name is passed as a reference to the member, not as a copy; it stays valid
            // during the action because self keeps this logic alive.
            if (row.act)
                row.act(*this, m_nSelectedRoleId, m_strSelectedName);
            // Closed last, so that the action still runs with the window in place.
            if (row.closesWindow)
                closeUI();
            return;
        }
    } catch (...) {
        MyAssert(kSourcePath, __LINE__, "onPopupButton", "FALSE", "%s", "");
    }
}

// Called by the confirm box with the role id it was given. Any other object sends nothing. The row
// is not removed here; only the request is sent.
void UISocialLogic::onConfirmDeleteFriend(engine::Ref* roleId) {
    if (auto* id = dynamic_cast<engine::Integer*>(roleId)) {
        Packets::CGSocialFriendDelete message;
        message.m_nRoleID = id->getValue();
        send(message);
    }
}

// Works like onConfirmDeleteFriend, but sends the enemy list's own message.
void UISocialLogic::onConfirmDeleteEnemy(engine::Ref* roleId) {
    if (auto* id = dynamic_cast<engine::Integer*>(roleId)) {
        Packets::CGSocialEnemyDel message;
        message.m_nRoleID = id->getValue();
        send(message);
    }
}

// ---- the window's own buttons ----

void UISocialLogic::onClickButtonCallBack_SocialCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialCloseBtn");
    closeUI();
}

// The four tab handlers differ only in the tab number. The sender becomes the disabled, selected
// tab button; if it is not a control, no tab is marked.
void UISocialLogic::onClickButtonCallBack_SocialBtn11(engine::Ref* sender, engine::ControlEvent) {
    selectTab(0, dynamic_cast<engine::Control*>(sender));
}
void UISocialLogic::onClickButtonCallBack_SocialBtn12(engine::Ref* sender, engine::ControlEvent) {
    selectTab(1, dynamic_cast<engine::Control*>(sender));
}
void UISocialLogic::onClickButtonCallBack_SocialBtn13(engine::Ref* sender, engine::ControlEvent) {
    selectTab(2, dynamic_cast<engine::Control*>(sender));
}
void UISocialLogic::onClickButtonCallBack_SocialBtn14(engine::Ref* sender, engine::ControlEvent) {
    selectTab(3, dynamic_cast<engine::Control*>(sender));
}

// ---- notices ----

void UISocialLogic::createBeAddFriend(int roleId) {
    // Each call makes a separate notice, so several can be open at once. When the layout does not
    // load, neither list below is changed.
    auto* notice = dynamic_cast<UISocialfinefriends*>(
        CCBLoader::GetMe()->GetNode(UISocialfinefriends::kLayoutPath, this));
    if (!notice) {
        engine::logAt(engine::LogLevel::Warning, "friend notice layout %s did not load",
                      UISocialfinefriends::kLayoutPath);
        return;
    }
    // m_noticeIds and m_notices run in parallel: the same index means the same notice, so
    // additions and removals must be made to both.
    m_noticeIds.push_back(roleId);
    notice->setUISocialLogic(this);
    notice->setRoleId(roleId);
    if (UIMain_0316* hud = UIMain_0316::getInstance())
        hud->addChild(notice);
    notice->centerToParentWindow();
    m_notices.push_back(notice);
}

// Without an argument the newest notice is closed, and with none open nothing happens.
void UISocialLogic::releaseBeAddFriend() {
    if (!m_notices.empty())
        releaseBeAddFriend(m_notices.back().get());
}

// Finds the notice by its pointer. One that is no longer listed is ignored, so releasing a notice
// twice does no harm.
void UISocialLogic::releaseBeAddFriend(UISocialfinefriends* notice) {
    for (std::size_t i = 0; i < m_notices.size(); ++i) {
        if (m_notices[i].get() != notice)
            continue;
        // Erasing drops the list's reference, so this one keeps the notice alive until it has been
        // hidden and taken from its parent.
        engine::RefPtr<UISocialfinefriends> held = m_notices[i];
        m_notices.erase(m_notices.begin() + static_cast<std::ptrdiff_t>(i));
        // The same index is erased from the id list, which keeps the two in step.
        m_noticeIds.erase(m_noticeIds.begin() + static_cast<std::ptrdiff_t>(i));
        held->setIsClickAndVisible(false, true);
        held->removeFromParent();
        return;
    }
}

// Viewing the player leaves the notice open, so the request can still be answered afterwards.
void UISocialLogic::onClickButtonCallBack_SocialFineFriendsLookUpBtn(UISocialfinefriends* notice) {
    if (notice)
        playeractions::viewPlayer(notice->getRoleId());
}

void UISocialLogic::onClickButtonCallBack_SocialFineFriendsAddAllBtn(UISocialfinefriends* notice) {
    if (!notice)
        return;
    // The role id is read from the notice, so this must come before the release, after which the
    // notice may be gone.
    playeractions::befriend(notice->getRoleId());
    releaseBeAddFriend(notice);
}

void UISocialLogic::onClickButtonCallBack_SocialFineFriendsCloseBtn(UISocialfinefriends* notice) {
    if (!notice)
        return;
    releaseBeAddFriend(notice);
}

void UISocialLogic::OnReset() {
    // Empties the list from the back. A notice leaves its parent while the list still holds it,
    // and only then is that reference dropped. The ids can be cleared in one go, as no notice is
    // left to match them.
    while (!m_notices.empty()) {
        m_notices.back()->removeFromParent();
        m_notices.pop_back();
    }
    m_noticeIds.clear();
}
