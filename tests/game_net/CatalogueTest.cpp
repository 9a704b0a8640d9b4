/*
 * Checks the table of network messages against the factories built from it. The first tests hold
 * the table to its counts, id ranges and naming rule. The next runs the factory manager's Init and
 * compares what it registered with the table, then makes messages through it and compares their
 * real types with the class names in the rows. A row may lack a makeFactory, which means its class
 * is not built; such rows must stay unregistered, and the last test prints them.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "NetTestSupport.h"
#include "common/Packet/PacketCatalogue.h"
#include "common/Packet/PacketFactoryManager.h"

using Packets::PacketRow;

namespace {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer frees it with std::free. The
    // returned string is copied from the buffer before that happens.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails, the raw name is returned, so a comparison fails with something readable
    // instead of reading null.
    return status == 0 && name ? name.get() : type.name();
}

std::map<PacketID, const PacketRow*> rowsById() {
    std::map<PacketID, const PacketRow*> rows;
    for (const PacketRow& row : Packets::packetCatalogue())
        rows[row.id] = &row;
    return rows;
}

bool isClient(const PacketRow& row) {
    // The prefix decides the direction: CG is sent by the client, GC comes from the server.
    return std::string(row.className).compare(0, 2, "CG") == 0;
}

using CatalogueTest = nettest::NetTest;

} // namespace

TEST_F(CatalogueTest, TheTableHoldsEveryRegisteredMessageOnce) {
    const auto catalogue = Packets::packetCatalogue();
    ASSERT_EQ(catalogue.size(), 693u);
    const auto rows = rowsById();
    EXPECT_EQ(rows.size(), 693u) << "ids are distinct";
    std::set<std::string> classes;
    int client = 0;
    int server = 0;
    std::vector<PacketID> oddServerIds;
    for (const PacketRow& row : catalogue) {
        classes.insert(row.className);
        EXPECT_GE(row.id, 10009);
        EXPECT_LE(row.id, 99996);
        if (isClient(row)) {
            // Client ids are odd and server ids even, with 12001 as the one exception collected
            // below.
            ++client;
            EXPECT_EQ(row.id % 2, 1) << row.className;
        } else {
            // A name with neither prefix stops the test here, so the two counts cover the table:
            // 237 + 456 = 693.
            ASSERT_EQ(std::string(row.className).compare(0, 2, "GC"), 0) << row.className;
            ++server;
            if (row.id % 2 == 1)
                oddServerIds.push_back(row.id);
        }
    }
    EXPECT_EQ(classes.size(), 693u);
    EXPECT_EQ(client, 237);
    EXPECT_EQ(server, 456);
    EXPECT_EQ(oddServerIds, std::vector<PacketID>{12001});
    // at() throws when the id is absent, so a lost row fails the test instead of giving a null
    // pointer.
    EXPECT_STREQ(rows.at(12001)->className, "GCTripleChop");

    // Ids two classes share make the class named here.
    const std::map<PacketID, std::string> shared = {{10019, "CGReqGameScene"},
                                                    {57005, "CGCorvaneReceive"},
                                                    {60204, "GCExtractSkill"},
                                                    {60206, "GCGetSkill"}};
    for (const auto& [id, className] : shared) {
        EXPECT_EQ(rows.at(id)->className, className);
    }
    EXPECT_STREQ(rows.at(50041)->className, "CGHorseFree");
    EXPECT_STREQ(rows.at(50041)->folder, "Packets/horse");

    // Messages the client never makes from a received id.
    for (PacketID id : {50031, 10192, 50652, 90248, 99999}) {
        EXPECT_EQ(rows.count(id), 0u) << id;
    }
    for (const char* name :
         {"GCIntentJoinTeam2", "GCGetAllIDs", "GCGetSkillBook", "GCPullSkillBook", "GCAppStoreIAP",
          "CGReqLodingFinish", "CGActivityFirstRechargeGet", "CGHorse", "LuaPacket"})
        EXPECT_EQ(classes.count(name), 0u) << name;
}

TEST_F(CatalogueTest, FactoriesAreNamedByTheRuleWithItsExceptions) {
    // The names are given directly, without a look at the table. GCHelperReachResp keeps its
    // ending although GCHelperRiseOrderResp loses it, so the ending alone does not settle the
    // factory's name.
    const std::map<std::string, std::string> named = {
        {"CGTaskAccept", "CGTaskAcceptFactory"},
        {"CGCimeliaListReq", "CGCimeliaListFactory"},
        {"GCCimeliaListResp", "GCCimeliaListFactory"},
        {"CGMarriageAskReq", "CGMarriageAskFactory"},
        {"GCHelperRiseOrderResp", "GCHelperRiseOrderFactory"},
        {"GCHelperReachResp", "GCHelperReachRespFactory"},
        {"GCPlayerBuffDelPacket", "GCBuffDelFactory"},
        {"GCPlayerBuffPacket", "GCBuffFactory"},
        {"GCFactionFlagInsert", "GCFactionFlagInsterFactory"},
        {"GCPreventLost_10070", "GCPreventLost_10070Factory"},
    };
    for (const auto& [className, factory] : named) {
        EXPECT_EQ(Packets::factoryClassName(className), factory);
    }

    int droppedEnding = 0;
    int exceptions = 0;
    for (const PacketRow& row : Packets::packetCatalogue()) {
        const std::string plain = std::string(row.className) + "Factory";
        const std::string factory = Packets::factoryClassName(row.className);
        if (factory == plain)
            continue;
        ++exceptions;
        const std::string name = row.className;
        // CGCimeliaListReq has 16 letters; without the last 3 it becomes CGCimeliaList, and adding
        // Factory gives the match. The size test keeps the subtraction from wrapping around. A
        // name cannot end in both forms, so none is counted twice.
        for (const std::string ending : {"Req", "Resp"})
            if (name.size() > ending.size() &&
                name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
                factory == name.substr(0, name.size() - ending.size()) + "Factory")
                ++droppedEnding;
    }
    EXPECT_EQ(droppedEnding, 66);
    // Taking the 66 dropped endings away leaves three names changed in another way, the kind that
    // GCPlayerBuffPacket shows above.
    EXPECT_EQ(exceptions, 69);
}

TEST_F(CatalogueTest, InitRegistersTheFactoryOfEveryBuiltRowAndNothingElse) {
    PacketFactoryManager manager;
    ASSERT_TRUE(manager.Init());
    const auto rows = rowsById();
    // The loop goes through every id below the manager's size and not just the table's, so a
    // factory registered under an id without a row is found too.
    for (PacketID id = 0; id < static_cast<PacketID>(manager.GetSize()); ++id) {
        const auto row = rows.find(id);
        const bool built = row != rows.end() && row->second->makeFactory;
        ASSERT_EQ(manager.CheckPacketID(id), built) << id;
    }

    std::map<PacketID, unsigned int> declared;
    for (const Packets::DeclaredMaxSize& entry : Packets::declaredMaxSizes()) {
        ASSERT_EQ(rows.count(entry.id), 1u) << entry.id;
        declared[entry.id] = entry.size;
    }
    // A declared size of 0 is a real entry, so the check further down asks whether the id is
    // present and not whether its size is nonzero.
    EXPECT_EQ(declared.at(11187), 0u);
    EXPECT_EQ(declared.at(90006), 1602847u);

    int built = 0;
    for (const PacketRow& row : Packets::packetCatalogue()) {
        if (!row.makeFactory)
            continue;
        ++built;
        SCOPED_TRACE(row.className);
        std::unique_ptr<Packets::PacketFactory> factory(row.makeFactory());
        EXPECT_EQ(factory->GetPacketID(), row.id);
        // typeid on a reference to a polymorphic object gives the type it was really made as, not
        // the declared base.
        const Packets::PacketFactory& made = *factory;
        EXPECT_EQ(typeName(typeid(made)), "Packets::" + Packets::factoryClassName(row.className));
        if (declared.count(row.id)) {
            EXPECT_EQ(factory->GetPacketMaxSize(), declared[row.id]);
        }

        // The caller owns what CreatePacket returns. Two are made to show that each call gives a
        // new object and not a shared one.
        std::unique_ptr<Packets::Packet> first(manager.CreatePacket(row.id));
        std::unique_ptr<Packets::Packet> second(manager.CreatePacket(row.id));
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->GetPacketID(), row.id);
        const Packets::Packet &firstMade = *first, &secondMade = *second;
        EXPECT_EQ(typeName(typeid(firstMade)), std::string("Packets::") + row.className);
        EXPECT_EQ(typeName(typeid(secondMade)), std::string("Packets::") + row.className);
        if (isClient(row)) {
            EXPECT_EQ(first->Execute(), 0) << "client messages are only sent";
        }
    }
    // If no row had a factory, the loop above would pass without checking anything; this minimum
    // prevents that.
    EXPECT_GE(built, 3);
}

// Not a check: the rows whose message class is still to be built, so the gap
// shows in every run until it is closed.
TEST_F(CatalogueTest, ListsTheRowsStillWithoutAClass) {
    std::map<std::string, std::vector<std::string>> missing;
    std::size_t count = 0;
    for (const PacketRow& row : Packets::packetCatalogue()) {
        if (row.makeFactory)
            continue;
        // Grouping by folder in a map makes the report come out in folder order, the same on each
        // run.
        missing[row.folder].push_back(std::to_string(row.id) + " " + row.className);
        ++count;
    }
    std::string report;
    for (const auto& [folder, entries] : missing) {
        report += "  " + folder + " (" + std::to_string(entries.size()) + "):";
        for (const std::string& entry : entries)
            report += " " + entry + ",";
        // The last entry's trailing comma is turned into the line break. A folder is in the map
        // only because a row was added to it, so there is always a comma to replace.
        report.back() = '\n';
    }
    std::printf("%zu of %zu registry rows have no message class yet\n%s", count,
                Packets::packetCatalogue().size(), report.c_str());
    // The number also goes into the test's XML report, where it can be followed without reading
    // the printed text.
    RecordProperty("rows_without_class", static_cast<int>(count));
}
