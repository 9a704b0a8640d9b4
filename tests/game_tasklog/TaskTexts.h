#pragma once
// The text table of the task texts' tests: every word the task texts use
// reads "#<id>", so that a test sees which word was chosen; the ring line
// has a placeholder for the ring. Monster names, one of them shaped like a format.
#include <string>

inline std::string taskTextRows() {
    static const int ids[] = {2204, 2414, 2681, 2676, 3013, 6625, 2286, 5489, 3101, 2617, 2758, 2104,  2653,
                              2980, 4970, 2921, 2912, 3205, 2078, 2679, 8008, 8007, 8006, 2457, 100186};
    std::string sql = "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (1567, 'k1567', 'Ring %s')";
    for (int id : ids)
        sql += ", (" + std::to_string(id) + ", 'k" + std::to_string(id) + "', '#" + std::to_string(id) + "')";
    return sql + ";\nINSERT INTO t_monster_model (f_id, f_name_i18n) VALUES (1001, 'Wolf'), (1002, "
                 "'%s%d{/link}');\n";
}
