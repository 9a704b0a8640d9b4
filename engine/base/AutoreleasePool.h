#pragma once
// The one auto-release pool, drained at the end of every frame.
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    // An object may be added more than once; each entry is one release.
    void addObject(Ref* object);
    // Releases every pending entry. Objects autoreleased while draining wait
    // for the next drain.
    void drain();
    std::size_t pendingCount() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
};

} // namespace engine
