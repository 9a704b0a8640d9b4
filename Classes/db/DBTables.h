/*
 * Gives rows of the game's configuration tables a typed shape, one struct per table, so that
 * loading code can treat them alike through kTable, kColumns and read(). One read() call takes one
 * row: the chain of >> pulls columns from the TableRead it is given, strictly left to right. Where
 * kColumns is written out, the chain has to follow that list; where it is null, it has to follow
 * the table's own layout. Records with a key() can be indexed by it, while the two without one
 * have to be kept in some other way. Fields start at zero or empty, so a record that was never
 * read holds no random values.
 */
#pragma once
// Row records of the configuration tables that the manager keeps in memory.
// Plain records owned by DBManager, read-only for callers, valid until the
// tables are released.
//
// Each record names its table, the column list it is read with (null for
// every column), its key, and reads its fields in column order. Columns
// whose use is not known are named after their number (f_c7; f_c10_22 for a
// run of columns 10 to 22).
#include <string>

#include "data/GoodsModel.h"
#include "db/TableRead.h"

// Keeps what precedes the first "_" (a text without one stays whole).
inline void cutAtUnderscore(std::string& text) {
    // The first underscore decides, however many follow: "Wolf_12_b" becomes "Wolf", and "_x"
    // becomes an empty text.
    const std::size_t at = text.find('_');
    if (at != std::string::npos)
        text.erase(at);
}

// The column list and the chain in read() hold the same 30 names in the same order. A column added
// to one has to be added to the other at the same place, or every later field takes its
// neighbour's value.
struct T_TASK {
    static constexpr const char* kTable = "t_task";
    static constexpr const char* kColumns =
        "f_id,f_task_id,f_type,f_functionType,f_islost,f_isRepeat,f_publishStyle,f_receptionLevel,"
        "f_receptionUpLevel,f_beginNpc,f_endNpc,f_targetGoods,f_targetMonster,f_targetNpc,f_targetAction,"
        "f_endTaskLevel,f_experience,f_copper,f_gold,f_goods,f_title,f_zhenqi,f_targetHorse,f_premiseTask,"
        "f_loopMaxCount,f_name_i18n,f_unEndDes_i18n,f_endDes_i18n,f_publishDes_i18n,f_taskTargetDes_i18n";
    // The task is found by f_task_id, not by f_id, which is a separate column of the same row.
    int key() const { return f_task_id; }
    void read(TableRead& in) {
        in >> f_id >> f_task_id >> f_type >> f_functionType >> f_islost >> f_isRepeat >> f_publishStyle >>
            f_receptionLevel >> f_receptionUpLevel >> f_beginNpc >> f_endNpc >> f_targetGoods >>
            f_targetMonster >> f_targetNpc >> f_targetAction >> f_endTaskLevel >> f_experience >> f_copper >>
            f_gold >> f_goods >> f_title >> f_zhenqi >> f_targetHorse >> f_premiseTask >> f_loopMaxCount >>
            f_name_i18n >> f_unEndDes_i18n >> f_endDes_i18n >> f_publishDes_i18n >> f_taskTargetDes_i18n;
    }

    int f_id = 0;
    int f_task_id = 0;
    int f_type = 0;
    int f_functionType = 0;
    int f_islost = 0;
    int f_isRepeat = 0;
    int f_publishStyle = 0;
    int f_receptionLevel = 0;
    int f_receptionUpLevel = 0;
    int f_beginNpc = 0;
    int f_endNpc = 0;
    // The four target columns from here on are text, unlike f_beginNpc and f_endNpc, so they need
    // parsing before they can be compared with numeric ids.
    std::string f_targetGoods;
    std::string f_targetMonster;
    std::string f_targetNpc;
    std::string f_targetAction;
    int f_endTaskLevel = 0;
    int f_experience = 0;
    int f_copper = 0;
    int f_gold = 0;
    std::string f_goods;
    int f_title = 0;
    int f_zhenqi = 0;
    std::string f_targetHorse;
    // Holds one number, so a row can name a single task here, unlike the target columns, which are
    // text.
    int f_premiseTask = 0;
    int f_loopMaxCount = 0;
    std::string f_name_i18n;
    std::string f_unEndDes_i18n;
    std::string f_endDes_i18n;
    std::string f_publishDes_i18n;
    std::string f_taskTargetDes_i18n;
};

// Has no key(): a dialogue is made of several lines, so f_task_id can repeat from row to row. Code
// that indexes records through key() does not compile for this type.
struct T_TASK_DIALOG {
    static constexpr const char* kTable = "t_task_dialog";
    static constexpr const char* kColumns =
        "f_id,f_task_id,f_dialog_type,f_npc_id,f_talk_content_id,f_talk_content_i18n";
    void read(TableRead& in) {
        in >> f_id >> f_task_id >> f_dialog_type >> f_npc_id >> f_talk_content_id >> f_talk_content_i18n;
    }

    int f_id = 0;
    int f_task_id = 0;
    int f_dialog_type = 0;
    int f_npc_id = 0;
    // The line's place within its dialogue.
    int f_talk_content_id = 0;
    std::string f_talk_content_i18n;
};

// Reads seven columns and offers no key(). The field f_key is an ordinary text column and plays no
// part in indexing by key().
struct T_TASK_REWARD {
    static constexpr const char* kTable = "t_rewards";
    // With null here the fields depend on the table's physical column order. A column inserted in
    // the middle of the table would shift each field after it, without any name to reveal the
    // mismatch.
    static constexpr const char* kColumns = nullptr;
    void read(TableRead& in) { in >> f_id >> f_name >> f_number >> f_key >> f_value >> f_c5 >> f_c6; }

    int f_id = 0;
    std::string f_name;
    int f_number = 0;
    // Such as "instance.reward.%d" filled with a number.
    std::string f_key;
    std::string f_value;
    std::string f_c5;
    std::string f_c6;
};

// Covers columns 0 to 29. The array f_c10_22 stands for 13 of them, which is why f_c23 follows
// directly after it in read().
struct T_FACTION {
    static constexpr const char* kTable = "t_gang";
    static constexpr const char* kColumns = nullptr;
    // Indexed by level rather than by f_id, so the levels have to be distinct: two rows with one
    // level would compete for the same key.
    int key() const { return f_level; }
    void read(TableRead& in) {
        in >> f_id >> f_name >> f_level >> f_c3 >> f_member_limit >> f_c5 >> f_c6 >> f_attack >> f_defence >>
            f_hp >> f_c10_22 >> f_c23 >> f_c24 >> f_c25 >> f_c26 >> f_c27 >> f_c28 >> f_c29;
    }

    int f_id = 0;
    std::string f_name;
    // The guild level, the key.
    int f_level = 0;
    double f_c3 = 0;
    int f_member_limit = 0;
    int f_c5 = 0;
    int f_c6 = 0;
    int f_attack = 0;
    int f_defence = 0;
    int f_hp = 0;
    // The length is part of the column count: 22 - 10 + 1 = 13. Another length would move f_c23
    // and everything after it to the wrong columns.
    int f_c10_22[13] = {};
    std::string f_c23;
    int f_c24 = 0;
    double f_c25 = 0;
    double f_c26 = 0;
    int f_c27 = 0;
    int f_c28 = 0;
    std::string f_c29;
};

// Takes 13 columns, 0 to 12. The reward column for kind 1 comes before the one for kind 0, so the
// order of the two in read() must not be "sorted".
struct T_FACTION_SHEN_SHOU {
    static constexpr const char* kTable = "t_faction_shen_shou";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_name >> f_animation_id >> f_level >> f_c4 >> f_c5 >> f_item_id >> f_item_count >>
            f_reward1 >> f_reward0 >> f_c10 >> f_animation1 >> f_animation2;
    }

    int f_id = 0;
    std::string f_name;
    // The beast's bone-animation resource.
    int f_animation_id = 0;
    // Guild level at which the beast is available.
    int f_level = 0;
    int f_c4 = 0;
    int f_c5 = 0;
    // The item one worship costs, and how many of it.
    int f_item_id = 0;
    int f_item_count = 0;
    // Reward configurations of reward kinds 1 and 0.
    std::string f_reward1;
    std::string f_reward0;
    std::string f_c10;
    int f_animation1 = 0;
    int f_animation2 = 0;
};

// Takes 22 columns, 0 to 21. The named fields sit at fixed places among the numbered ones:
// f_target_count is column 4, f_title 10, f_desc 13, f_name 14 and f_number 19.
struct T_ACHIEVE {
    static constexpr const char* kTable = "t_achieve";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_c1 >> f_c2 >> f_c3 >> f_target_count >> f_c5 >> f_c6 >> f_c7 >> f_c8 >> f_c9 >>
            f_title >> f_c11 >> f_c12 >> f_desc >> f_name >> f_c15 >> f_c16 >> f_c17 >> f_c18 >> f_number >>
            f_c20 >> f_c21;
    }

    int f_id = 0;
    int f_c1 = 0;
    int f_c2 = 0;
    int f_c3 = 0;
    // Read as column 4, which is why the numbering jumps from f_c3 to f_c5.
    int f_target_count = 0;
    std::string f_c5;
    int f_c6 = 0;
    int f_c7 = 0;
    std::string f_c8;
    std::string f_c9;
    // Granted with the achievement when not empty.
    std::string f_title;
    std::string f_c11;
    std::string f_c12;
    std::string f_desc;
    std::string f_name;
    std::string f_c15;
    std::string f_c16;
    std::string f_c17;
    std::string f_c18;
    // Shown with the achievement.
    int f_number = 0;
    int f_c20 = 0;
    int f_c21 = 0;
};

// Six columns, with f_skill_effect_id at 3 and f_total_time at 5. Since the level itself is the
// key, a combo level is looked up directly, without a search through the rows.
struct T_CONTINUUM_KILL {
    static constexpr const char* kTable = "t_continuum_kill";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) { in >> f_id >> f_c1 >> f_c2 >> f_skill_effect_id >> f_c4 >> f_total_time; }

    // The combo level, the key.
    int f_id = 0;
    int f_c1 = 0;
    int f_c2 = 0;
    int f_skill_effect_id = 0;
    int f_c4 = 0;
    int f_total_time = 0;
};

struct T_SKILL_EFFECT {
    static constexpr const char* kTable = "t_skill_effect";
    // Naming the columns makes read() independent of where they stand in the table; what has to
    // agree is this list and the chain below.
    static constexpr const char* kColumns = "f_id,f_hurt_value,f_icon_id,f_effect_id,f_name_i18n,f_desc_i18n";
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_hurt_value >> f_icon_id >> f_effect_id >> f_name_i18n >> f_desc_i18n;
    }

    int f_id = 0;
    int f_hurt_value = 0;
    int f_icon_id = 0;
    int f_effect_id = 0;
    std::string f_name_i18n;
    std::string f_desc_i18n;
};

struct T_MONSTER_MODEL {
    static constexpr const char* kTable = "t_monster_model";
    static constexpr const char* kColumns = "f_id,f_type,f_head_icon_id,f_avatar_id,f_name_i18n,f_shadow";
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_type >> f_head_icon_id >> f_avatar_id >> f_name_i18n >> f_shadow;
        // Runs after the whole row has been read, because the name is needed in full first.
        // Callers see the shortened name, and the part after the underscore is not kept anywhere
        // in the record.
        cutAtUnderscore(f_name_i18n);
    }

    int f_id = 0;
    int f_type = 0;
    int f_head_icon_id = 0;
    int f_avatar_id = 0;
    std::string f_name_i18n;
    int f_shadow = 0;
};

// Most of the columns land in fields inherited from GoodsModel, so renaming or retyping one there
// also affects read() here. The list and the chain both hold 26 names.
struct T_GOODMODEL : GoodsModel {
    static constexpr const char* kTable = "t_goodmodel";
    // Neighbouring string literals are joined as they stand, so "f_avatar_" and "id," form the one
    // name f_avatar_id, and "f_drug_" and "type," form f_drug_type. A comma or blank added at such
    // a break would split the name.
    static constexpr const char* kColumns =
        "f_id,f_name,f_desc,f_use_desc,f_use_desc_i18n,f_popsinger,f_kind,f_binding,f_ico,f_big_ico,f_avatar_"
        "id,"
        "f_buy_price,f_sale_price,f_grade,f_position,f_limit_grade,f_gems_type,f_gems_value,f_task,f_drug_"
        "type,"
        "f_drug_buff_id,gift_packs_id,f_end_date,f_name_i18n,f_desc_i18n,f_born_color_grade";
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_name >> f_desc >> f_use_desc >> f_use_desc_i18n >> f_popsinger >> f_kind >>
            f_binding >> f_ico >> f_big_ico >> f_avatar_id >> f_buy_price >> f_sale_price >> f_grade >>
            f_position >> f_limit_grade >> f_gems_type >> f_gems_value >> f_task >> f_drug_type >>
            f_drug_buff_id >> gift_packs_id >> f_end_date >> f_name_i18n >> f_desc_i18n >> f_born_color_grade;
        // Both forms of the name are shortened, the plain and the i18n one. The description texts
        // keep their underscores.
        cutAtUnderscore(f_name);
        cutAtUnderscore(f_name_i18n);
    }

    // The columns the goods records copy are GoodsModel's; these three stay
    // with the row.
    int f_drug_type = 0;
    int f_drug_buff_id = 0;
    // The gift pack the item opens (0: none).
    int gift_packs_id = 0;
};

// Takes 23 columns. After the six of f_attr (10 to 15) come f_zhenqi at 16, f_copper at 17 and
// f_item_id at 18, so f_c19 and f_chance at 20 keep their numbers.
struct T_REALM {
    static constexpr const char* kTable = "t_realm";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_c1 >> f_desc >> f_c3 >> f_c4 >> f_c5 >> f_c6 >> f_c7 >> f_c8 >> f_c9 >> f_attr >>
            f_zhenqi >> f_copper >> f_item_id >> f_c19 >> f_chance >> f_name >> f_c22;
    }

    int f_id = 0;
    std::string f_c1;
    std::string f_desc;
    int f_c3 = 0;
    int f_c4 = 0;
    int f_c5 = 0;
    std::string f_c6;
    int f_c7 = 0;
    int f_c8 = 0;
    int f_c9 = 0;
    // Attribute gains of the level (columns 10 to 15).
    int f_attr[6] = {};
    // What the rise from this level costs, and its base success chance.
    int f_zhenqi = 0;
    int f_copper = 0;
    int f_item_id = 0;
    int f_c19 = 0;
    int f_chance = 0;
    std::string f_name;
    std::string f_c22;
};

// The widest record here, with 77 columns. Its runs have to add up: 12 to 44 is 33 columns, 47 to
// 49 is 3, 51 to 68 is 18, then f_name is column 69 and 70 to 76 is 7 more.
struct T_HORSE_MODEL {
    static constexpr const char* kTable = "t_horse_model";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_c1 >> f_icon_id >> f_avatar_id >> f_c4 >> f_jinjie >> f_c6 >> f_c7 >> f_c8 >> f_c9 >>
            f_c10 >> f_c11 >> f_c12_44 >> f_c45 >> f_c46 >> f_c47_49 >> f_c50 >> f_c51_68 >> f_name >>
            f_c70_76;
    }

    int f_id = 0;
    std::string f_c1;
    int f_icon_id = 0;
    int f_avatar_id = 0;
    int f_c4 = 0;
    // The model this one advances into.
    int f_jinjie = 0;
    int f_c6 = 0;
    int f_c7 = 0;
    int f_c8 = 0;
    int f_c9 = 0;
    int f_c10 = 0;
    int f_c11 = 0;
    int f_c12_44[33] = {};
    std::string f_c45;
    std::string f_c46;
    int f_c47_49[3] = {};
    // A single float between two integer runs; it cannot be merged into either array without
    // losing its fraction.
    float f_c50 = 0;
    int f_c51_68[18] = {};
    std::string f_name;
    int f_c70_76[7] = {};
};

// Takes 30 columns. f_shop_kind is column 15, the nine numbers of f_c16_24 follow, and
// f_scene_name is column 26, separate from f_name at 4.
struct T_NPC {
    static constexpr const char* kTable = "t_npc";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_x >> f_y >> f_map_id >> f_name >> f_title >> f_greeting >> f_figure_id >> f_icon_id >>
            f_portrait_id >> f_c10 >> f_functions >> f_tasks >> f_goods >> f_c14 >> f_shop_kind >> f_c16_24 >>
            f_c25 >> f_scene_name >> f_c27 >> f_c28 >> f_c29;
    }

    int f_id = 0;
    int f_x = 0;
    int f_y = 0;
    int f_map_id = 0;
    std::string f_name;
    std::string f_title;
    std::string f_greeting;
    // A number written as text.
    std::string f_figure_id;
    int f_icon_id = 0;
    int f_portrait_id = 0;
    int f_c10 = 0;
    // Id lists separated by ",".
    std::string f_functions;
    std::string f_tasks;
    std::string f_goods;
    std::string f_c14;
    int f_shop_kind = 0;
    int f_c16_24[9] = {};
    std::string f_c25;
    // The name that quest texts and links use.
    std::string f_scene_name;
    std::string f_c27;
    std::string f_c28;
    std::string f_c29;
};

// The struct and its table carry different names: the rows come from t_fabao. Fifteen columns are
// read, five of them into f_c2_6.
struct T_CIMELIA {
    static constexpr const char* kTable = "t_fabao";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_name >> f_c2_6 >> f_c7 >> f_c8 >> f_c9 >> f_c10 >> f_c11 >> f_c12 >> f_c13 >> f_c14;
    }

    int f_id = 0;
    std::string f_name;
    int f_c2_6[5] = {};
    std::string f_c7;
    std::string f_c8;
    std::string f_c9;
    int f_c10 = 0;
    int f_c11 = 0;
    int f_c12 = 0;
    int f_c13 = 0;
    int f_c14 = 0;
};

struct T_LIANYAOHU_TEXT {
    static constexpr const char* kTable = "t_lianyaohu_text";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) { in >> f_id >> f_value >> f_text; }

    int f_id = 0;
    int f_value = 0;
    std::string f_text;
};

struct T_MAP_CLIENT {
    static constexpr const char* kTable = "t_map_client";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) { in >> f_id >> f_name >> f_level >> f_area; }

    int f_id = 0;
    std::string f_name;
    // Required level.
    int f_level = 0;
    std::string f_area;
};

struct T_TRANSPORT {
    // The table name ends in 2 while the struct's name does not; the rows come from t_transport2.
    static constexpr const char* kTable = "t_transport2";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) { in >> f_id >> f_map_id >> f_x >> f_y >> f_target_map_id >> f_c5 >> f_c6; }

    int f_id = 0;
    // The map the point stands on, and where.
    int f_map_id = 0;
    int f_x = 0;
    int f_y = 0;
    // The map on the other side. The row holds coordinates for the point's own map, and its two
    // remaining columns are still unnamed.
    int f_target_map_id = 0;
    int f_c5 = 0;
    int f_c6 = 0;
};

// Takes 21 columns, and its two runs have different types: seven numbers in f_c3_9 and four texts
// in f_c13_16. The narrow types hold -128 to 127 in f_c1 and f_c17, and a short in f_c19.
struct T_GIFT_PACKS {
    static constexpr const char* kTable = "t_gift_packs";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_c1 >> good_id >> f_c3_9 >> f_goods >> f_c11 >> f_c12 >> f_c13_16 >> f_c17 >> f_c18 >>
            f_c19 >> f_c20;
    }

    int f_id = 0;
    signed char f_c1 = 0;
    // The item that opens the pack.
    int good_id = 0;
    int f_c3_9[7] = {};
    // Entries of an item id, "*" and a count, joined by ";".
    std::string f_goods;
    std::string f_c11;
    int f_c12 = 0;
    std::string f_c13_16[4];
    signed char f_c17 = 0;
    std::string f_c18;
    short f_c19 = 0;
    std::string f_c20;
};

// Takes 13 columns from t_skill_resource. f_under_id and f_front_id hold ids of other animations,
// so showing one row can require looking up two more.
struct T_RESOURCE {
    static constexpr const char* kTable = "t_skill_resource";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) {
        in >> f_id >> f_resource_name >> f_c2 >> f_folder >> f_c4 >> f_under_id >> f_front_id >> f_offset_x >>
            f_offset_y >> f_copies >> f_c10 >> f_shake >> f_pool_max;
    }

    int f_id = 0;
    // The layout's file name, and the folder it is loaded from.
    std::string f_resource_name;
    int f_c2 = 0;
    std::string f_folder;
    float f_c4 = 0;
    // Animations played beneath this one, and in front in its place (0: none).
    int f_under_id = 0;
    int f_front_id = 0;
    int f_offset_x = 0;
    int f_offset_y = 0;
    // Copies shown at once.
    int f_copies = 0;
    int f_c10 = 0;
    // Greater than 0: the map shakes.
    int f_shake = 0;
    // The most instances held at once.
    int f_pool_max = 0;
};

// Seven columns: the id and a run of six numbers that read() takes as one array.
struct T_SPRITETREE {
    static constexpr const char* kTable = "t_spirit_tree_output_config";
    static constexpr const char* kColumns = nullptr;
    int key() const { return f_id; }
    void read(TableRead& in) { in >> f_id >> f_c1_6; }

    int f_id = 0;
    int f_c1_6[6] = {};
};
