/*
 * Shows the guild war draws in two windows: a scrolling table of groups with up to four guilds a
 * row, and a knockout bracket that ends in one champion. Both logics pass their events to
 * drawEvent, which unpacks the start time, the kind and two group lists, and then calls their
 * showUI. The table logic keeps a copy of its list, because the table asks for cells long after
 * the event. The bracket logic writes its slots at once and stores nothing. In both, a nonzero
 * state beside a guild's name marks it as a winner.
 */
#include "manager/ui/uimain/faction/UIFactionWarGroup.h"

#include <cmath>

#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "manager/ui/TableViewCellLoader.h"

UI_LAYOUT_CREATE(UIScrollFactionWarGroup03)
UI_LAYOUT_CREATE(UIFactionWarGroup)
UI_LAYOUT_CREATE(UIScrollFactionWarGroup01Item)
UI_LAYOUT_CREATE(UIFactionWarGroup01)

namespace {

constexpr const char* kGroupSource = "Classes/manager/ui/uimain/faction/UIFactionWarGroupLogic";
constexpr const char* kBracketSource = "Classes/manager/ui/uimain/faction/UIFactionWarGroup01Logic";
constexpr float kCellWidth = 640;
constexpr float kCellHeight = 42;
// The same text id as UIFactionWarLogic::kNoneText, shown here while there is no champion.
constexpr int kChampionNoneText = 100114;

// The X positions of 1 to 4 visible names and of 1 to 3 visible versus marks.
const std::vector<std::vector<float>> kNamePositions = {
    {232}, {237, 407}, {147, 317, 487}, {62, 232, 402, 572}};
// Row n - 1 holds n positions, in both tables. A row of guilds has one mark fewer than names:
// three names stand at 147, 317 and 487, and their two marks at 237 and 407 fall in between.
const std::vector<std::vector<float>> kVSFlagPositions = {{327}, {237, 407}, {152, 322, 492}};

// Labels the layout did not bind are skipped. placeVisible uses the same test, so the two agree on
// which labels count.
template <class Labels> int visibleCount(const Labels& labels) {
    int count = 0;
    for (const auto& label : labels)
        if (label && label->isVisible())
            ++count;
    return count;
}

// The visible labels, in order, at the X positions of their count; other
// counts leave them where they are.
template <class Labels>
void placeVisible(const Labels& labels, const std::vector<std::vector<float>>& table) {
    const int count = visibleCount(labels);
    // Zero has to be refused here, since count - 1 indexes the table below.
    if (count < 1 || count > static_cast<int>(table.size()))
        return;
    // Counts visible labels, not slots, so gaps close up. If slots 0 and 2 are the visible ones,
    // count is 2 and they move to 237 and 407. The index stays inside the row, which has exactly
    // count entries.
    std::size_t next = 0;
    for (const auto& label : labels)
        if (label && label->isVisible())
            label->setPositionX(table[count - 1][next++]);
}

void setColourOnChange(engine::NodeRGBA* node, const engine::Colour3B& colour) {
    if (node && !(node->getColor() == colour))
        node->setColor(colour);
}

// The guilds a group really holds, its names and states taken together.
std::size_t guildCount(const FactionWarGroup& group) {
    // Widened to a signed type so that a count of zero or less is caught before the cast to
    // size_t. The result never exceeds either vector: a count of 4 with 3 names and 4 states gives
    // 3, so callers may index both vectors below it.
    const long long count = group.m_nCount;
    const std::size_t held = std::min(group.m_vecFactionName.size(), group.m_vecState.size());
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), held);
}

// Group r of a list, null past the groups it holds.
const FactionWarGroup* groupAt(const FactionWarGroupList& list, int index) {
    // The pointer leads into the list itself, so it is good only while that list lives and is not
    // changed.
    return index >= 0 && static_cast<std::size_t>(index) < faction_ui::heldCount(list)
               ? &list.m_vecList[index]
               : nullptr;
}

// The open event of a draw window (its start time cut to seconds, its kind
// and its lists to `show`) and its close event; false for any other id and
// for an open event without a payload.
template <class Logic, class Show>
bool drawEvent(Logic& logic, int id, const Events::EVENTPARAM* param, Show&& show) {
    // Close is tested first because it needs no payload.
    if (id == Logic::kCloseEvent) {
        logic.hideUI();
        return true;
    }
    if (id != Logic::kOpenEvent || !param)
        return false;
    // Payload layout for both windows: slot 0 points to a double with the start time, nParam1[1]
    // is the kind, and slots 2 and 3 are group lists. A null time is taken as 0. Null lists are
    // passed on, and showUI has to deal with them.
    const auto* time = static_cast<const double*>(param->pParam[0]);
    show(faction_ui::wholeSeconds(time ? *time : 0), param->nParam1[1],
         static_cast<const FactionWarGroupList*>(param->pParam[2]),
         static_cast<const FactionWarGroupList*>(param->pParam[3]));
    return true;
}

} // namespace

namespace faction_ui {

// Both windows print their start time through this function, so the two always have the same form.
std::string warBeginTimeText(int64_t seconds) {
    return Utils::getCurrentTimeText(seconds, "%04d/%02d/%02d %02d:%02d:%02d");
}

int64_t wholeSeconds(double seconds) {
    // Beyond about 2^62 the double is no time the server sends.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 4.6e18)
        return 0;
    // Cuts towards zero: 1700000000.9 gives 1700000000 and -1.5 gives -1. The test above must come
    // first, because converting a NaN, an infinity or a value outside the int64_t range is
    // undefined.
    return static_cast<int64_t>(std::trunc(seconds));
}

} // namespace faction_ui

// ---- the group row ----

const UILayoutMembers<UIScrollFactionWarGroupDelegate>& UIScrollFactionWarGroupDelegate::layoutMembers() {
    using W = UIScrollFactionWarGroupDelegate;
    // Marks fill slots 0 to 2, while setFactionVSFlag numbers them from 1.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_vecName, 0>("ScrollFactionWarGroup03Text1"),
        uiElement<&W::m_vecName, 1>("ScrollFactionWarGroup03Text2"),
        uiElement<&W::m_vecName, 2>("ScrollFactionWarGroup03Text3"),
        uiElement<&W::m_vecName, 3>("ScrollFactionWarGroup03Text4"),
        uiElement<&W::m_vecVSFlag, 0>("ScrollFactionWarGroup03VSFlag1"),
        uiElement<&W::m_vecVSFlag, 1>("ScrollFactionWarGroup03VSFlag2"),
        uiElement<&W::m_vecVSFlag, 2>("ScrollFactionWarGroup03VSFlag3"),
        uiMember<&W::m_pWinFlag>("ScrollFactionWarGroup03WinFlag"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionWarGroupDelegate>& UIScrollFactionWarGroupDelegate::layoutButtons() {
    // The row has no buttons to bind, so this table stays empty.
    static const UILayoutButtons<UIScrollFactionWarGroupDelegate> rows;
    return rows;
}

void UIScrollFactionWarGroupDelegate::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Read as soon as the layout is loaded, before setFactionName can put the win colour on the
    // label. The colour of name 0 then serves all four names, so the others return to it too.
    if (m_vecName[0])
        m_normalColor = m_vecName[0]->getColor();
}

engine::LabelTTF* UIScrollFactionWarGroupDelegate::getName(int slot) const {
    return slot >= 0 && slot < kFactionNum ? m_vecName[slot].get() : nullptr;
}

engine::LabelTTF* UIScrollFactionWarGroupDelegate::getVSFlag(int index) const {
    return index >= 0 && index < kVSFlagNum ? m_vecVSFlag[index].get() : nullptr;
}

// Reflects the last setFactionName calls, and is therefore meaningful only after a row has been
// filled completely.
int UIScrollFactionWarGroupDelegate::getFactionNameVisibleNum() const {
    return visibleCount(m_vecName);
}

int UIScrollFactionWarGroupDelegate::getFactionVSFlagVisibleNum() const {
    return visibleCount(m_vecVSFlag);
}

void UIScrollFactionWarGroupDelegate::setFactionName(int slot, bool visible, const std::string& name,
                                                     bool win) {
    engine::LabelTTF* label = getName(slot);
    if (!label)
        return;
    // Text and colour are set even when the label is hidden. Table rows are reused, and this wipes
    // the name and win colour left by the group shown before.
    label->setVisible(visible);
    label->setString(name);
    setColourOnChange(label, win ? faction_ui::kWarWinColor : m_normalColor);
}

void UIScrollFactionWarGroupDelegate::setFactionVSFlag(int mark, bool visible) {
    // Marks are numbered by the name they precede, starting at 1. Mark 0 becomes index -1, for
    // which getVSFlag returns null, so the call does nothing; the loop in tableCellAtIndex relies
    // on that.
    if (engine::LabelTTF* label = getVSFlag(mark - 1))
        label->setVisible(visible);
}

// Call it after the visibility of all names and marks is set, as it works from the visible counts
// alone. The win flag appears when exactly one name is left, meaning a group with a single guild;
// that name then stands at 232 with no mark.
void UIScrollFactionWarGroupDelegate::updatePositionAndFlag() {
    placeVisible(m_vecName, kNamePositions);
    placeVisible(m_vecVSFlag, kVSFlagPositions);
    faction_ui::showNode(m_pWinFlag.get(), getFactionNameVisibleNum() == 1);
}

// ---- the group list ----

UIFactionWarGroup::~UIFactionWarGroup() {
    // The table must not ask a window that is going.
    if (m_pFactionWarGroupList) {
        m_pFactionWarGroupList->setDataSource(nullptr);
        m_pFactionWarGroupList->setDelegate(nullptr);
    }
    leaveLogic();
}

void UIFactionWarGroup::setUILogic(UIBaseLogic* logic) {
    FactionRegistryWindow::setUILogic(logic);
    // The view is the table's data source and delegate, but the cell methods live in the logic, so
    // table calls have to be forwarded. The base call comes first so that getLogic() is asked
    // after the new logic has been handed over.
    forwardTableTo(getLogic());
}

const UILayoutMembers<UIFactionWarGroup>& UIFactionWarGroup::layoutMembers() {
    using W = UIFactionWarGroup;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTitle1>("FactionWarGroupTitle1"),
        uiMember<&W::m_pTitle2>("FactionWarGroupTitle2"),
        uiMember<&W::m_pFactionWarGroupCloseBtn>("FactionWarGroupCloseBtn"),
        uiMember<&W::m_pFactionWarGroupList>("FactionWarGroupList"),
        uiMember<&W::m_pFactionWarGroupBeginTime>("FactionWarGroupBeginTime"),
    };
    return rows;
}

const UILayoutButtons<UIFactionWarGroup>& UIFactionWarGroup::layoutButtons() {
    static const UILayoutButtons<UIFactionWarGroup> rows = {
        UI_BUTTON(UIFactionWarGroup, FactionWarGroupCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionWarGroup, FactionWarGroupCloseBtn)

void UIFactionWarGroup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pFactionWarGroupList)
        return;
    m_pFactionWarGroupList->setDataSource(this);
    m_pFactionWarGroupList->setDelegate(this);
    // Puts cell 0 at the top, so groups read downwards in list order.
    m_pFactionWarGroupList->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
}

// Kind 16 shows the first title and kind 4 the second; any other value hides both.
void UIFactionWarGroup::setGroupType(int kind) {
    faction_ui::showNode(m_pTitle1.get(), kind == 16);
    faction_ui::showNode(m_pTitle2.get(), kind == 4);
}

void UIFactionWarGroup::setBeginTime(int64_t seconds) {
    if (m_pFactionWarGroupBeginTime)
        m_pFactionWarGroupBeginTime->setString(faction_ui::warBeginTimeText(seconds));
}

// The logic must already hold its new list when this is called, since the reload asks it for the
// number of cells and their content.
void UIFactionWarGroup::updateView(bool fullReload) {
    if (!m_pFactionWarGroupList)
        return;
    m_pFactionWarGroupList->clearAllCell();
    m_pFactionWarGroupList->updateViewContent(fullReload);
}

UIFactionWarGroupLogic* UIFactionWarGroupLogic::create() {
    return make<UIFactionWarGroupLogic>();
}

int UIFactionWarGroupLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionWarGroupLogic::onEvent);
    return 1;
}

int UIFactionWarGroupLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kGroupSource, info, [&](int id, const Events::EVENTPARAM* param) {
        // The second list of the payload is ignored; this window needs just the first.
        return drawEvent(*this, id, param,
                         [&](int64_t time, int kind, const FactionWarGroupList* list,
                             const FactionWarGroupList*) { showUI(time, kind, list); });
    });
}

// The toggle comes before the list is looked at, so an open event for a window already up closes
// it instead of refreshing it, unlike the guild upgrade window. A null list is reported and leaves
// the content as it was.
void UIFactionWarGroupLogic::showUI(int64_t beginTime, int kind, const FactionWarGroupList* list) {
    if (!toggle(kGroupSource))
        return;
    if (!list) {
        engine::checkLine(kGroupSource, "showUI", __LINE__);
        return;
    }
    setContent(beginTime, kind, list);
}

void UIFactionWarGroupLogic::setContent(int64_t beginTime, int kind, const FactionWarGroupList* list) {
    if (!list)
        return;
    // The kind doubles as the greatest number of groups expected: 5 groups with kind 4 are
    // reported. The list is still taken over and shown.
    if (static_cast<int>(list->m_nCount) > kind)
        engine::checkLine(kGroupSource, "setContent", __LINE__);
    // Kind and list are stored before the view is used, because updateView makes the table read
    // m_list.
    m_nGroupType = kind;
    // A copy: the message goes once its handler returns.
    m_list = *list;
    if (!m_pView)
        return;
    m_pView->setGroupType(kind);
    m_pView->setBeginTime(beginTime);
    m_pView->updateView(true);
}

void UIFactionWarGroupLogic::hideUI() {
    // Drops the stored draw before the base class hides the window. drawEvent works on the
    // concrete logic type, so a close event comes through this version and not straight to the
    // base one.
    resetAttr();
    FactionWindowLogic::hideUI();
}

void UIFactionWarGroupLogic::resetAttr() {
    m_nGroupType = 0;
    m_list.CleanUp();
}

const FactionWarGroup* UIFactionWarGroupLogic::getFactionWarGroupByCellIdx(unsigned int index) const {
    // An index too large for int turns negative in the cast and is refused by groupAt. The pointer
    // returned leads into m_list, so do not keep it across setContent or resetAttr.
    return groupAt(m_list, static_cast<int>(index));
}

engine::Size UIFactionWarGroupLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned int UIFactionWarGroupLogic::numberOfCellsInTableView(engine::TableView*) {
    // Uses the same limit as groupAt, so an index below this number always finds its group.
    return static_cast<unsigned int>(faction_ui::heldCount(m_list));
}

engine::TableViewCell* UIFactionWarGroupLogic::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kGroupSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        // A dequeued cell still carries the texts, colours and marks of the group it showed
        // before. That is why the loop below writes all slots, including those without a guild.
        engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
        if (!cell) {
            auto* row = dynamic_cast<UIScrollFactionWarGroupDelegate*>(
                TableViewCellLoader::GetNode(TABLEVIEWCELL_FACTIONWARGROUP, this));
            cell = UIScrollFactionWarGroupTableViewCell::create(row);
        }
        // The content is fetched through the holder in both cases, so new and reused cells take
        // the same path from here.
        auto* holder = dynamic_cast<UIScrollFactionWarGroupTableViewCell*>(cell);
        UIScrollFactionWarGroupDelegate* row = holder ? holder->getContent() : nullptr;
        const FactionWarGroup* group = getFactionWarGroupByCellIdx(idx);
        // Without a row or a group there is nothing to fill, and the cell goes back to the table
        // unchanged.
        if (!row || !group)
            return cell;
        // Limits names and states together, so both vectors can be indexed with b wherever present
        // is true.
        const std::size_t count = guildCount(*group);
        for (int b = 0; b < row->getFactionNum(); ++b) {
            const bool present = static_cast<std::size_t>(b) < count;
            if (present)
                row->setFactionName(b, true, group->m_vecFactionName[b], group->m_vecState[b] != 0);
            else
                row->setFactionName(b, false, std::string(), false);
            // Mark b stands before name b, so it is shown just when that name is. With three
            // guilds, b = 0 does nothing, b = 1 and 2 show marks 1 and 2, and b = 3 hides mark 3,
            // which leaves two marks for three names.
            row->setFactionVSFlag(b, present);
        }
        // Has to follow the loop, because positions and win flag depend on the final visible
        // counts.
        row->updatePositionAndFlag();
        return cell;
    });
}

// ---- the bracket slot ----

const UILayoutMembers<UIScrollFactionWarGroup01Item>& UIScrollFactionWarGroup01Item::layoutMembers() {
    using W = UIScrollFactionWarGroup01Item;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSFWG01ItemBackImage>("SFWG01ItemBackImage"),
        uiMember<&W::m_pSFWG01ItemText>("SFWG01ItemText"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionWarGroup01Item>& UIScrollFactionWarGroup01Item::layoutButtons() {
    static const UILayoutButtons<UIScrollFactionWarGroup01Item> rows;
    return rows;
}

void UIScrollFactionWarGroup01Item::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Must be read before the first setFactionName, which may replace it with the win colour.
    if (m_pSFWG01ItemText)
        m_normalColor = m_pSFWG01ItemText->getColor();
}

void UIScrollFactionWarGroup01Item::setFactionName(const std::string& name, bool win) {
    // The name is kept as given, even when empty or when there is no label. The bracket compares
    // these stored names to find the champion's slot, so the placeholder text must not end up
    // here.
    m_strFactionName = name;
    if (!m_pSFWG01ItemText)
        return;
    if (name.empty()) {
        m_pSFWG01ItemText->setString(Language::GetText(kEmptyText));
        // An empty slot always gets the normal colour, whatever win says, which clears a win
        // colour left from an earlier draw.
        setColourOnChange(m_pSFWG01ItemText.get(), m_normalColor);
        return;
    }
    m_pSFWG01ItemText->setString(name);
    setColourOnChange(m_pSFWG01ItemText.get(), win ? faction_ui::kWarWinColor : m_normalColor);
}

// The image is coloured black for a winner and grey otherwise. Slots without a guild are passed
// win as false and so turn grey.
void UIScrollFactionWarGroup01Item::setBackImageState(bool win) {
    setColourOnChange(m_pSFWG01ItemBackImage.get(),
                      win ? engine::Colour3B(0, 0, 0) : engine::Colour3B(166, 166, 166));
}

// ---- the bracket ----

UIFactionWarGroup01::~UIFactionWarGroup01() {
    leaveLogic();
}

const UILayoutMembers<UIFactionWarGroup01>& UIFactionWarGroup01::layoutMembers() {
    using W = UIFactionWarGroup01;
    // Seven slots but six win lines. Slots 0 to 5 have the line of the same index; slot 6 is the
    // champion, where the bracket ends. Layout names count from 1, so FWG01Item07 is slot 6.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFWG01Image02>("FWG01Image02"),    uiMember<&W::m_pFWG01Image03>("FWG01Image03"),
        uiMember<&W::m_pTitle01>("FWG01Title01"),         uiMember<&W::m_pTitle02>("FWG01Title02"),
        uiMember<&W::m_pFWG01CloseBtn>("FWG01CloseBtn"),  uiMember<&W::m_pFWG01BeginTime>("FWG01BeginTime"),
        uiElement<&W::m_vecItem, 0>("FWG01Item01"),       uiElement<&W::m_vecItem, 1>("FWG01Item02"),
        uiElement<&W::m_vecItem, 2>("FWG01Item03"),       uiElement<&W::m_vecItem, 3>("FWG01Item04"),
        uiElement<&W::m_vecItem, 4>("FWG01Item05"),       uiElement<&W::m_vecItem, 5>("FWG01Item06"),
        uiElement<&W::m_vecItem, 6>("FWG01Item07"),       uiElement<&W::m_vecWinLine, 0>("FWG01WinLine01"),
        uiElement<&W::m_vecWinLine, 1>("FWG01WinLine02"), uiElement<&W::m_vecWinLine, 2>("FWG01WinLine03"),
        uiElement<&W::m_vecWinLine, 3>("FWG01WinLine04"), uiElement<&W::m_vecWinLine, 4>("FWG01WinLine05"),
        uiElement<&W::m_vecWinLine, 5>("FWG01WinLine06"),
    };
    return rows;
}

const UILayoutButtons<UIFactionWarGroup01>& UIFactionWarGroup01::layoutButtons() {
    static const UILayoutButtons<UIFactionWarGroup01> rows = {UI_BUTTON(UIFactionWarGroup01, FWG01CloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionWarGroup01, FWG01CloseBtn)

UIScrollFactionWarGroup01Item* UIFactionWarGroup01::getItem(int index) const {
    // Null for an index outside the array as well as for a slot the layout did not bind, so
    // callers need a single check.
    return index >= 0 && index < static_cast<int>(m_vecItem.size()) ? m_vecItem[index].get() : nullptr;
}

engine::Sprite* UIFactionWarGroup01::getWinLine(int index) const {
    return index >= 0 && index < static_cast<int>(m_vecWinLine.size()) ? m_vecWinLine[index].get() : nullptr;
}

// Kind 2 shows the first title and kind 1 the second; other kinds hide both. These differ from the
// 16 and 4 that the group table knows.
void UIFactionWarGroup01::setGroupType(int kind) {
    faction_ui::showNode(m_pTitle01.get(), kind == 2);
    faction_ui::showNode(m_pTitle02.get(), kind == 1);
}

void UIFactionWarGroup01::setBeginTime(int64_t seconds) {
    if (m_pFWG01BeginTime)
        m_pFWG01BeginTime->setString(faction_ui::warBeginTimeText(seconds));
}

// Name, back image and win line change together so that they cannot disagree. A call with win
// false also hides the line, which removes one left by an earlier draw. If the slot is missing,
// its line is not touched either.
void UIFactionWarGroup01::fillSlot(int item, int line, const std::string& name, bool win) {
    UIScrollFactionWarGroup01Item* slot = getItem(item);
    if (!slot)
        return;
    slot->setFactionName(name, win);
    slot->setBackImageState(win);
    faction_ui::showNode(getWinLine(line), win);
}

void UIFactionWarGroup01::setFaction4GroupMemberName(int row, int column, const std::string& name, bool win) {
    // The column has to be checked before the index is built: a column past its row would
    // otherwise land on a slot of the next row.
    if (column < 0 || column >= getFaction4GroupMemberNum(row))
        return;
    const int index = row * kColumns + column;
    fillSlot(index, index, name, win);
}

void UIFactionWarGroup01::setFaction1GroupMemberName(int index, const std::string& name, bool win) {
    if (index < 0 || index >= getFaction1GroupMemberNum())
        return;
    // The slots for the group winners follow directly after those of the rows, and their win lines
    // follow in the same way, hence the shared offset.
    fillSlot(kRows * kColumns + index, kRows * kColumns + index, name, win);
}

// Gives the stored name, not the text on the label. Empty means an index out of range, a missing
// slot or a slot without a guild, so an empty result must not be taken as a match.
std::string UIFactionWarGroup01::getFaction1GroupMemberName(int index) const {
    if (index < 0 || index >= getFaction1GroupMemberNum())
        return std::string();
    UIScrollFactionWarGroup01Item* slot = getItem(kRows * kColumns + index);
    return slot ? slot->getFactionName() : std::string();
}

void UIFactionWarGroup01::setFirstFactionName(const std::string& name, bool win) {
    // The champion has no win line of its own.
    if (UIScrollFactionWarGroup01Item* slot = getItem(6)) {
        slot->setFactionName(name, win);
        slot->setBackImageState(win);
    }
}

void UIFactionWarGroup01::setBackgroundState(int, bool) {
    faction_ui::showNode(m_pFWG01Image02.get(), true);
    faction_ui::showNode(m_pFWG01Image03.get(), true);
    faction_ui::showNode(getItem(6), true);
}

UIFactionWarGroup01Logic* UIFactionWarGroup01Logic::create() {
    return make<UIFactionWarGroup01Logic>();
}

int UIFactionWarGroup01Logic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionWarGroup01Logic::onEvent);
    return 1;
}

int UIFactionWarGroup01Logic::onEvent(Events::EventInfo& info) {
    return dispatch(kBracketSource, info, [&](int id, const Events::EVENTPARAM* param) {
        return drawEvent(*this, id, param,
                         [&](int64_t time, int kind, const FactionWarGroupList* first,
                             const FactionWarGroupList* second) { showUI(time, kind, first, second); });
    });
}

void UIFactionWarGroup01Logic::showUI(int64_t beginTime, int kind, const FactionWarGroupList* first,
                                      const FactionWarGroupList* second) {
    if (!toggle(kBracketSource))
        return;
    if (!first || !second) {
        engine::checkLine(kBracketSource, "showUI", __LINE__);
        return;
    }
    setContent(beginTime, kind, first, second);
}

void UIFactionWarGroup01Logic::setContent(int64_t beginTime, int kind, const FactionWarGroupList* first,
                                          const FactionWarGroupList* second) {
    // Unlike the group table, nothing is copied here: without a view the draw is dropped. The
    // lists are read only during this call.
    if (!first || !second || !m_pView)
        return;
    UIFactionWarGroup01& view = *m_pView;
    view.setGroupType(kind);
    view.setBeginTime(beginTime);
    for (int r = 0; r < view.getFaction4GroupNum(); ++r) {
        const FactionWarGroup* group = groupAt(*first, r);
        // A missing group counts as zero guilds. held is then false for every column, so the null
        // pointer is never followed below.
        const std::size_t count = group ? guildCount(*group) : 0;
        for (int c = 0; c < view.getFaction4GroupMemberNum(r); ++c) {
            const bool held = static_cast<std::size_t>(c) < count;
            // All slots are written, with an empty name and no win where no guild is held, so
            // nothing of an earlier draw remains.
            view.setFaction4GroupMemberName(r, c, held ? group->m_vecFactionName[c] : std::string(),
                                            held && group->m_vecState[c] != 0);
        }
    }
    // Slot d gets the winner of group d of the first list: the first guild with a nonzero state
    // and a name that is not empty. It is set with win false to begin with, which also hides its
    // line; the champion step below turns one line on.
    for (int d = 0; d < view.getFaction1GroupMemberNum(); ++d) {
        std::string winner;
        if (const FactionWarGroup* group = groupAt(*first, d))
            for (std::size_t i = 0; i < guildCount(*group) && winner.empty(); ++i)
                if (group->m_vecState[i] != 0)
                    winner = group->m_vecFactionName[i];
        view.setFaction1GroupMemberName(d, winner, false);
    }
    // Points into the second list and stays valid for this call. The search stops at the first
    // nonzero state in any group of that list.
    const std::string* champion = nullptr;
    for (std::size_t g = 0; g < faction_ui::heldCount(*second) && !champion; ++g) {
        const FactionWarGroup& group = second->m_vecList[g];
        for (std::size_t i = 0; i < guildCount(group) && !champion; ++i)
            if (group.m_vecState[i] != 0)
                champion = &group.m_vecFactionName[i];
    }
    if (champion) {
        // Marks the champion's path. If the group winners are A and D and the second list gives D
        // the nonzero state, slot 1 is written again with win true and its line appears. This
        // needs the names placed by the loop above. An empty champion name is kept out, as it
        // would match a slot without a guild.
        for (int d = 0; d < view.getFaction1GroupMemberNum(); ++d)
            if (!champion->empty() && view.getFaction1GroupMemberName(d) == *champion) {
                view.setFaction1GroupMemberName(d, *champion, true);
                // One slot at most is marked, even if two hold the same name.
                break;
            }
        view.setFirstFactionName(*champion, true);
    } else {
        // The placeholder is passed as a normal name with win false, so the slot shows it in the
        // normal colour on grey.
        view.setFirstFactionName(Language::GetText(kChampionNoneText), false);
    }
    view.setBackgroundState(kind, true);
}
