#pragma once
// Insertion-ordered maps of references keyed by text or by int. Iteration and
// the key list follow insertion order; setting an existing key replaces the
// value and moves the entry to the end.
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

namespace engine {

template <class Key> class DictionaryOf : public Ref {
public:
    using Entry = std::pair<Key, Ref*>;

    static DictionaryOf* create() { return createRefWith<DictionaryOf>(noInit); }
    ~DictionaryOf() override { removeAllObjects(); }

    void setObject(Ref* object, const Key& key) {
        if (!object)
            return;
        object->retain(); // before the old value goes: it may be the same object
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            Ref* old = it->second->second;
            m_entries.erase(it->second);
            m_index.erase(it);
            old->release();
        }
        m_entries.emplace_back(key, object);
        m_index[key] = std::prev(m_entries.end());
    }

    Ref* objectForKey(const Key& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : it->second->second;
    }

    template <class T> T* objectForKeyAs(const Key& key) const { return dynamic_cast<T*>(objectForKey(key)); }

    void removeObjectForKey(const Key& key) {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return;
        Ref* old = it->second->second;
        m_entries.erase(it->second);
        m_index.erase(it);
        old->release();
    }

    void removeAllObjects() {
        std::list<Entry> old;
        old.swap(m_entries);
        m_index.clear();
        for (auto& e : old)
            e.second->release();
    }

    std::size_t count() const { return m_entries.size(); }
    // A snapshot, in insertion order: safe to walk while changing the dictionary.
    std::vector<Key> allKeys() const {
        std::vector<Key> keys;
        keys.reserve(m_entries.size());
        for (auto& e : m_entries)
            keys.push_back(e.first);
        return keys;
    }
    const std::list<Entry>& entries() const { return m_entries; }

private:
    std::list<Entry> m_entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

using Dictionary = DictionaryOf<std::string>;
using IntDictionary = DictionaryOf<int>;

} // namespace engine
