/*
 * Makes an object holding two points, both set before the caller gets it.
 */
#include "common/custom/ui/CustomData.h"

#include "engine/base/Create.h"

CustomData* CustomData::createData(const engine::Point& begin, const engine::Point& end) {
    return engine::createRefWith<CustomData>([&](CustomData* data) {
        data->m_begin = begin;
        data->m_end = end;
        return true;
    });
}
