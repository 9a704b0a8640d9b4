#pragma once
// The bone-animation pool: layout nodes whose timelines play an effect, built
// from the bone-animation resource table and kept per animation id for reuse.
// A node's tag is its pool state: 1 while a user holds it, 0 when idle. Users
// set 1 when they take a node and give it back with 0, off its parent, when
// its timeline completes; idle nodes leave the pool on the next sweep.
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Array;
class Node;
} // namespace engine

class CBoneAnimatManager : public engine::Ref {
public:
    // The portal animation: never pooled, only built through
    // getBoneAnimat_Transfer.
    static constexpr int kTransferAnimat = 190008;
    static constexpr int kInUse = 1;
    static constexpr int kIdle = 0;

    // Created on first use with an empty pool.
    static CBoneAnimatManager* getInstance();
    // Releases every pool and deletes the singleton.
    static void dispose();

    bool init();
    void initAll() {}

    // Pooled: the first idle node of the id, else a new one while the pool
    // holds fewer than the row's pool size. Not pooled: a new node outside
    // the pool. Null for the portal animation, a missing row, a full pool or
    // a layout that cannot be built. The node comes with tag 0; the caller
    // marks it in use.
    engine::Node* getBoneAnimat(int animationId, bool pooled);
    // A new node outside the pool, the portal animation included.
    engine::Node* getBoneAnimat_Transfer(int animationId);
    // Builds one node of the id (appended to its pool array when pooled).
    engine::Node* initCCBIAnimat(int animationId, bool pooled);

    // Stops the id's nodes in use and takes them off their parents, then
    // drops the idle ones. Ids of 0 or less do nothing.
    void stopBoneAnimat(int animationId);
    // Drops the array's idle nodes (off their parents too); nodes in use stay.
    void releaseBone(engine::Array* animations);
    // The periodic sweep: releaseBone on every pool array.
    void tick();
    // Before a map is entered: every node is stopped, marked idle and taken
    // off its parent, and every pool array emptied (the arrays stay).
    void reSet();
    // reSet, then forgets the arrays too.
    void releseAll();

    // The pool array of an id; null when the id has none.
    engine::Array* getPool(int animationId) const;

private:
    CBoneAnimatManager() = default;
    ~CBoneAnimatManager() override;

    engine::RefPtr<engine::IntDictionary> m_pPools;
};
