#pragma once
// A walk path of a player, monster or magic weapon, for one call into the
// map's movement.
#include <cstdint>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class NetPathStructure : public engine::Ref {
public:
    // No steps; null when the step list cannot be made.
    static NetPathStructure* create();
    // The path of figure `id` from `start` by these step codes, as a walk
    // message brings it; null when the step list cannot be made.
    static NetPathStructure* create(int32_t id, const engine::Point& start,
                                    const std::vector<uint8_t>& steps);
    ~NetPathStructure() override;
    virtual bool init();

    int32_t m_nID = 0;
    engine::Point m_posStart;
    // Step codes 0 to 15 as integer objects, in walking order.
    engine::RefPtr<engine::Array> m_arrSteps;
};
