#pragma once
// Tables keyed by the program's classes (covering windows, the HUD's release
// calls, later the layout loaders and window registries). The whole table is
// data from the start, one row per class name in its fixed order; a row is
// attached (its class test filled in) by the change that builds its class.
// An unattached row never matches, and `unattached` lists those rows so the
// gap stays visible.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

// Whether the object is of a class (or of a class derived from it).
using ClassTest = bool (*)(const engine::Ref* object);

template <class T> bool isKindOf(const engine::Ref* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// Row is a struct with `const char* name` and `ClassTest test` first; it may
// carry more (what the table hands out for a match).
template <class Row> class ClassTable {
public:
    explicit ClassTable(std::vector<Row> rows) : m_rows(rows), m_original(std::move(rows)) {}

    const std::vector<Row>& rows() const { return m_rows; }

    // The row of that class name; null when the table has none.
    Row* find(const std::string& name) {
        for (Row& row : m_rows)
            if (name == row.name)
                return &row;
        return nullptr;
    }
    const Row* find(const std::string& name) const { return const_cast<ClassTable*>(this)->find(name); }

    // The first row, in table order, whose class the object is of; null for none or a null object.
    const Row* match(const engine::Ref* object) const {
        if (!object)
            return nullptr;
        for (const Row& row : m_rows)
            if (row.test && row.test(object))
                return &row;
        return nullptr;
    }
    // Whether the object is of the class of the named row (false while the row is unattached).
    bool is(const std::string& name, const engine::Ref* object) const {
        const Row* row = find(name);
        return object && row && row->test && row->test(object);
    }

    // Tests put small classes of their own on rows by name; false for a name the table lacks.
    bool attach(const std::string& name, ClassTest test) {
        Row* row = find(name);
        if (!row)
            return false;
        row->test = test;
        return true;
    }
    // Back to the rows as built.
    void reset() { m_rows = m_original; }

    // Names of the rows whose class is not attached, in table order.
    std::vector<std::string> unattached() const {
        std::vector<std::string> names;
        for (const Row& row : m_original)
            if (!row.test)
                names.emplace_back(row.name);
        return names;
    }

private:
    std::vector<Row> m_rows;
    std::vector<Row> m_original;
};
