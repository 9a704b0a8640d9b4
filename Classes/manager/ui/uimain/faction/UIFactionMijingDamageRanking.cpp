/*
 * Turns an open event with a damage list into the texts of a ranking window. The event carries a
 * form number and an untyped list pointer; onEvent converts either list type into the same entry
 * vector, showUI toggles the window and setContent places the entries by rank. The label vectors
 * that setContent and clearAttr walk are filled in onNodeLoaded, so the layout has to be loaded
 * before content can appear. Entries are not kept after the event, so an open event has to bring
 * the complete data.
 */
#include "manager/ui/uimain/faction/UIFactionMijingDamageRanking.h"

#include <cstdio>

#include "Packets/ActivityScene/ZhenmotaLists.h"
#include "data/faction/FactionDB.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/NodeSetters.h"

UI_LAYOUT_CREATE(UIFactionMijingDamageRanking)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionMijingDamageRankingLogic";
// Values of nParam1[0] in the open event. They decide which type the list pointer is cast to, so
// sender and receiver must agree on them.
constexpr int kGuildForm = 0;
constexpr int kTowerForm = 1;

// Rounds to a whole number without exponent or decimals: 1234567.6 becomes "1234568".
// std::to_string would add six decimals to a double. snprintf cuts a longer text to 63 characters
// and still terminates it.
std::string wholeNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Works for any row type with m_nRank, m_strPlayerName and m_dDamage. The rank is cast because
// brace initialization refuses a narrowing conversion.
template <class Rows> std::vector<FactionDamageRankEntry> entriesOf(const Rows& rows) {
    std::vector<FactionDamageRankEntry> entries;
    for (const auto& row : rows)
        entries.push_back({static_cast<int>(row.m_nRank), row.m_strPlayerName, row.m_dDamage});
    return entries;
}

// The tower's rows call the name m_strName, so they do not fit the template above. The order of
// the rows does not matter, as setContent goes by the rank alone.
std::vector<FactionDamageRankEntry> towerEntries(const Packets::ZhenmotaDamageRankingList& list) {
    std::vector<FactionDamageRankEntry> entries;
    for (const Packets::ZhenmotaDamageRank& row : list.m_list)
        entries.push_back({row.m_nRank, row.m_strName, row.m_dDamage});
    return entries;
}

} // namespace

UIFactionMijingDamageRanking::~UIFactionMijingDamageRanking() {
    leaveLogic();
}

// Binds layout names to members. The names count from 1 and the arrays from 0, so "FMDRName1"
// lands in m_arrName[0], which is the label of rank 1. The table is built on the first call and
// shared by all windows.
const UILayoutMembers<UIFactionMijingDamageRanking>& UIFactionMijingDamageRanking::layoutMembers() {
    using W = UIFactionMijingDamageRanking;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFMDRCloseBtn>("FMDRCloseBtn"), uiMember<&W::m_pFMDRLeaveBtn>("FMDRLeaveBtn"),
        uiElement<&W::m_arrName, 0>("FMDRName1"),      uiElement<&W::m_arrName, 1>("FMDRName2"),
        uiElement<&W::m_arrName, 2>("FMDRName3"),      uiElement<&W::m_arrName, 3>("FMDRName4"),
        uiElement<&W::m_arrName, 4>("FMDRName5"),      uiElement<&W::m_arrName, 5>("FMDRName6"),
        uiElement<&W::m_arrName, 6>("FMDRName7"),      uiElement<&W::m_arrName, 7>("FMDRName8"),
        uiElement<&W::m_arrName, 8>("FMDRName9"),      uiElement<&W::m_arrName, 9>("FMDRName10"),
        uiElement<&W::m_arrDamage, 0>("FMDRDamage1"),  uiElement<&W::m_arrDamage, 1>("FMDRDamage2"),
        uiElement<&W::m_arrDamage, 2>("FMDRDamage3"),  uiElement<&W::m_arrDamage, 3>("FMDRDamage4"),
        uiElement<&W::m_arrDamage, 4>("FMDRDamage5"),  uiElement<&W::m_arrDamage, 5>("FMDRDamage6"),
        uiElement<&W::m_arrDamage, 6>("FMDRDamage7"),  uiElement<&W::m_arrDamage, 7>("FMDRDamage8"),
        uiElement<&W::m_arrDamage, 8>("FMDRDamage9"),  uiElement<&W::m_arrDamage, 9>("FMDRDamage10"),
        uiMember<&W::m_pFMDRMyRank>("FMDRMyRank"),     uiMember<&W::m_pFMDRMyDamage>("FMDRMyDamage"),
    };
    return rows;
}

const UILayoutButtons<UIFactionMijingDamageRanking>& UIFactionMijingDamageRanking::layoutButtons() {
    using W = UIFactionMijingDamageRanking;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, FMDRCloseBtn), UI_BUTTON(W, FMDRLeaveBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionMijingDamageRanking, FMDRCloseBtn)
UI_FORWARD_BUTTON(UIFactionMijingDamageRanking, FMDRLeaveBtn)

void UIFactionMijingDamageRanking::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Cleared first so that a second call does not append another ten labels behind the old ones.
    m_vecName.clear();
    m_vecDamage.clear();
    for (int i = 0; i < kRows; ++i) {
        // A label the layout lacks still takes its place as a null entry, which keeps the index
        // equal to rank - 1.
        m_vecName.push_back(m_arrName[i].get());
        m_vecDamage.push_back(m_arrDamage[i].get());
    }
}

void UIFactionMijingDamageRanking::clearAttr() {
    for (std::size_t i = 0; i < m_vecName.size(); ++i) {
        uiset::text(m_vecName[i], "");
        uiset::text(m_vecDamage[i], "");
    }
    uiset::text(m_pFMDRMyRank.get(), "");
    uiset::text(m_pFMDRMyDamage.get(), "");
}

void UIFactionMijingDamageRanking::setContent(int myRank, double myDamage,
                                              const std::vector<FactionDamageRankEntry>& entries) {
    // Ranks missing from the new list would otherwise keep the name and damage of the previous
    // one.
    clearAttr();
    uiset::text(m_pFMDRMyRank.get(), std::to_string(myRank));
    uiset::text(m_pFMDRMyDamage.get(), wholeNumber(myDamage));
    for (const FactionDamageRankEntry& entry : entries) {
        // Only ranks 1 to 10 have a row.
        if (entry.rank < 1 || entry.rank > static_cast<int>(m_vecName.size()))
            continue;
        // Rank 3 goes to index 2, wherever the entry stands in the list. If two entries share a
        // rank, the later one overwrites the earlier.
        uiset::text(m_vecName[entry.rank - 1], entry.name);
        uiset::text(m_vecDamage[entry.rank - 1], wholeNumber(entry.damage));
    }
}

UIFactionMijingDamageRankingLogic* UIFactionMijingDamageRankingLogic::create() {
    return make<UIFactionMijingDamageRankingLogic>();
}

int UIFactionMijingDamageRankingLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionMijingDamageRankingLogic::onEvent);
    return 1;
}

int UIFactionMijingDamageRankingLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        // Closing is tested before param is looked at, so it works without a payload; an open
        // event without one does nothing.
        if (id == kCloseEvent) {
            hideUI();
        } else if (id == kOpenEvent && param) {
            // Slots of the open event: nParam1[0] is the form, nParam1[1] the own rank, pParam[2]
            // points to the own damage and pParam[3] to the list. The damage travels by pointer
            // because it is a double.
            const auto* damage = static_cast<const double*>(param->pParam[2]);
            std::vector<FactionDamageRankEntry> entries;
            const void* list = param->pParam[3];
            if (param->nParam1[0] == kGuildForm && list) {
                const auto& guild = *static_cast<const FactionMijingDamageRankingList*>(list);
                entries = entriesOf(guild.m_vecList);
                // Sets the length to the count the packet reports as held. Should that exceed the
                // converted rows, the added entries have rank 0 and setContent skips them.
                entries.resize(faction_ui::heldCount(guild));
            } else if (param->nParam1[0] == kTowerForm && list) {
                entries = towerEntries(*static_cast<const Packets::ZhenmotaDamageRankingList*>(list));
            } else {
                // An unknown form is treated like a missing list, since the type behind the
                // pointer cannot be known.
                list = nullptr;
            }
            showUI(param->nParam1[1], damage, list ? &entries : nullptr);
        }
        return id == kOpenEvent || id == kCloseEvent;
    });
}

// An open event that arrives while the ranking is shown closes it, and no content is written then.
// The entries belong to onEvent and are only read during this call.
void UIFactionMijingDamageRankingLogic::showUI(int myRank, const double* myDamage,
                                               const std::vector<FactionDamageRankEntry>* entries) {
    if (!toggle(kSource))
        return;
    // Without a list the absence is reported and setContent is not reached, so the own rank and
    // damage are not written either. An empty list is different: it clears the rows and still
    // shows the own values.
    if (!entries) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    m_pView->setContent(myRank, myDamage ? *myDamage : 0, *entries);
}

void UIFactionMijingDamageRankingLogic::onClickButtonCallBack_FMDRLeaveBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    faction_ui::logPress("FMDRLeaveBtn");
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FMDRLeaveBtn", false, [&] {
        FactionPacket::requestLeaveCopy();
        return true;
    });
    // The window hides as soon as the request has been made, without waiting for an answer.
    hideUI();
}
