// The mail messages: their sizes, the reads bounded by the body, and what
// each handler leaves in the stored list and raises.
#include <functional>
#include <string>
#include <vector>

#include "MailFixture.h"
#include "Packets/Information/CGEmailDelete.h"
#include "Packets/Information/CGEmailGet.h"
#include "Packets/Information/CGEmailRead.h"
#include "Packets/Information/GCEmailList.h"
#include "Packets/Information/GCEmailRead.h"
#include "Packets/Information/GCInformationChange.h"
#include "Packets/Information/GCInformationIncome.h"
#include "engine/base/Value.h"
#include "support/RaisedEvents.h"

using namespace mail_test;

namespace {

// 230 says that the stored mails changed, 447 carries the number of mails with untaken
// attachments, and 231 carries the information text.
constexpr int kRefresh = 230;
constexpr int kTip = 447;
constexpr int kText = 231;

// The mail tip counts of the raises of 447, in order.
std::vector<int> tipCounts(const Raised& heard) {
    std::vector<int> counts;
    // Order and payloads run in parallel: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < heard.order.size(); ++i)
        if (heard.order[i] == kTip)
            counts.push_back(heard.payloads[i].nParam1[1]);
    return counts;
}

CEamilList::CEamil stored(int id, int read = 0, int taken = 0) {
    CEamilList::CEamil mail;
    mail.mailId = id;
    mail.isRead = static_cast<uint8_t>(read);
    mail.isTaken = static_cast<uint8_t>(taken);
    return mail;
}

// The packet events of the ids, raised after a message's handler ran.
class Ran : public engine::Ref {
public:
    // A refused message never gets as far as its packet event, so an id missing from the list
    // shows that the handler did not run.
    explicit Ran(std::initializer_list<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent_Packet(id, this,
                                                             static_cast<Events::EVENT_EXE>(&Ran::onRun));
    }
    // The registry was given this object's address. Tests keep the object on the stack, so it must
    // be unregistered before its scope ends.
    ~Ran() override { Events::EventInterface::DelCallbackEventByObject_Packet(this); }
    int onRun(Events::EventInfo& info) {
        ids.push_back(static_cast<int>(info.eventID));
        return 1;
    }
    std::vector<int> ids;
};

} // namespace

class MailMessagesTest : public MailTest {};

TEST_F(MailMessagesTest, SizesFollowTheFieldsAndANegativeAttachmentCountIsNone) {
    struct Case {
        const char* what;
        std::function<int()> size;
        int expected;
    };
    const std::vector<Case> cases = {
        {"an empty list", [] { return Packets::GCEmailList().GetPacketSize(); }, 4},
        {"one mail, three texts of 2, 3 and 0 bytes, two attachments",
         [] {
             // A mail takes 33 bytes without its contents: id 4, three flags 3, three text lengths
             // 6, four coins 16 and the attachment count 4. The first adds 5 bytes of text and 2 *
             // 8 for attachments, the second nothing, and the list's own count makes 4 + 54 + 33 =
             // 91.
             Packets::GCEmailList list;
             CEamilList::CEamil mail;
             mail.rowText = "ab";
             mail.title = "cde";
             mail.goods.goods = {{1, 1}, {2, 2}};
             list.m_list.mails = {mail, CEamilList::CEamil()};
             return list.GetPacketSize();
         },
         4 + (33 + 5 + 16) + 33},
        {"a deletion of one mail",
         [] {
             Packets::CGEmailDelete deletion;
             deletion.m_list.deletes.push_back({77});
             return deletion.GetPacketSize();
         },
         8},
        {"a deletion of none", [] { return Packets::CGEmailDelete().GetPacketSize(); }, 4},
        {"a read answer", [] { return Packets::GCEmailRead().GetPacketSize(); }, 5},
        {"a read request", [] { return Packets::CGEmailRead().GetPacketSize(); }, 4},
        {"an information text of 5 bytes",
         [] {
             Packets::GCInformationChange change;
             change.m_strText = "hello";
             return change.GetPacketSize();
         },
         7},
        {"an income of one task, one second-list record and a text",
         [] {
             // Two one-byte counts make 2. The task takes 4 + (2 + 2) + 4 = 12 and the second
             // record (2 + 1) + 4 = 7. The last 40 are the text with its length, 4 bytes, and nine
             // integers of 4.
             Packets::GCInformationIncome income;
             income.m_tasks.m_list.push_back({1, "ab", 2, 3});
             income.m_fbs.m_list.push_back({"c", 4});
             income.m_strText = "de";
             return income.GetPacketSize();
         },
         2 + 12 + 7 + 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size(), c.expected) << c.what;

    // On the wire: a mail whose attachment count is -3 is sized as having
    // none, so the list runs and stores the mail without attachments.
    std::string mail = mailBody(5, 0, 0, "r", "t", "c");
    // Without attachments the count is the last field, so replacing the final four bytes changes
    // nothing else.
    mail.replace(mail.size() - 4, 4, int32(-3));
    receive(kList, listBody({mail}));
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0].mailId, 5);
    EXPECT_TRUE(mails()[0].goods.goods.empty());
}

TEST_F(MailMessagesTest, ACountThatRunsPastTheBodyFailsTheReadAndTheListIsNotRun) {
    // A mail stored beforehand shows the difference between a list that was refused and one that
    // was run as empty.
    mails() = {stored(9)};
    Raised heard{kRefresh, kTip};
    const std::string one = mailBody(1, 0, 0, "r", "t", "c", {{100, 1}});
    std::string hugeGoods = mailBody(1, 0, 0, "r", "t", "c");
    hugeGoods.replace(hugeGoods.size() - 4, 4, int32(0x7FFFFFFF));
    // Two bodies announce far more mails than follow, one an attachment count whose size in bytes
    // would overflow 32 bits, and one a second mail that is absent. The last is cut short: its
    // first four bytes, the mail's id 1, are read as a count of one mail with only six bytes left.
    for (const std::string& body : {int32(1000) + one, int32(0x7FFFFFFF) + one, int32(1) + hugeGoods,
                                    int32(2) + one, one.substr(0, 10)})
        receive(kList, body);
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0].mailId, 9);
    EXPECT_TRUE(heard.order.empty());
    // An income whose task count runs past the body is refused the same way.
    Ran ran{99996};
    receive(99996, int8(200) + int8(0));
    EXPECT_TRUE(ran.ids.empty());
}

TEST_F(MailMessagesTest, AListReplacesTheStoredMailsInOrderAndCountsTheUntakenOnes) {
    mails() = {stored(1), stored(2)};
    Raised heard{kRefresh, kTip};
    receive(kList, listBody({mailBody(30, 1, 1, "a", "b", "c", {{100, 2}}, 5),
                             mailBody(31, 0, 0, "d", "e", "f"), mailBody(32, 1, 2, "g", "h", "i")}));
    ASSERT_EQ(mails().size(), 3u);
    EXPECT_EQ(mails()[0].mailId, 30);
    EXPECT_EQ(mails()[0].title, "b");
    // The base of 5 is written as 5, 10, 15 and 20, so the fourth amount also proves that the
    // earlier fields were read at their full width.
    EXPECT_EQ(mails()[0].coin4, 20);
    ASSERT_EQ(mails()[0].goods.goods.size(), 1u);
    EXPECT_EQ(mails()[0].goods.goods[0].itemCount, 2);
    EXPECT_EQ(mails()[2].mailId, 32);
    EXPECT_EQ(heard.order, (std::vector<int>{kRefresh, kTip}));
    // Attachments not taken: the second and the third (whose flag is 2).
    EXPECT_EQ(tipCounts(heard), std::vector<int>{2});

    // An empty list is a valid one: it clears the store and still raises both events, which brings
    // the tip down to 0.
    receive(kList, listBody({}));
    EXPECT_TRUE(mails().empty());
    EXPECT_EQ(heard.order, (std::vector<int>{kRefresh, kTip, kRefresh, kTip}));
    EXPECT_EQ(tipCounts(heard), (std::vector<int>{2, 0}));
}

TEST_F(MailMessagesTest, AnswersMarkEveryMailOfTheIdAndRefreshOnceForEach) {
    mails() = {stored(7), stored(8), stored(7)};
    Raised heard{kRefresh, kTip};
    // A result of 0 changes nothing even for a stored id, and a result of 1 for an unknown id
    // finds nothing to change. Neither raises an event.
    receive(kRead, int8(0) + int32(7));
    receive(kRead, int8(1) + int32(99));
    EXPECT_TRUE(heard.order.empty());
    EXPECT_EQ(mails()[0].isRead, 0);

    receive(kRead, int8(1) + int32(7));
    // Two stored mails share id 7. Each one marked raises its own refresh, so one answer gives
    // two.
    EXPECT_EQ(heard.order, (std::vector<int>{kRefresh, kRefresh}));
    EXPECT_EQ(mails()[0].isRead, 1);
    EXPECT_EQ(mails()[1].isRead, 0);
    EXPECT_EQ(mails()[2].isRead, 1);
    EXPECT_EQ(mails()[0].isTaken, 0);

    receive(kGet, int8(1) + int32(8));
    // Two refreshes came from the read answer and one from this, as a single mail has id 8. Taking
    // leaves the read flag alone.
    EXPECT_EQ(heard.counts[kRefresh], 3);
    EXPECT_EQ(mails()[1].isTaken, 1);
    EXPECT_EQ(mails()[1].isRead, 0);
    // Only a result of exactly 1 counts as success; 2 leaves the mail untaken.
    receive(kGet, int8(2) + int32(7));
    EXPECT_EQ(mails()[0].isTaken, 0);

    // With no mails stored an answer changes and raises nothing.
    mails().clear();
    receive(kGet, int8(1) + int32(8));
    EXPECT_EQ(heard.counts[kRefresh], 3);
}

TEST_F(MailMessagesTest, AllReadHidesTheTipWithoutTouchingTheFlagsAndTheNextListCountsAgain) {
    Raised heard{kRefresh, kTip};
    receive(kList, listBody({mailBody(1, 0, 0, "a", "b", "c"), mailBody(2, 0, 1, "a", "b", "c")}));
    receive(kAllRead, "");
    EXPECT_EQ(mails()[0].isRead, 0);
    EXPECT_EQ(mails()[1].isRead, 0);
    receive(kList, listBody({mailBody(1, 0, 0, "a", "b", "c"), mailBody(2, 0, 1, "a", "b", "c")}));
    // Each list has one untaken mail and gives 1. The 0 between them comes from the all-read
    // message, which does not look at the stored flags.
    EXPECT_EQ(tipCounts(heard), (std::vector<int>{1, 0, 1}));
    // One refresh for each list: the all-read message raises the tip event alone.
    EXPECT_EQ(heard.counts[kRefresh], 2);
}

TEST_F(MailMessagesTest, TheInformationTextReachesPointerOneAndTheIncomeIsReadAndDropped) {
    Raised heard{kText, kRefresh, kTip};
    receive(70202, text("news of the day"));
    ASSERT_EQ(heard.order, std::vector<int>{kText});
    // The payload is first taken as the engine's base class, from which the dynamic cast can check
    // that it really is a string.
    auto* textObject = static_cast<engine::Ref*>(heard.payloads[0].pParam[1]);
    auto* value = dynamic_cast<engine::String*>(textObject);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getCString(), std::string("news of the day"));
    EXPECT_EQ(heard.payloads[0].pParam[0], nullptr);

    // One task with id 5, its text and four zero bytes, then one second-list record with its text
    // and the number 6, then the closing text. The nine integers added below complete the body.
    std::string income = int8(1) + int32(5) + text("task") + std::string(4, '\0') + int8(1) + text("fb") +
                         int32(6) + text("x");
    for (int i = 0; i < 9; ++i)
        income += int32(i);
    Ran ran{99996};
    receive(99996, income);
    EXPECT_EQ(ran.ids, std::vector<int>{99996});
    // The single event is still the text from before: the income was read and its handler ran, yet
    // it raised none of the three events listened for.
    EXPECT_EQ(heard.order.size(), 1u);
}
