#pragma once
// What an assistant row hands to its go button's callback: the page the row
// was built for and the id of the record it shows.
#include "engine/base/Ref.h"

class HelperData : public engine::Ref {
public:
    static HelperData* create(int page, int rowId);
    ~HelperData() override = default;

    int page = 0;
    int rowId = 0;

private:
    HelperData() = default;
};
