/*
 * Exercises the path from a stored text to the string shown on screen: rewriting "$1" marks to
 * "%s", filling placeholders, reading rows through caches, and choosing text ids for game names.
 * The format tests work on literals alone. The fixture tests build a fresh package database from
 * textRows() first, then look texts up by id or key. Where caching matters, a test reads a row,
 * changes the database underneath and reads again, so the order of reads and updates is part of
 * what is checked.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "db/CLanguageData.h"

namespace {

// Interface texts "t<id>" for the ids the game-code names use, and a few
// texts with placeholders.
std::string textRows() {
    // Since each text repeats its own id, a result such as "t4984" tells which id a name function
    // looked up. An id added to a name function needs an entry here before its name can be tested.
    const int ids[] = {66,   4984, 4983, 5291, 4982, 2078, 2077, 2679, 2678, 2535, 2534, 6483,
                       5528, 2457, 2456, 2819, 3332, 6504, 57,   2308, 3520, 5560, 2340, 100120};
    std::string rows = "INSERT INTO t_language_flash (id, keyid, f_text) VALUES ";
    for (int id : ids)
        rows +=
            "(" + std::to_string(id) + ", 'k" + std::to_string(id) + "', 't" + std::to_string(id) + "'), ";
    // The loop leaves a trailing comma, so these rows continue the same VALUES list and its
    // semicolon ends the statement. Id 8 is left out on purpose: a cache test reads it as missing
    // and inserts it later.
    rows += R"sql((1, 'one', 'Level $1 of $2'), (2, 'plain', 'No placeholders'),
        (3, 'three', 'Gold %d, rate %f, name %s'), (7, 'seven', 'Seven'), (9, 'nine', '100%% done by $1');
    INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (1234, 'k', 'Hello $1', 9, 16711680);
    INSERT INTO t_expression_conversion (f_id, f_original, f_result) VALUES (1, '/smile', 'grin'), (2, '/cry', 'tears');
    )sql";
    return rows;
}

class TextTest : public GameStateTest {
protected:
    // The base fixture goes first because the package database is built on what it sets up. A
    // fatal failure here makes the test framework skip the test body.
    void SetUp() override {
        GameStateTest::SetUp();
        packageDb(textRows());
        ASSERT_NE(DBManager::getInstance(), nullptr);
    }
};

} // namespace

TEST(TransitionFormat, TurnsDollarAndDigitIntoATextPlaceholder) {
    // A "$" counts only when a digit follows directly, so "$9$" becomes "%s$" and the last "$"
    // stays. In "$$1" the second "$" does not start a placeholder although a digit follows it, and
    // the text stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"$1 and $2", "%s and %s"}, {"a$1$2", "a%s%s"}, {"$9$", "%s$"}, {"$", "$"},
        {"$x$ 1", "$x$ 1"},         {"$$1", "$$1"},     {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.first;
        // The rewrite happens in place, so each literal is copied into a string first.
        TransitionFormat(text);
        EXPECT_EQ(text, c.second) << c.first;
    }
}

TEST(LanguageFormat, FillsPlaceholdersWithOurOwnSubstitution) {
    struct Case {
        const char* text;
        // The types the caller declares for its arguments, in order. It may be null, and
        // characters between the types are skipped: "%d,%s" declares two.
        const char* types;
        // May hold fewer values than the types declare; the placeholder left over then stays
        // visible in the result.
        std::vector<FormatArg> args;
        std::string expected;
    };
    const std::string longArg(3000, 'x');
    // "no match!" appears when the text has more placeholders than declared types: "%d and %d"
    // needs two and "%d" gives one. Spare types do no harm, as "%d items" with "%d,%s" shows. In
    // "%%d" the second percent sign and the d are taken as the placeholder, so 5 gives "%5". The
    // last case is cut from 3000 characters to 2047.
    const Case cases[] = {
        {"Level %s of %s", "%s%s", {"3", "9"}, "Level 3 of 9"},
        {"No placeholders", "%d", {5}, "No placeholders"},
        // The caller's type decides how its argument is written.
        {"%d", "%s", {"seven"}, "seven"},
        {"%s items", "%d", {7}, "7 items"},
        {"%d and %d", "%d", {1}, "no match!"},
        {"%d and %d", nullptr, {}, "no match!"},
        {"%d items", "%d,%s", {7, "extra"}, "7 items"},
        {"rate %f", "%f", {1.5}, "rate 1.500000"},
        // "%%" shows one percent sign; any other "%" that is no placeholder
        // stays as it is.
        {"100%% off %d", "%d", {5}, "100% off 5"},
        {"100%% done by %s", "%s", {"me"}, "100% done by me"},
        {"100% done", "%s", {"me"}, "100% done"},
        {"%%d", "%d", {5}, "%5"},
        {"ends with %", "", {}, "ends with %"},
        {"%n %s %p %x", "%s", {"safe"}, "%n safe %p %x"},
        // A placeholder without an argument, or with one that does not fit,
        // stays in the text.
        {"%s is %d", "%s%d", {"a"}, "a is %d"},
        {"%d", "%d", {"text"}, "%d"},
        {"%s", "%s", {longArg}, std::string(2047, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Language::GetMatchText(c.text, c.types, c.args), c.expected) << c.text << " / " << c.types;
}

TEST(LanguageFormat, ModifyMatchSymbolRewritesEachPlaceholderToItsType) {
    std::string text = "a %d b %s %% c";
    // Types are dealt out from left to right: the first placeholder turns from "%d" into "%s", the
    // second from "%s" into "%d". The "%%" uses up no type, otherwise two types would not suffice.
    EXPECT_TRUE(Language::ModifyMatchSymbol(&text, "%s%d"));
    EXPECT_EQ(text, "a %s b %d %% c");
    std::string plain = "plain";
    EXPECT_TRUE(Language::ModifyMatchSymbol(&plain, ""));
    std::string two = "%d %d";
    // Two placeholders against one type is the mismatch that GetMatchText shows as "no match!".
    EXPECT_FALSE(Language::ModifyMatchSymbol(&two, "%d"));
    // A null text or a null type list is answered with false instead of being read.
    EXPECT_FALSE(Language::ModifyMatchSymbol(nullptr, "%d"));
    EXPECT_FALSE(Language::ModifyMatchSymbol(&text, nullptr));
}

TEST_F(TextTest, GetTextReadsTheInterfaceTextAndFormatsIt) {
    // The row holds "Level $1 of $2". Even without arguments the caller receives the rewritten
    // "%s" form, by id and by key alike.
    EXPECT_EQ(Language::GetText(1), "Level %s of %s");
    EXPECT_EQ(Language::GetText(std::string("one")), "Level %s of %s");
    EXPECT_EQ(Language::GetText(999), "");
    EXPECT_EQ(Language::GetText(1, "%s%s", "3", std::string("9")), "Level 3 of 9");
    // The number 3 goes into a slot that reads "%s" after the rewrite; the declared "%d" decides
    // how it is written.
    EXPECT_EQ(Language::GetText(std::string("one"), "%d%s", 3, "9"), "Level 3 of 9");
    EXPECT_EQ(Language::GetText(1, "%s", "3"), "no match!");
    EXPECT_EQ(Language::GetText(2, "%d", 5), "No placeholders");
    // This row is stored with "%d", "%f" and "%s" instead of "$" marks, and such texts are filled
    // just the same. 0.5 is written with six decimals.
    EXPECT_EQ(Language::GetText(3, "%d%f%s", 12, 0.5, "Ann"), "Gold 12, rate 0.500000, name Ann");
    EXPECT_EQ(Language::GetText(999, "%d", 5), "");
    // Both steps meet here: "100%% done by $1" first becomes "100%% done by %s", then the argument
    // goes in and the double percent sign shrinks to one.
    EXPECT_EQ(Language::GetText(9, "%s", "me"), "100% done by me");
}

TEST_F(TextTest, InterfaceTextsAreReadOncePerIdAndPerKeyApart) {
    EXPECT_EQ(db().queryLanguage(7), "Seven");
    EXPECT_EQ(db().queryLanguage(8), "");
    // Writes to the database behind the caches' back, so an old answer afterwards can only come
    // from a cache.
    changeWorkingCopy("UPDATE t_language_flash SET f_text = 'Changed' WHERE id = 7;"
                      "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (8, 'eight', 'Eight');");
    // From the cache, the missing row included.
    EXPECT_EQ(db().queryLanguage(7), "Seven");
    EXPECT_EQ(db().queryLanguage(8), "");
    // A key look-up is not answered by the id's entry, and then has its own.
    EXPECT_EQ(db().queryLanguage(std::string("seven")), "Changed");
    EXPECT_EQ(db().queryLanguage(std::string("eight")), "Eight");
    changeWorkingCopy("UPDATE t_language_flash SET f_text = 'Again' WHERE id = 7;");
    // The key's entry was made after the first update and before the second, so it holds "Changed"
    // while the id's entry still holds "Seven". One row can thus be cached with two different
    // texts.
    EXPECT_EQ(db().queryLanguage(std::string("seven")), "Changed");
    EXPECT_EQ(db().queryLanguage(7), "Seven");

    DataManager* state = DataManager::getInstance();
    // Ids 7 and 8 make two entries, the keys "seven" and "eight" the other two. Id 8 counts
    // although its row was missing when it was read. The counts are taken before the key look-ups
    // below, which might add entries.
    EXPECT_EQ(state->getLanguageFlashCache()->count(), 2u);
    EXPECT_EQ(state->getLanguageFlashKeyCache()->count(), 2u);

    // The key is a value of the query, never part of its text.
    EXPECT_EQ(db().queryLanguage(std::string("x' OR '1'='1")), "");
    EXPECT_EQ(db().queryLanguage(std::string("it's")), "");
}

TEST_F(TextTest, MessageTextsAreReadOncePerId) {
    // Unlike GetText, this look-up returns the stored "$1" as it is; no rewrite to "%s" takes
    // place.
    EXPECT_EQ(db().queryShowMsg(1234), "Hello $1");
    EXPECT_EQ(db().queryLanguageColor(1234), 16711680);
    EXPECT_EQ(db().queryShowMsg(1235), "");
    // Text and colour change together, so the checks below show that both come from the entry
    // cached for the id, not from a new read.
    changeWorkingCopy("UPDATE t_language SET f_text = 'Changed', f_color = 1 WHERE id = 1234;"
                      "INSERT INTO t_language (id, f_text) VALUES (1235, 'Late');");
    EXPECT_EQ(db().queryShowMsg(1234), "Hello $1");
    EXPECT_EQ(db().queryLanguageColor(1234), 16711680);
    EXPECT_EQ(db().queryShowMsg(1235), "");
    // The colour alone reads the row, and caches it for the text.
    EXPECT_EQ(db().queryLanguageColor(1236), 0);

    CLanguageData* cached = DataManager::getInstance()->getLanguageDataForCache(1234);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->m_nID, 1234);
    EXPECT_EQ(cached->m_nValue, 9);
    // Id 1236 has no row, yet asking for its colour left an entry, just as a found row would.
    EXPECT_NE(DataManager::getInstance()->getLanguageDataForCache(1236), nullptr);

    // Message texts have no key look-up.
    EXPECT_EQ(db().queryShowMsg(std::string("k")), "");
    // The key look-up above must not leave its result in the cache under id 0.
    EXPECT_EQ(DataManager::getInstance()->getLanguageDataForCache(0), nullptr);
}

TEST_F(TextTest, EmoticonCodesAndMeanings) {
    // A starting value that no row contains, so a look-up that failed to write its result would
    // show.
    std::string text = "unchanged";
    db().queryMeaningWithIndex("/smile", text);
    EXPECT_EQ(text, "grin");
    // The parameters are swapped compared with the call above: the result comes first, the meaning
    // second.
    db().queryIndexWithMeaning(text, "tears");
    EXPECT_EQ(text, "/cry");
    // The string still holds "/cry" here. A code without a match overwrites it, so no earlier
    // result lingers.
    db().queryMeaningWithIndex("/none' OR '1'='1", text);
    EXPECT_EQ(text, "");
}

TEST_F(TextTest, GameCodeNames) {
    struct Case {
        const char* call;
        // Wrapped in a function so that the look-up runs in the loop, next to the label that names
        // it on failure.
        std::function<std::string()> name;
        std::string expected;
    };
    // The values sit on the edges of each accepted range: equip points 15 and 16 share a text,
    // while 14 and 17 have none. For task types the flag selects between two texts, 2078 and 2077
    // for type 1. Type 9 gives "treasure" for both flags, a text that textRows() does not contain.
    // The box variant adds its brackets even around a type without a name.
    const Case cases[] = {
        {"GetJobName(1)", [] { return LanguageEx::GetJobName(1); }, "t4984"},
        {"GetJobName(3)", [] { return LanguageEx::GetJobName(3); }, "t5291"},
        {"GetJobName(0)", [] { return LanguageEx::GetJobName(0); }, ""},
        {"GetJobNameEx(0)", [] { return LanguageEx::GetJobNameEx(0); }, "t66"},
        {"GetJobNameEx(4)", [] { return LanguageEx::GetJobNameEx(4); }, "t4982"},
        {"GetJobNameEx(5)", [] { return LanguageEx::GetJobNameEx(5); }, ""},
        {"GetTaskTypeName(1, true)", [] { return LanguageEx::GetTaskTypeName(1, true); }, "t2078"},
        {"GetTaskTypeName(1, false)", [] { return LanguageEx::GetTaskTypeName(1, false); }, "t2077"},
        {"GetTaskTypeName(8, true)", [] { return LanguageEx::GetTaskTypeName(8, true); }, "t6483"},
        {"GetTaskTypeName(8, false)", [] { return LanguageEx::GetTaskTypeName(8, false); }, "t5528"},
        {"GetTaskTypeName(9, true)", [] { return LanguageEx::GetTaskTypeName(9, true); }, "treasure"},
        {"GetTaskTypeName(9, false)", [] { return LanguageEx::GetTaskTypeName(9, false); }, "treasure"},
        {"GetTaskTypeName(3, true)", [] { return LanguageEx::GetTaskTypeName(3, true); }, ""},
        {"GetTaskTypeNameBox(10, false)", [] { return LanguageEx::GetTaskTypeNameBox(10, false); },
         "[t2456]"},
        {"GetTaskTypeNameBox(3, false)", [] { return LanguageEx::GetTaskTypeNameBox(3, false); }, "[]"},
        {"GetEquipPointName(1)", [] { return LanguageEx::GetEquipPointName(1); }, "t2819"},
        {"GetEquipPointName(15)", [] { return LanguageEx::GetEquipPointName(15); }, "t3332"},
        {"GetEquipPointName(16)", [] { return LanguageEx::GetEquipPointName(16); }, "t3332"},
        {"GetEquipPointName(70)", [] { return LanguageEx::GetEquipPointName(70); }, "t6504"},
        {"GetEquipPointName(14)", [] { return LanguageEx::GetEquipPointName(14); }, ""},
        {"GetEquipPointName(17)", [] { return LanguageEx::GetEquipPointName(17); }, ""},
        {"GetItemAttributeName(0)", [] { return LanguageEx::GetItemAttributeName(0); }, "t57"},
        {"GetItemAttributeName(10)", [] { return LanguageEx::GetItemAttributeName(10); }, "t2308"},
        {"GetItemAttributeName(11)", [] { return LanguageEx::GetItemAttributeName(11); }, ""},
        {"GetFactionPostName(0)", [] { return LanguageEx::GetFactionPostName(0); }, "t3520"},
        {"GetFactionPostName(5)", [] { return LanguageEx::GetFactionPostName(5); }, "t5560"},
        {"GetFactionPostName(6)", [] { return LanguageEx::GetFactionPostName(6); }, ""},
        {"getCityPostNameByFactionPost(1)", [] { return LanguageEx::getCityPostNameByFactionPost(1); },
         "t2340"},
        {"getCityPostNameByFactionPost(100)", [] { return LanguageEx::getCityPostNameByFactionPost(100); },
         "t100120"},
        {"getCityPostNameByFactionPost(0)", [] { return LanguageEx::getCityPostNameByFactionPost(0); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name(), c.expected) << c.call;
}
