#pragma once
// The game scene with its HUD over the skill window's stand-in layouts, the
// message registry built, and the bytes of the skill messages.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "data/player/PlayerSkillData.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/skill0327/UISkillLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"

namespace skill_test {

using Peer = testsupport::GameServerPeer;
constexpr auto int8 = &Peer::int8;
constexpr auto int16 = &Peer::int16;
constexpr auto int32 = &Peer::int32;

// A skill of the skill list in its full form: level, second value, next-level
// experience and stones, experience, sixth value, required level, flag.
inline std::string fullSkill(int id, int level, int nextExp, int stones, int exp, int required, char flag) {
    return int32(id) + int8(1) + int32(level) + int32(7) + int32(nextExp) + int32(stones) + int32(exp) +
           int32(9) + int32(required) + std::string(1, flag);
}
// The same in the short form, under any form byte but 1.
inline std::string shortSkill(int id, int form, int value, char flag) {
    return int32(id) + int8(form) + int32(value) + std::string(1, flag);
}
// The skill-list message's body of these skills and other-data pairs.
inline std::string skillList(const std::vector<std::string>& skills,
                             const std::vector<std::pair<int, int>>& others = {}) {
    std::string body = int16(3) + int32(44) + int8(static_cast<int>(skills.size()));
    for (const std::string& skill : skills)
        body += skill;
    body += int8(static_cast<int>(others.size()));
    for (auto [key, value] : others)
        body += int32(key) + int32(value);
    return body + int32(0);
}
// id, martial layer, level, next-level experience, stones, required level.
inline std::string learn(int id, int level, int nextExp, int stones, int required) {
    return int32(id) + int16(2) + int32(level) + int32(nextExp) + int32(stones) + int32(required);
}

constexpr int kInitSkill = 10276;
constexpr int kLearnSkill = 10274;
constexpr int kNeedLevelUp = 10270;
constexpr int kLevelledUp = 10272;
constexpr int kDefaultSkill = 10280;
constexpr int kSkillExp = 10284;
constexpr int kWugongLayer = 10294;
constexpr int kWugongExtra = 10296;
constexpr int kRefinerySkill = 10278;

// The skill window's layouts, from the package's own sources.
inline const char* const kSkillLayouts[] = {"UISkill",
                                            "UIScrollSkillMid",
                                            "UIScrollSkillMid2",
                                            "UIScrollSkillMid3",
                                            "UISkillDescription",
                                            "UIScrollSkillRight2",
                                            "UISkillDescription_ani",
                                            "UISkillPreview"};

class SkillTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : kSkillLayouts)
            for (const char* folder : {"Files", "Files_mini"})
                testsupport::writeStandinLayout(temp, std::string("Skill/") + name, folder);
        std::vector<std::string> marks;
        for (int i = 0; i < 6; ++i)
            marks.push_back("ui_se_" + std::to_string(i) + ".png");
        ASSERT_TRUE(testsupport::writeSheet(temp.file("package/20130603/Resources/ui_skill03.plist"), marks));
        packageDb(rows());
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        // As the loading scene does: the feature logics and the HUD's events among the rest.
        hudLayer->getUIMainLogic()->initInterfaceState();
        hudLayer->getUIMainLogic()->initOthers();
    }
    void TearDown() override {
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }
    // The configuration rows the tests read.
    virtual std::string rows() const {
        return "INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
               "(4898, 'a', 'Level up'), (100336, 'b', 'Exchange');";
    }
    // A picture of the skill's icon in the package.
    void writeIcon(int skillId) const {
        temp.write("package/images/icon1/icon_skill_" + std::to_string(skillId) + ".png",
                   testsupport::asText(testsupport::makePng(8, 8)));
    }

    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    static PlayerSkillData& skills() { return *DataManager::getInstance()->getSkillData(); }
    static WugongData* skill(int id) { return skills().getWugong(id); }
    // A learned skill put into the store as the list would have stored it.
    static WugongData* put(int id, int level, int nextExp = 100, int stones = 50, int exp = 0,
                           int required = 20) {
        WugongData* record = WugongData::createWugongData();
        record->setSkillID(id);
        record->setLevel(level);
        record->setNextLevelExp(nextExp);
        record->setNextLevelStones(stones);
        record->setExp(exp);
        record->setRequiredLevel(required);
        skills().addWugong(record);
        return record;
    }
    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    UISkillLogic& logic() const {
        auto* found = dynamic_cast<UISkillLogic*>(hud().getUILogic(UISkillLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static int raise(int id, int first = 0) {
        Events::EVENTPARAM param;
        param.nParam1[0] = first;
        return Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }

    UIMain_0316* hudLayer = nullptr;
};

} // namespace skill_test
