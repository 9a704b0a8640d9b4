#pragma once
// An ordered array of references; it retains what it holds.
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);
    ~Array() override;

    std::size_t count() const { return m_data.size(); }
    Ref* objectAtIndex(std::size_t index) const { return index < m_data.size() ? m_data[index] : nullptr; }
    Ref* lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }
    // Index of the first occurrence by identity, or npos.
    std::size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    void removeObjectAtIndex(std::size_t index);
    // Removes the first occurrence, by identity.
    void removeObject(Ref* object);
    void removeLastObject();
    void removeAllObjects();
    void replaceObjectAtIndex(std::size_t index, Ref* object);

    const std::vector<Ref*>& data() const { return m_data; }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::vector<Ref*> m_data;
};

} // namespace engine
