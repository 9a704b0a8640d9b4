#pragma once
// The static facts of one item model as its goods-model row holds them: the
// configuration database keeps the row, and the short-lived GoodsItem copies
// hand the same fields to callers.
#include <string>

struct GoodsModel {
    int f_id = 0;
    std::string f_name;
    std::string f_desc;
    std::string f_use_desc;
    std::string f_use_desc_i18n;
    // The job that may use the item; 0 for any job.
    int f_popsinger = 0;
    int f_kind = 0;
    int f_binding = 0;
    // Small and big icon ids.
    int f_ico = 0;
    int f_big_ico = 0;
    int f_avatar_id = 0;
    int f_buy_price = 0;
    int f_sale_price = 0;
    int f_grade = 0;
    // Where equipment is worn.
    int f_position = 0;
    // The level required.
    int f_limit_grade = 0;
    int f_gems_type = 0;
    int f_gems_value = 0;
    int f_task = 0;
    std::string f_end_date;
    std::string f_name_i18n;
    std::string f_desc_i18n;
    // The colour grade.
    int f_born_color_grade = 0;
};
