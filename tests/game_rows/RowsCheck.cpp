/*
 * Compares the rows of the game's class tables with the names the tree defines, so that a row is
 * completed in the same change as its class. DefinedNames gathers the names from the build's
 * symbol list and from class bodies in headers. collectClassRows turns the differently shaped
 * tables into one list of ClassRowRef, and checkRows sets that list against the names. A row whose
 * class does not exist yet is reported as waiting; one left open although its class exists, or one
 * that is malformed, is a failure.
 */
#include "RowsCheck.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "common/Packet/PacketCatalogue.h"
#include "manager/CoverManager.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UILogicTable.h"
#include "manager/ui/UIMainClosingSets.h"
#include "manager/ui/UIMainEventTable.h"
#include "manager/ui/UIMainHostTable.h"

namespace {

// The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
bool identStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool identChar(char c) {
    return identStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

// "Name" or "Scope::Name".
bool isIdentifier(const std::string& text) {
    // Each turn needs a full name, so an empty text, "::A" and "A::" are all refused. A template
    // such as "A<int>" fails at the "<".
    std::size_t i = 0;
    while (true) {
        if (i >= text.size() || !identStart(text[i]))
            return false;
        while (i < text.size() && identChar(text[i]))
            ++i;
        if (i == text.size())
            return true;
        if (text.compare(i, 2, "::") != 0)
            return false;
        i += 2;
    }
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "A, B::f" as its names.
std::vector<std::string> labelNames(const char* label) {
    // A null label gives no names. An empty part between two commas is kept as "", which checkRows
    // then reports as naming nothing.
    std::vector<std::string> names;
    std::stringstream parts(label ? label : "");
    std::string part;
    while (std::getline(parts, part, ','))
        names.push_back(trim(part));
    return names;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The symbol without its "[abi:...]" tags.
std::string withoutAbiTags(std::string symbol) {
    // Searches from the start again after each removal, which ends because the text gets shorter.
    // "f[abi:cxx11](int)" becomes "f(int)", and a tag without "]" takes the rest of the text with
    // it.
    for (auto at = symbol.find("[abi:"); at != std::string::npos; at = symbol.find("[abi:")) {
        const auto end = symbol.find(']', at);
        symbol.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
    }
    return symbol;
}

// Comments out of a source text, so that prose naming a class defines nothing.
std::string withoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            // Leaves i on the line break, which is written back below so that the words on either
            // side stay apart. A comment that runs to the end of the text ends the loop.
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            // i is on the "*" of the closing mark. This step and the loop's own one pass both
            // characters.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// ---- What the tree defines ----

DefinedNames DefinedNames::fromBuild() {
    // Two sources are needed, because a class that is just data may leave no symbol and is found
    // by its header alone. A missing symbol list throws: carrying on without it could make built
    // classes look undefined and their rows look merely waiting.
    DefinedNames defined;
    std::ifstream symbols(ROWS_DEFINED_NAMES);
    if (!symbols)
        throw std::runtime_error("the build wrote no symbol list at " ROWS_DEFINED_NAMES);
    for (std::string line; std::getline(symbols, line);)
        defined.addSymbolLine(line);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ROWS_CLASSES_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".h")
            defined.addHeaderText(readFile(entry.path().string()));
    return defined;
}

void DefinedNames::addSymbolLine(const std::string& line) {
    // "<hex address> <kind letter> <symbol>"
    const std::size_t space = line.find(' ');
    // In "0040a1 T A::f(int)" the first space is at 6, the kind at 7, another space at 8 and the
    // symbol starts at 9. A line with a blank address begins with a space and is dropped, so
    // symbols that are used but not defined here do not count.
    if (space == std::string::npos || space == 0 || line.size() < space + 4 || line[space + 2] != ' ' ||
        !std::isalpha(static_cast<unsigned char>(line[space + 1])))
        return;
    for (std::size_t i = 0; i < space; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return;
    std::string symbol = withoutAbiTags(line.substr(space + 3));
    // What these helpers belong to is defined as well, so the prefix is cut off and the rest is
    // read as usual. "guard variable for A::f()::x" ends up as A::f.
    for (const char* thunk : {"non-virtual thunk to ", "virtual thunk to ", "covariant return thunk to ",
                              "guard variable for ", "transaction clone for "})
        if (startsWith(symbol, thunk))
            symbol = symbol.substr(std::string(thunk).size());
    for (const char* classSymbol : {"typeinfo name for ", "typeinfo for ", "vtable for ", "VTT for "}) {
        if (startsWith(symbol, classSymbol)) {
            const std::string name = symbol.substr(std::string(classSymbol).size());
            if (isIdentifier(name))
                addClass(name);
            // Returns even when the name is refused, so that a template's type information is not
            // read as a function below.
            return;
        }
    }
    // A function or a variable: the qualified name before the parameters,
    // without a return type in front.
    int depth = 0;
    std::size_t end = symbol.size();
    // A "(" inside template arguments does not end the name, which is why the depth is counted. A
    // variable has no "(" and keeps its whole length. "(anonymous namespace)::f" ends at 0, and
    // the empty name is refused.
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        const char c = symbol[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == '(' && depth == 0) {
            end = i;
            break;
        }
    }
    std::string name = symbol.substr(0, end);
    // "std::vector<int> A::f(int)" has been cut to "std::vector<int> A::f" by now, and the part
    // after the last space is A::f. A destructor's "A::~A" is no identifier and is left out.
    const auto returnType = name.rfind(' ');
    if (returnType != std::string::npos)
        name = name.substr(returnType + 1);
    if (isIdentifier(name))
        addFunction(name);
}

void DefinedNames::addHeaderText(const std::string& text) {
    // "class X {" or "struct X : Base", not a forward declaration nor an enum.
    const std::string code = withoutComments(text);
    // The word before the keyword, kept so that "enum class X {" is not taken for a class.
    std::string previous;
    std::size_t i = 0;
    // skipSpace and word both move the shared position i, so the order in which they are called
    // below is the grammar that is accepted.
    auto skipSpace = [&] {
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])))
            ++i;
    };
    auto word = [&] {
        const std::size_t start = i;
        while (i < code.size() && identChar(code[i]))
            ++i;
        return code.substr(start, i - start);
    };
    while (i < code.size()) {
        if (!identStart(code[i])) {
            ++i;
            continue;
        }
        const std::string keyword = word();
        if ((keyword == "class" || keyword == "struct") && previous != "enum") {
            skipSpace();
            const std::string name = i < code.size() && identStart(code[i]) ? word() : "";
            skipSpace();
            if (code.compare(i, 5, "final") == 0) {
                i += 5;
                skipSpace();
            }
            // A single colon starts the base list, while "::" belongs to a qualified name. In
            // "template <class T>" the name T is followed by ">", so it has no body and is not
            // added.
            const bool body =
                i < code.size() && (code[i] == '{' || (code[i] == ':' && code.compare(i, 2, "::") != 0));
            if (!name.empty() && body)
                addClass(name);
            previous = name;
            continue;
        }
        previous = keyword;
    }
}

// A name proves the scopes in front of it: "A::B::f" adds A and A::B, and the whole name too when
// it is a class. A symbol does not tell a namespace from a class, so namespaces are entered as
// well.
void DefinedNames::addScopes(const std::string& qualified, bool lastIsClass) {
    std::size_t at = 0;
    while ((at = qualified.find("::", at)) != std::string::npos) {
        m_classes.insert(qualified.substr(0, at));
        at += 2;
    }
    if (lastIsClass)
        m_classes.insert(qualified);
}

void DefinedNames::addClass(const std::string& name) {
    addScopes(name, true);
}

void DefinedNames::addFunction(const std::string& qualified) {
    m_functions.insert(qualified);
    // A class with one compiled member function therefore counts as defined, even without a vtable
    // or a header that was read.
    addScopes(qualified, false);
}

bool DefinedNames::defines(const std::string& name) const {
    if (m_classes.count(name) || m_functions.count(name))
        return true;
    // A header's class is known by its plain name; messages live in a namespace.
    const auto last = name.rfind("::");
    // addHeaderText keeps no namespaces, so "Packets::GCTransmitMap" is also looked up as
    // "GCTransmitMap". Other qualified names must match in full.
    return last != std::string::npos && startsWith(name, "Packets::") &&
           m_classes.count(name.substr(last + 2));
}

// ---- The tables ----

namespace {

// Serves the tables whose rows have a name and a test. The name is both the row's label and the
// class looked for, and a null test means that the row is not attached yet.
template <class Table>
void addClassTable(std::vector<ClassRowRef>& out, const char* tableName, const Table& table) {
    for (const auto& row : table.rows())
        out.push_back({tableName, row.name, {row.name}, ClassRowRef::Kind::Attach, row.test != nullptr, ""});
}

// The layout names that build a class of another name.
std::string builtClass(const std::string& layoutName) {
    // Without these the check would look for a class that never exists, such as UIItemAction1, and
    // the row would wait for good. A name that is not listed stands for itself.
    static const std::map<std::string, std::string> aliases = {
        {"CCMenu", "CustomMenu"},
        {"UIItemAction1", "UIItemAction"},
        {"UIItemActionClick1", "UIItemActionClick"},
        {"UIItemActionClick2", "UIItemActionClick"},
        {"UIScrollNPCFunctionItem01", "UIScrollNPCFunctionItem"},
        {"UIScrollNPCFunctionItem02", "UIScrollNPCFunctionItem"},
    };
    const auto alias = aliases.find(layoutName);
    return alias == aliases.end() ? layoutName : alias->second;
}

} // namespace

std::vector<ClassRowRef> collectClassRows() {
    std::vector<ClassRowRef> rows;
    using Kind = ClassRowRef::Kind;

    for (const LayoutLoaderRow& row : CCBLoader::layoutLoaderRows()) {
        const std::string built = builtClass(row.name);
        // The label keeps the layout's own name so the row can be found, while the names to look
        // for use the built class. Either the class or its loader is enough to call the row due.
        rows.push_back({"layout-loader registry",
                        "position " + std::to_string(row.position) + " " + row.name,
                        {built, built + "Loader"},
                        Kind::Attach,
                        row.loader != nullptr,
                        ""});
    }
    addClassTable(rows, "covering-class table", CoverManager::coverClassTable());
    addClassTable(rows, "removeMe release table", UIBaseLayer::hudReleaseTable());
    addClassTable(rows, "HUD hosted-window table", hostedWindowTable());
    addClassTable(rows, "touch manager table", UITouchManager::menuClassTable());

    for (const UILogicRow& row : uiLogicRows()) {
        // A slot without a logic class names nothing that could be built, so there is nothing to
        // check.
        if (!row.logicClass)
            continue;
        std::vector<std::string> names = {row.logicClass};
        if (row.creatorName)
            names.emplace_back(row.creatorName);
        rows.push_back({"HUD logic-slot table", "slot " + std::to_string(row.slot) + " " + row.logicClass,
                        names, Kind::Attach, row.attached(), ""});
    }

    for (const UIMainEventRow& row : UIMainEventCases::rows()) {
        // An event row must have a handler or say what it waits for. One with a handler and no
        // label is complete and adds nothing; one with both is still listed for its label.
        if (!row.handle && !row.waitsFor)
            rows.push_back({"HUD event table",
                            "event " + std::to_string(row.id),
                            {},
                            Kind::Broken,
                            false,
                            "has no case and names nothing it waits for"});
        if (!row.waitsFor)
            continue;
        rows.push_back({"HUD event table", "event " + std::to_string(row.id), labelNames(row.waitsFor),
                        Kind::WaitsFor, false, ""});
    }

    for (const UIMainClosingSet& set : uiMainClosingSets()) {
        int index = 0;
        for (const UIMainClosingStep& step : set.steps) {
            ++index;
            const std::string label =
                std::string(set.name) + " step " + std::to_string(index) + " (" + step.what + ")";
            // A step can add several rows: one broken row for each window missing from the
            // hosted-window table, and a waiting row if it has a label.
            for (const char* window : step.hosted)
                if (!hostedWindowTable().find(window))
                    rows.push_back(
                        {"HUD closing sets",
                         label,
                         {window},
                         Kind::Broken,
                         false,
                         std::string("closes ") + window + ", which is no row of the hosted-window table"});
            if (step.waitsFor)
                rows.push_back(
                    {"HUD closing sets", label, labelNames(step.waitsFor), Kind::WaitsFor, false, ""});
        }
    }

    for (const Packets::PacketRow& row : Packets::packetCatalogue()) {
        const std::string name = std::string("Packets::") + row.className;
        // The message class and its factory are both looked for, so the row falls due as soon as
        // either exists.
        rows.push_back({"message registry",
                        "id " + std::to_string(row.id) + " " + row.className,
                        {name, "Packets::" + Packets::factoryClassName(row.className)},
                        Kind::Attach,
                        row.makeFactory != nullptr,
                        ""});
    }
    return rows;
}

RowsReport checkRows(const std::vector<ClassRowRef>& rows, const DefinedNames& defined) {
    RowsReport report;
    for (const ClassRowRef& row : rows) {
        const std::string where = row.table + ", row " + row.row + ": ";
        switch (row.kind) {
        case ClassRowRef::Kind::Broken:
            report.failures.push_back(where + row.problem);
            break;
        case ClassRowRef::Kind::Attach: {
            // An attached row is done, whether or not its names were found.
            if (row.attached)
                break;
            std::string built;
            // Keeps the first name that is defined, so a row gives one failure even when several
            // of its names exist.
            for (const std::string& name : row.names)
                if (built.empty() && defined.defines(name))
                    built = name;
            if (built.empty())
                report.waiting[row.table].push_back(row.row);
            else
                report.failures.push_back(where + "class " + built +
                                          " is built but the row is not attached; attach it in the change "
                                          "that builds the class");
            break;
        }
        case ClassRowRef::Kind::WaitsFor: {
            // A label is judged name by name, but the row is listed as waiting at most once. With
            // "A, B" and just A defined, A gives a failure and B still keeps the row waiting.
            bool waits = false;
            for (const std::string& name : row.names) {
                if (!isIdentifier(name))
                    report.failures.push_back(where + "the label \"" + name +
                                              "\" names no class or function; say what the row waits for");
                else if (defined.defines(name))
                    report.failures.push_back(where + "still waits for " + name +
                                              ", which the tree defines; complete the row and take " + name +
                                              " off its label");
                else
                    waits = true;
            }
            if (waits)
                report.waiting[row.table].push_back(row.row);
            break;
        }
        }
    }
    return report;
}
