// The rows check over the game's class-keyed tables, against the classes and
// functions of the tree as built.
#include <gtest/gtest.h>

#include <iostream>

#include "RowsCheck.h"
#include "common/utils/ClassTable.h"
#include "manager/CoverManager.h"

namespace {

// Runs checkRows twice over the game's live tables and once over hand-made rows, then judges the
// report it returns. The live tests share one DefinedNames, filled from the build on first use and
// kept for the process. One test detaches a row of the shared cover table, so it must restore the
// table before it asserts. The last test builds its own DefinedNames from literal text, so its
// verdicts do not depend on what the tree defines.
const DefinedNames& built() {
    static const DefinedNames names = DefinedNames::fromBuild();
    return names;
}

// The separator goes in only once text holds something, so nothing leads or trails: {"a", "b"}
// with ", " gives "a, b", and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines, const char* separator) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : separator) + line;
    return text;
}

TEST(RowsCheck, ReadsTheTreeAsBuilt) {
    const DefinedNames& names = built();
    // Classes and functions that every build of the game has.
    for (const char* name : {"UIMainLogic", "CoverManager", "UIMainLogic::closeAllUI", "Packets::CGShare"})
        EXPECT_TRUE(names.defines(name)) << name;
    EXPECT_FALSE(names.defines("NoSuchWindowAnywhere"));
    EXPECT_FALSE(names.defines("UIMainLogic::noSuchOperation"));
}

TEST(RowsCheck, EveryRowOfABuiltClassIsAttached) {
    const RowsReport report = checkRows(collectClassRows(), built());
    EXPECT_TRUE(report.failures.empty()) << joined(report.failures, "\n");
    // Waiting rows are printed and not failed: a class that is not built yet is an expected state.
    for (const auto& [table, rows] : report.waiting)
        std::cout << table << ": " << rows.size()
                  << " rows wait for classes not built yet: " << joined(rows, ", ") << "\n";
}

TEST(RowsCheck, ACoverRowLeftUnattachedFailsNamingTableRowAndClass) {
    // Taken by reference, since a copy would leave the table that collectClassRows reads
    // unchanged.
    auto& table = CoverManager::coverClassTable();
    ASSERT_NE(table.find("UITips1"), nullptr);
    // The row has to start attached; otherwise the single failure below would not come from the
    // detaching.
    ASSERT_NE(table.find("UITips1")->test, nullptr) << "the built message box is attached";
    table.attach("UITips1", nullptr);
    const RowsReport report = checkRows(collectClassRows(), built());
    // The report is already complete here. Restoring comes before the assertions because a failing
    // ASSERT leaves the test at once, and later tests in the process would then see the detached
    // row.
    table.reset();
    ASSERT_EQ(report.failures.size(), 1u) << joined(report.failures, "\n");
    const std::string& failure = report.failures.front();
    EXPECT_NE(failure.find("covering-class table"), std::string::npos) << failure;
    EXPECT_NE(failure.find("row UITips1"), std::string::npos) << failure;
    EXPECT_NE(failure.find("class UITips1 is built"), std::string::npos) << failure;
}

TEST(RowsCheck, JudgesEachKindOfRow) {
    DefinedNames defined;
    // Built becomes a known class only as the scope of its function; no line names it alone.
    defined.addSymbolLine("0000000000000010 T Built::open(int)");
    defined.addSymbolLine("0000000000000000 V typeinfo for Shown");
    defined.addSymbolLine("0000000000000000 W Packets::GCMade::Reads(SocketInputStream&)");
    defined.addHeaderText(
        "// class Mentioned : in a comment only\nclass Declared;\nenum class Kind : int {};\n"
        "class Written final : public Base {\n};\n");
    using Kind = ClassRowRef::Kind;
    // The order is row, fails, waits. In "loader built" one defined name out of two is enough to
    // fail an unattached row, while a WaitsFor row passes only when its names could still be
    // built: prose such as "item records" fails.
    const struct {
        ClassRowRef row;
        bool fails;
        bool waits;
    } cases[] = {
        {{"t", "built, attached", {"Built"}, Kind::Attach, true, ""}, false, false},
        {{"t", "built, unattached", {"Built"}, Kind::Attach, false, ""}, true, false},
        {{"t", "typeinfo only", {"Shown"}, Kind::Attach, false, ""}, true, false},
        {{"t", "header only", {"Written"}, Kind::Attach, false, ""}, true, false},
        {{"t", "loader built", {"Missing", "Built"}, Kind::Attach, false, ""}, true, false},
        {{"t", "message", {"Packets::GCMade"}, Kind::Attach, false, ""}, true, false},
        {{"t", "comment", {"Mentioned"}, Kind::Attach, false, ""}, false, true},
        {{"t", "forward", {"Declared"}, Kind::Attach, false, ""}, false, true},
        {{"t", "enum", {"Kind"}, Kind::Attach, false, ""}, false, true},
        {{"t", "waits", {"Missing", "Other::call"}, Kind::WaitsFor, false, ""}, false, true},
        {{"t", "waits for a built call", {"Built::open"}, Kind::WaitsFor, false, ""}, true, false},
        {{"t", "waits for prose", {"item records"}, Kind::WaitsFor, false, ""}, true, false},
        {{"t", "broken", {"X"}, Kind::Broken, false, "closes X"}, true, false},
    };
    for (const auto& c : cases) {
        // One row per report, so the entries found can only come from this case.
        const RowsReport report = checkRows({c.row}, defined);
        EXPECT_EQ(!report.failures.empty(), c.fails) << c.row.row;
        EXPECT_EQ(report.waiting.count("t") == 1, c.waits) << c.row.row;
        if (!report.failures.empty()) {
            // rfind with start 0 can match only at the beginning, so this tests a prefix, such as
            // "t, row broken: ".
            EXPECT_EQ(report.failures.front().rfind("t, row " + c.row.row + ": ", 0), 0u)
                << report.failures.front();
        }
    }
}

} // namespace
