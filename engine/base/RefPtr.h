#pragma once
// Owning smart pointer for engine-internal references.
#include <utility>

namespace engine {

template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) { // NOLINT: implicit by design, like a raw pointer
        if (m_p)
            m_p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    // Takes over the reference the caller holds (a fresh `new`), without a
    // retain of its own.
    static RefPtr adopt(T* p) {
        RefPtr held;
        held.m_p = p;
        return held;
    }
    RefPtr(RefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    // From a pointer to a derived class, taking over its reference.
    template <class U> RefPtr(RefPtr<U>&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    ~RefPtr() {
        if (m_p)
            m_p->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.m_p);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = m_p;
            m_p = o.m_p;
            o.m_p = nullptr;
            if (old)
                old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p)
            p->retain();
        T* old = m_p;
        m_p = p;
        if (old)
            old->release();
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const T* p) const { return m_p == p; }
    bool operator!=(const T* p) const { return m_p != p; }
    friend bool operator==(const T* p, const RefPtr& r) { return p == r.m_p; }
    friend bool operator!=(const T* p, const RefPtr& r) { return p != r.m_p; }

private:
    template <class U> friend class RefPtr;
    T* m_p = nullptr;
};

} // namespace engine
