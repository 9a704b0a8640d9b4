#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// A begin point and an end point, handed from the touch handlers of map
// entities to the game scene's move callback.
class CustomData : public engine::Ref {
public:
    static CustomData* createData(const engine::Point& begin, const engine::Point& end);
    engine::Point getBeginPoint() const { return m_begin; }
    engine::Point getEndPoint() const { return m_end; }

private:
    engine::Point m_begin;
    engine::Point m_end;
};
