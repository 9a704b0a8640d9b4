// The stand-in world's activity entries: at scene entry the reward list (the
// login gift waiting, the seven-day and the limited-time activities) and its
// badge flags; two limited-time activities, each with reward slots the role
// claims once; and the seven-day reward, whose first three days are reached.
#include <set>
#include <string>
#include <vector>

#include "Packets/Activity/ActivityRewardMessages.h"
#include "Packets/Activity/SevenDayMessages.h"
#include "Packets/Activity/TimeActivityMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// One row of the reward list sent at scene entry. Both values are narrowed when they are copied
// into the packet, type to 16 bits and state to 8, so new rows must fit those widths.
struct EntryRow {
    int type;
    int state;
};
// The login gift has a reward waiting.
constexpr EntryRow kEntries[] = {{4, 1}, {104, 0}, {105, 0}};

// One claimable reward of a timed activity. The id must be unique over all activities, not just
// within one: a claim names only the slot id, and an account keeps its claimed ids in a single
// set.
struct SlotRow {
    int id;
    const char* text;
    // Fixed per row; no progress is tracked, so an unreachable slot stays unclaimable for every
    // role.
    bool reachable;
    int goods; // goods models of standin-assets/gamedata.sql
    int count;
};
// A timed activity and its slots. The type is both the key a client asks by and the order sent in
// the list, so it must be unique and fit 16 bits.
struct ActivityRow {
    int type;
    const char* name;
    const char* remark;
    const char* time;
    const char* text;
    std::vector<SlotRow> slots;
};

// Built once, on first use, and constant from then on, so references and pointers to its rows stay
// valid for the rest of the run.
const std::vector<ActivityRow>& activities() {
    static const std::vector<ActivityRow> rows = {
        {1,
         "Meadow Week",
         "Hunt in the meadow for rewards.",
         "All week",
         "Every level reached this week earns a reward.\nClaim each one here.",
         {{101, "Reach level 2", true, 2001, 2},
          {102, "Reach level 10", false, 1001, 3},
          {103, "Reach level 20", false, 3001, 1}}},
        {2,
         "Herb Harvest",
         "Gather herbs for the healer.",
         "Weekends",
         "Herbs gathered at the weekend count twice.",
         {{201, "Gather 5 herbs", true, 1001, 5}, {202, "Gather 20 herbs", false, 2001, 4}}},
    };
    return rows;
}

// Finds an activity by its type with a linear search; the pointer goes into the static table and
// is null for an unknown type, which callers must check.
const ActivityRow* activityOf(int type) {
    for (const ActivityRow& row : activities())
        if (row.type == type)
            return &row;
    return nullptr;
}

// The seven-day reward: one goods model of standin-assets/gamedata.sql a day
// and its count; the role has logged in on the first three days.
struct SevenDayRow {
    int goods;
    int count;
    int colour;
};
// The position gives the day: the first row is day 1, the last day 7. Reordering rows changes
// which day pays what.
constexpr SevenDayRow kSevenDays[] = {{2001, 2, 1}, {1001, 3, 1},  {2001, 5, 2}, {3001, 1, 2},
                                      {1001, 8, 3}, {2001, 10, 3}, {3001, 1, 4}};
constexpr int kSevenDaysReached = 3;

// Gives 2 for a claimed day, 1 for one that can be claimed and 0 for one not reached. The claimed
// test comes first, as a claimed day is also a reached one. With day 1 claimed, days 1 to 4 give
// 2, 1, 1, 0.
int sevenDayState(const std::set<int>& claimed, int day) {
    if (claimed.count(day))
        return 2;
    return day <= kSevenDaysReached ? 1 : 0;
}

// Uses the same codes as sevenDayState, with the slot's own flag in place of the day limit.
int slotState(const std::set<int>& claimed, const SlotRow& slot) {
    if (claimed.count(slot.id))
        return 2;
    return slot.reachable ? 1 : 0;
}

} // namespace

// Puts the same entries into two different packets. They come from the constant table alone, so
// claims made by a role don't change them.
std::vector<std::string> StandInWorld::activityEntryFrames() {
    Packets::GCActivityRewardList list;
    Packets::GCActivityListInfo info;
    for (const EntryRow& row : kEntries) {
        Packets::CActivityRewardList::ActivityRewardItem entry;
        entry.m_nType = static_cast<int16_t>(row.type);
        entry.m_nState = static_cast<uint8_t>(row.state);
        list.m_list.m_entries.m_list.push_back(entry);
    }
    info.m_list = list.m_list;
    return {frameOf(list), frameOf(info)};
}

// Registers five handlers: two for the seven-day reward and three for the timed activities. Each
// one takes the mutex before looking up the account and holds it until the answer is built,
// because claims change the account's sets. An empty vector means there is no frame to answer
// with.
void StandInWorld::installActivities() {
    m_peer.respond(Packets::CGActivitySevenDay::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        Packets::GCActivitySevenDay answer;
        int day = 0;
        for (const SevenDayRow& row : kSevenDays) {
            Packets::CActivitySevenDayList::CActivitySevenDayData sent;
            // Counted up before use, so days start at 1; the state below relies on this same
            // value.
            sent.m_nDay = static_cast<uint8_t>(++day);
            Packets::CActivityDayDataList::CActivityDayData reward;
            reward.m_nGoodsID = row.goods;
            reward.m_nCount = static_cast<int16_t>(row.count);
            reward.m_nColour = static_cast<uint8_t>(row.colour);
            sent.m_rewards.m_rewards.m_list.push_back(reward);
            sent.m_nState = static_cast<uint8_t>(sevenDayState(account->claimedSevenDays, day));
            answer.m_list.m_days.m_list.push_back(sent);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(
        Packets::CGActivitySevenDayGet::PACKET_ID, [this](int connection, const std::string& body) {
            std::lock_guard<std::mutex> lock(m_mutex);
            Packets::CGActivitySevenDayGet ask;
            Account* account = accountOn(connection);
            // Only a reached day not yet claimed is given.
            if (!account || !decode(body, ask) || sevenDayState(account->claimedSevenDays, ask.m_nDay) != 1)
                return std::vector<std::string>{};
            // Recorded before answering, so a repeated request finds state 2 and gets no frame.
            // Only the claim is stored here; no goods are added to the account.
            account->claimedSevenDays.insert(ask.m_nDay);
            Packets::GCActivitySevenDayGet answer;
            answer.m_nDay = ask.m_nDay;
            return std::vector<std::string>{frameOf(answer)};
        });
    m_peer.respond(Packets::CGActivityTime::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCActivityTime answer;
        for (const ActivityRow& row : activities()) {
            Packets::CActivityTimeEntry entry;
            entry.m_nType = static_cast<int16_t>(row.type);
            entry.m_strName = row.name;
            entry.m_nOrder = row.type;
            answer.m_entries.m_list.push_back(entry);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGActivityTimeType::PACKET_ID, [this](int connection, const std::string& body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Packets::CGActivityTimeType ask;
        Account* account = accountOn(connection);
        // The body is decoded only if there is an account, so the one null test below covers a
        // missing account, an undecodable body and an unknown type.
        const ActivityRow* row = account && decode(body, ask) ? activityOf(ask.m_nType) : nullptr;
        if (!row)
            return std::vector<std::string>{};
        Packets::GCActivityTimeType answer;
        answer.m_nType = static_cast<int16_t>(row->type);
        answer.m_strRemark = row->remark;
        answer.m_strTime = row->time;
        answer.m_strText = row->text;
        for (const SlotRow& slot : row->slots) {
            Packets::CActivityTimeSlot sent;
            sent.m_nActID = slot.id;
            sent.m_strText = slot.text;
            // Worked out afresh from the account on each request, so a page opened after a claim
            // shows it. For a new role, slot 101 is sent as 1 and 102 as 0.
            sent.m_nRecive = static_cast<uint8_t>(slotState(account->claimedActivitySlots, slot));
            sent.m_nOrder = slot.id;
            Packets::CActivityTimeAward award;
            award.m_nPropID = slot.goods;
            award.m_nCount = slot.count;
            sent.m_awards.m_list.push_back(award);
            answer.m_slots.m_list.push_back(sent);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(
        Packets::CGActivityTimeReceive::PACKET_ID, [this](int connection, const std::string& body) {
            std::lock_guard<std::mutex> lock(m_mutex);
            Packets::CGActivityTimeReceive ask;
            Account* account = accountOn(connection);
            if (!account || !decode(body, ask))
                return std::vector<std::string>{};
            // The request holds no activity type, so every activity is searched for the slot.
            // Asking for 201 skips the first activity's slots and answers with type 2. Slot 102,
            // an unknown id or a second claim matches nothing and falls through to the empty
            // result.
            for (const ActivityRow& row : activities()) {
                for (const SlotRow& slot : row.slots) {
                    // Only a reachable slot not yet claimed is given.
                    if (slot.id != ask.m_nActID || slotState(account->claimedActivitySlots, slot) != 1)
                        continue;
                    account->claimedActivitySlots.insert(slot.id);
                    Packets::GCActivityTimeReceive answer;
                    answer.m_nType = static_cast<int16_t>(row.type);
                    answer.m_nActID = slot.id;
                    // The same code slotState now gives for this slot, so the answer agrees with
                    // the next page sent.
                    answer.m_nRecive = 2;
                    return std::vector<std::string>{frameOf(answer)};
                }
            }
            return std::vector<std::string>{};
        });
}

} // namespace standin
