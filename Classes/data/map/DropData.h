#pragma once
// A dropped item, kept in the client state's drop list until the HUD's next
// drop notice.
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class DropData : public engine::Ref {
public:
    static DropData* create();
    virtual bool init();

    int32_t m_nDropID = 0;
    // From the goods-model table.
    std::string m_strName;
    // The icon picture's path.
    std::string m_strIcon;
    // -1 and -2 are entries without a goods row.
    int32_t m_nGoodsID = 0;
    engine::Point m_pos;
    int16_t m_nValue = 0;
};
