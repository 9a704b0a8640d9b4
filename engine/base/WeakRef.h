#pragma once
// A reference that does not keep its object alive and reads null once the
// object is gone. For links that must not form a cycle or keep a window
// alive: a widget's callback target, a label's click receiver.
//
// The object and its weak references share one small block: the object holds
// it while alive and clears it when its destruction starts; the block goes
// with the last of its holders. Weak references are used on the GL thread
// only, like the reference counts themselves.
#include "engine/base/Ref.h"

namespace engine {

struct WeakRefBlock {
    Ref* object;        // null once the object is being destroyed
    unsigned int holds; // the object (while alive) and every weak reference
};

inline void dropWeakRefBlock(WeakRefBlock* block) {
    if (block && --block->holds == 0)
        delete block;
}

template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { reset(object); } // NOLINT: implicit by design, like RefPtr
    WeakRef(const WeakRef& o) : m_object(o.m_object), m_block(o.m_block) {
        if (m_block)
            ++m_block->holds;
    }
    WeakRef(WeakRef&& o) noexcept : m_object(o.m_object), m_block(o.m_block) {
        o.m_object = nullptr;
        o.m_block = nullptr;
    }
    ~WeakRef() { dropWeakRefBlock(m_block); }

    WeakRef& operator=(const WeakRef& o) {
        if (this != &o) {
            if (o.m_block)
                ++o.m_block->holds;
            dropWeakRefBlock(m_block);
            m_object = o.m_object;
            m_block = o.m_block;
        }
        return *this;
    }
    WeakRef& operator=(WeakRef&& o) noexcept {
        if (this != &o) {
            dropWeakRefBlock(m_block);
            m_object = o.m_object;
            m_block = o.m_block;
            o.m_object = nullptr;
            o.m_block = nullptr;
        }
        return *this;
    }
    WeakRef& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        WeakRefBlock* block = object ? static_cast<Ref*>(object)->acquireWeakRefBlock() : nullptr;
        dropWeakRefBlock(m_block);
        m_object = object;
        m_block = block;
    }

    // The object, or null when none was given or it has been destroyed.
    T* get() const { return m_block && m_block->object ? m_object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    WeakRefBlock* m_block = nullptr;
};

} // namespace engine
