#pragma once
// The game scene with its HUD and the message registry, the mail windows'
// stand-in layouts compiled into the test's package, and what the mail
// messages reach: the stored list and the callback events in order.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/EmailListData.h"
#include "game_items/ItemFixture.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

namespace mail_test {

using items_test::int32;
using items_test::int8;
using items_test::text;

struct Attachment {
    int id;
    int count;
};

// One mail as the server writes it.
inline std::string mailBody(int id, int read, int taken, const std::string& row, const std::string& title,
                            const std::string& content, const std::vector<Attachment>& goods = {},
                            int coins = 0) {
    std::string body =
        int32(id) + int8(read) + int8(taken) + int8(0) + text(row) + text(title) + text(content);
    for (int i = 1; i <= 4; ++i)
        body += int32(coins * i);
    body += int32(static_cast<int32_t>(goods.size()));
    for (const Attachment& a : goods)
        body += int32(a.id) + int32(a.count);
    return body;
}

inline std::string listBody(const std::vector<std::string>& mails) {
    std::string body = int32(static_cast<int32_t>(mails.size()));
    for (const std::string& mail : mails)
        body += mail;
    return body;
}

class MailTest : public items_test::ItemTest {
protected:
    static constexpr int kList = 60602;
    static constexpr int kRead = 60604;
    static constexpr int kGet = 60606;
    static constexpr int kAllRead = 60608;

    void SetUp() override {
        ItemTest::SetUp();
        DataManager::getInstance()->mailList.clear();
    }
    void TearDown() override {
        DataManager::getInstance()->mailList.clear();
        ItemTest::TearDown();
    }

    static std::vector<CEamilList::CEamil>& mails() { return DataManager::getInstance()->mailList; }

    // The mail windows' layouts from the stand-in sources, where the game reads them.
    void writeMailLayouts() {
        for (const char* name : {"UIMail", "UIMailList", "UIInformationMailBar", "UIInformationMail",
                                 "UIScrollInformationMail"}) {
            testsupport::writeStandinLayout(temp, std::string("Infomation/") + name);
        }
    }
};

} // namespace mail_test
