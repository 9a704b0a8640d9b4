// The stand-in meadow on its own: what fills the view, how its time goes on,
// and how a fight ends, read back through the client's own message classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Packets/Goods/GCDropGood.h"
#include "Packets/Monster/GCMonsterIntoView.h"
#include "Packets/Monster/GCMonsterKiller.h"
#include "Packets/Monster/GCMonsterLeave.h"
#include "Packets/Monster/GCMonsterWalk.h"
#include "Packets/Player/GCPlayerAttackDone.h"
#include "Packets/Player/GCRoleAttributeChange.h"
#include "Packets/SubLine/GCGameFigureChange.h"
#include "Packets/battle/TOC/GCAttackInfluence.h"
#include "Packets/battle/TOC/GCMonsterDie.h"
#include "common/Packet/SocketIOStream.h"
#include "tools/standin/StandInMeadow.h"
#include "tools/standin/StandInWorld.h"

namespace {

using standin::StandInMeadow;

// A frame's message id, after its 2-byte length.
int idOf(const std::string& frame) {
    // The id takes bytes 2 to 5, so a shorter frame has none and gives -1 instead of a read past
    // its end.
    if (frame.size() < 6)
        return -1;
    // Plain char may be signed; without the cast a byte such as 0x80 would become negative and
    // spoil the higher bits when the four are joined.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(frame[at]); };
    // The highest byte comes first: the bytes 0, 0, 1, 2 give 258.
    return (byte(2) << 24) | (byte(3) << 16) | (byte(4) << 8) | byte(5);
}

// Turns frames into message names in their order, so that a test can compare a whole sequence and
// a failure prints readable names.
std::vector<std::string> namesOf(const StandInMeadow::Frames& frames) {
    std::vector<std::string> names;
    for (const std::string& frame : frames)
        names.push_back(standin::StandInWorld::messageName(idOf(frame)));
    return names;
}

// Decodes the fields behind the 6 header bytes, 2 of length and 4 of id. The id is not compared
// with Message, so the caller must know the frame's kind from its place in the sequence or from
// idOf. A failed read marks the test as failed but still returns the message.
template <class Message> Message read(const std::string& frame) {
    Message message;
    SocketInputStream in(frame.data() + 6, static_cast<int>(frame.size() - 6));
    EXPECT_TRUE(Packets::readFields(in, message) && !in.IsFailed());
    return message;
}

// The own player in every meadow here. Its id, 5001, is what the fight test expects as the
// attacker of its own hits and as the target of the monsters'.
StandInMeadow::Role role() {
    StandInMeadow::Role own;
    own.id = 5001;
    own.name = "Tester";
    own.x = 32;
    own.y = 20;
    return own;
}

// Runs two meadows with seed 75 and one with 76 side by side. Equal seeds have to give identical
// frames, both on entering and as time goes on, while the other seed has to wander differently.
// This repeatability is what lets the tests below expect exact sequences.
TEST(StandInMeadow, FillsTheViewAndMovesTheSameWayForTheSameSeed) {
    StandInMeadow first(75), second(75), other(76);
    const StandInMeadow::Frames entered = first.enter(role());
    EXPECT_EQ(namesOf(entered),
              (std::vector<std::string>{"GCRoleAttributeChange", "GCGameFigureChange", "GCGameFigureChange",
                                        "GCGameFigureChange", "GCGameFigureChange", "GCGameFigureChange",
                                        "GCGameFigureChange", "GCRoleIntoView", "GCRoleIntoView",
                                        "GCMonsterIntoView", "GCMonsterIntoView", "GCMonsterIntoView",
                                        "GCMonsterIntoView", "GCMonsterIntoView", "GCChatCommon"}));
    std::set<int> models;
    for (const StandInMeadow::Monster& monster : first.monsters())
        models.insert(monster.model);
    EXPECT_EQ(models.size(), 3u) << "three kinds of monster";
    EXPECT_EQ(second.enter(role()), entered);
    other.enter(role());

    const StandInMeadow::Frames moves = first.advance(1200);
    EXPECT_EQ(second.advance(1200), moves);
    EXPECT_NE(other.advance(1200), moves) << "the seed chooses the wanders";
    const std::vector<std::string> names = namesOf(moves);
    // The moves depend on the seed, so only the presence of both kinds is asked for, not their
    // number or order.
    for (const char* kind : {"GCWalk", "GCMonsterWalk"})
        EXPECT_NE(std::find(names.begin(), names.end(), kind), names.end()) << kind;
    for (const StandInMeadow::Monster& monster : first.monsters()) {
        // Each monster stays within 3 cells of its home on either axis: with a home at x 30 it may
        // stand anywhere from 27 to 33.
        EXPECT_LE(std::abs(monster.x - monster.homeX), 3) << monster.id;
        EXPECT_LE(std::abs(monster.y - monster.homeY), 3) << monster.id;
    }
    // Nothing moves before a role entered, nor without time going on.
    StandInMeadow empty(75);
    EXPECT_TRUE(empty.advance(1200).empty());
}

// Follows monster 2001 from the first hit to its replacement. Attacks lower its HP until the
// killing one brings the death, the drop and the experience; then time is advanced to see the body
// leave, the other monsters strike the player and a newcomer appear. The meadow keeps its state
// throughout, so the steps can't be reordered: the kill is counted after the death, and the
// respawn needs the ticks that pass later.
TEST(StandInMeadow, AFightEndsInADeathADropAndExperienceAndNearMonstersHitBack) {
    std::vector<std::string> log;
    StandInMeadow meadow(75, [&](const std::string& line) { log.push_back(line); });
    meadow.enter(role());
    EXPECT_TRUE(meadow.attack(1, 1, 3001).empty()) << "other players are not fought here";
    EXPECT_TRUE(meadow.attack(1, 2, 9999).empty()) << "no such monster";

    // Each hit has to leave less HP than the one before, so the first must already bring it below
    // 100.
    int lastHp = 100;
    StandInMeadow::Frames end;
    // The number of hits needed is left open up to ten. Should the monster outlive them, end stays
    // empty and the sequence check after the loop fails.
    for (int hit = 0; hit < 10 && end.empty(); ++hit) {
        const StandInMeadow::Frames frames = meadow.attack(7, 2, 2001);
        // Both frames are indexed below, so a shorter answer has to end the test here.
        ASSERT_GE(frames.size(), 2u);
        // The attack's announcement, which times the skill's cooldown, then its hit.
        const auto done = read<Packets::GCPlayerAttackDone>(frames[0]);
        EXPECT_EQ(done.m_nResult, 1);
        EXPECT_EQ(done.m_nAttackerID, 5001);
        EXPECT_EQ(done.m_nSkillID, 7);
        ASSERT_EQ(done.m_targets.m_targets.size(), 1u);
        EXPECT_EQ(done.m_targets.m_targets[0].m_nID, 2001);
        EXPECT_EQ(done.m_targets.m_targets[0].m_nKind, 2);
        const auto influence = read<Packets::GCAttackInfluence>(frames[1]);
        EXPECT_EQ(influence.m_nTargetID, 2001);
        EXPECT_EQ(influence.m_nAttackerID, 5001);
        EXPECT_EQ(influence.m_nSkillID, 7);
        EXPECT_LT(influence.m_nHp, lastHp);
        lastHp = influence.m_nHp;
        // An ordinary hit brings exactly two frames; more than two mark the killing one, whose
        // frames are kept and end the loop.
        if (frames.size() > 2)
            end = frames;
    }
    ASSERT_EQ(namesOf(end),
              (std::vector<std::string>{"GCPlayerAttackDone", "GCAttackInfluence", "GCMonsterDie",
                                        "GCMonsterKiller", "GCDropGood", "GCGameFigureChange"}));
    EXPECT_EQ(lastHp, 0);
    EXPECT_EQ(read<Packets::GCMonsterDie>(end[2]).m_nMonsterID, 2001);
    EXPECT_EQ(read<Packets::GCMonsterKiller>(end[3]).m_nMonsterID, 2001) << "the quests hear of the kill";
    const auto drop = read<Packets::GCDropGood>(end[4]);
    ASSERT_EQ(drop.m_list.m_entries.size(), 1u);
    EXPECT_EQ(drop.m_list.m_entries[0].m_nGoodsID, StandInMeadow::kDropGoods);
    const auto experience = read<Packets::GCGameFigureChange>(end[5]);
    EXPECT_EQ(experience.m_nID, 5001);
    EXPECT_EQ(experience.m_nCode, Packets::GCGameFigureChange::kExperienceCode);
    // The message carries the new total, not the gain: the 40 the role entered with plus the
    // kill's share.
    EXPECT_EQ(experience.m_dValue, 40 + StandInMeadow::kKillExperience);
    EXPECT_TRUE(meadow.attack(7, 2, 2001).empty()) << "a dead monster is not hit again";
    EXPECT_NE(std::find(log.begin(), log.end(), "world: monster 2001 died"), log.end());
    // The quest counts the kill once, and only as a kill of the monster's own model.
    EXPECT_FALSE(meadow.countKill(2001, 72002));
    // The refused call with the wrong model did not use up the kill, so it still counts here, and
    // then no more.
    EXPECT_TRUE(meadow.countKill(2001, 72001));
    EXPECT_FALSE(meadow.countKill(2001, 72001));
    EXPECT_FALSE(meadow.countKill(2002, 72001)) << "a monster not killed";

    // The body lies a while and then leaves the view; from then on nothing of monster 2001 comes, until a new
    // monster under a new id stands at its home.
    const std::vector<std::string> lying = namesOf(meadow.advance(StandInMeadow::kCorpseTicks - 1));
    EXPECT_EQ(std::count(lying.begin(), lying.end(), "GCMonsterLeave"), 0);
    // Splitting the wait into all ticks but one and then the last pins the exact tick on which the
    // body leaves.
    const StandInMeadow::Frames gone = meadow.advance(1);
    ASSERT_EQ(namesOf(gone), std::vector<std::string>{"GCMonsterLeave"});
    EXPECT_EQ(read<Packets::GCMonsterLeave>(gone[0]).m_nMonsterID, 2001);

    // Standing next to a monster, the own player is hit now and then, never to death.
    const StandInMeadow::Monster& wolf = meadow.monsters().back();
    meadow.walked(wolf.x, wolf.y, {});
    int hits = 0;
    // Twenty strike intervals in a single advance. The check below makes sure this also covers the
    // respawn time, so hits and newcomer show up in the same run of frames.
    const int after = StandInMeadow::kStrikeInterval * 20;
    ASSERT_GT(after, StandInMeadow::kRespawnTicks);
    int newcomers = 0;
    for (const std::string& frame : meadow.advance(after)) {
        if (idOf(frame) == Packets::GCMonsterIntoView::PACKET_ID) {
            EXPECT_EQ(read<Packets::GCMonsterIntoView>(frame).m_nMonsterID, StandInMeadow::kFirstRespawnId);
            ++newcomers;
        }
        if (idOf(frame) == Packets::GCMonsterWalk::PACKET_ID) {
            EXPECT_NE(read<Packets::GCMonsterWalk>(frame).m_nMonsterID, 2001) << "a dead monster never walks";
        }
        if (idOf(frame) == Packets::GCGameFigureChange::PACKET_ID) {
            // Every figure change in this stretch is checked, which holds because the player kills
            // nothing here and so gains no experience.
            EXPECT_GE(read<Packets::GCGameFigureChange>(frame).m_nValue, 100) << "the HUD's HP follows";
        }
        if (idOf(frame) != Packets::GCAttackInfluence::PACKET_ID)
            continue;
        const auto hit = read<Packets::GCAttackInfluence>(frame);
        EXPECT_EQ(hit.m_nTargetID, 5001);
        EXPECT_NE(hit.m_nAttackerID, 2001) << "a dead monster never hits";
        // The player's HP never falls under 100, however many strikes land.
        EXPECT_GE(hit.m_nHp, 100);
        ++hits;
    }
    // Half of the twenty intervals is enough, which leaves room for strikes that don't happen.
    EXPECT_GE(hits, 10);
    // A new monster stands at the killed one's home after a while.
    EXPECT_EQ(newcomers, 1);
    // The replacement is expected in the first entry of the list, alive and under the first
    // respawn id.
    const StandInMeadow::Monster& successor = meadow.monsters().front();
    EXPECT_TRUE(successor.alive);
    EXPECT_EQ(successor.id, StandInMeadow::kFirstRespawnId);
    EXPECT_NE(std::find(log.begin(), log.end(), "world: monster 2101 took the place of monster 2001"),
              log.end());
    // Starts at the line after the death, since hits logged before it are allowed.
    for (std::size_t i = std::find(log.begin(), log.end(), "world: monster 2001 died") - log.begin() + 1;
         i < log.size(); ++i)
        EXPECT_EQ(log[i].find("monster 2001 hits"), std::string::npos) << log[i];
}

// Kills bring experience until a level is full; the level then goes up and the new level's experience is sent
// with the whole record, since a single change never lowers it.
TEST(StandInMeadow, KillsRaiseTheLevelWithTheWholeRecord) {
    StandInMeadow meadow(75);
    meadow.enter(role());
    // Attacks until an attack brings nothing, which is how a dead monster answers, and returns the
    // frames of the attack before that. If the fourth hit kills, the fifth comes back empty and
    // the fourth one's frames are returned. The limit of 20 keeps a monster that doesn't die from
    // looping forever.
    const auto kill = [&](int id) {
        StandInMeadow::Frames last;
        for (int hit = 0; hit < 20; ++hit) {
            StandInMeadow::Frames frames = meadow.attack(7, 2, id);
            if (frames.empty())
                break;
            last = frames;
        }
        return last;
    };
    kill(2001);
    EXPECT_EQ(meadow.level(), 1);
    EXPECT_EQ(meadow.experience(), StandInMeadow::kEntryExperience + StandInMeadow::kKillExperience);
    // With the entry experience, the second kill fills the level, so its frames end with the
    // level-up.
    const StandInMeadow::Frames second = kill(2002);
    const std::vector<std::string> names = namesOf(second);
    // Guards the step back by three from the end in the next check.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(names.end() - 3, names.end()),
        (std::vector<std::string>{"GCRoleAttributeChange", "GCGameFigureChange", "GCGameFigureChange"}));
    // What is over after the level's cost is paid carries on into the next level: entry experience
    // plus two kills, less one level.
    const int left = StandInMeadow::kEntryExperience + 2 * StandInMeadow::kKillExperience -
                     StandInMeadow::kExperiencePerLevel;
    EXPECT_EQ(meadow.level(), 2);
    EXPECT_EQ(meadow.experience(), left);
    // The need grows with the level: level 2 asks for twice the amount of one level.
    EXPECT_EQ(meadow.nextExperience(), 2 * StandInMeadow::kExperiencePerLevel);
    Packets::GCRoleAttributeChange record;
    const std::string& whole = second[second.size() - 3];
    SocketInputStream in(whole.data() + 6, static_cast<int>(whole.size() - 6));
    // Decoded in place instead of through read, so that a failed read ends the test before the
    // values are compared.
    ASSERT_TRUE(Packets::readFields(in, record) && !in.IsFailed());
    EXPECT_EQ(record.m_values.m_nLevel, 2);
    EXPECT_EQ(record.m_values.m_dExp, left);
    EXPECT_EQ(record.m_values.m_dNextExp, 2 * StandInMeadow::kExperiencePerLevel);
    // The level travels in the whole-number field and the experience in the floating-point one;
    // the level's frame comes first.
    EXPECT_EQ(read<Packets::GCGameFigureChange>(second[second.size() - 2]).m_nValue, 2);
    EXPECT_EQ(read<Packets::GCGameFigureChange>(second.back()).m_dValue, left);
}

} // namespace
