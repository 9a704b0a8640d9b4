#pragma once
// The rows check: the tables keyed by a class or function name (layout
// loaders, covering windows, removeMe releases, the HUD's hosted windows,
// logic slots, event rows and closing steps, the touch manager, the message
// registry) against what the tree as built defines. A row whose class the
// tree defines must be attached; a label saying what a row still waits for
// must name only classes and functions the tree does not define yet.
#include <map>
#include <set>
#include <string>
#include <vector>

// The classes (and namespaces) and the functions of the tree.
class DefinedNames {
public:
    // The game library's symbols listed by the build, and the class
    // definitions of the headers under Classes/.
    static DefinedNames fromBuild();

    // One line of the demangled symbol list ("<address> <kind> <symbol>").
    void addSymbolLine(const std::string& line);
    // The class and struct definitions of one header's text.
    void addHeaderText(const std::string& text);
    void addClass(const std::string& name);
    void addFunction(const std::string& qualified);

    // A plain name is a class; a qualified one a class or a function.
    bool defines(const std::string& name) const;
    std::size_t classCount() const { return m_classes.size(); }
    std::size_t functionCount() const { return m_functions.size(); }

private:
    void addScopes(const std::string& qualified, bool lastIsClass);

    std::set<std::string> m_classes;
    std::set<std::string> m_functions;
};

// One row of one table, as the check sees it.
struct ClassRowRef {
    enum class Kind {
        // The row names a class (or its maker) and is attached or not.
        Attach,
        // The row's label names what it still waits for.
        WaitsFor,
        // The row is wrong whatever the tree defines (the message says why).
        Broken,
    };
    std::string table;
    std::string row;
    std::vector<std::string> names;
    Kind kind = Kind::Attach;
    bool attached = false;
    std::string problem; // for Broken
};

struct RowsReport {
    // One line per fault, naming the table, the row and the class.
    std::vector<std::string> failures;
    // Per table, the rows still waiting for a class that is not built.
    std::map<std::string, std::vector<std::string>> waiting;
};

// Every row of every class-keyed table of the game, as the tables are now.
std::vector<ClassRowRef> collectClassRows();
RowsReport checkRows(const std::vector<ClassRowRef>& rows, const DefinedNames& defined);
