#include "common/custom/ui/CustomData.h"

CustomData* CustomData::createData(const engine::Point& begin, const engine::Point& end) {
    auto* data = new CustomData();
    data->m_begin = begin;
    data->m_end = end;
    return static_cast<CustomData*>(data->autorelease());
}
