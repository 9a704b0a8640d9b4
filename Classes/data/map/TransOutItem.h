#pragma once
// A teleport point: where it stands and the scene it leads to.
#include "engine/base/Ref.h"

struct T_TRANSPORT;

class TransOutItem : public engine::Ref {
public:
    // Every value 0.
    static TransOutItem* create();
    // A copy of the six values; a null point leaves them 0.
    static TransOutItem* create(const TransOutItem* other);
    // The point of a transport-table row, enabled; null for a null row or
    // when the point cannot be made.
    static TransOutItem* create(const T_TRANSPORT* row);
    virtual bool init() { return true; }

    int m_nTransportID = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    // 1 when made from a table row.
    int m_bEnabled = 0;
    // The scene the point leads to.
    int m_nTargetScene = 0;
    // The scene the point stands in.
    int m_nSceneID = 0;
};
