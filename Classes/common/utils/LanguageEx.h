#pragma once
// Names of small game codes (job, task type, equipment slot, item attribute,
// guild and city posts), each a text of the interface-text table. A code
// without a name gives the empty text.
#include <string>

class LanguageEx {
public:
    LanguageEx() = delete;

    static std::string GetJobName(int job);
    // Job 0 has a name of its own.
    static std::string GetJobNameEx(int job);
    static std::string GetTaskTypeName(int taskType, bool flag);
    // "[name]" of GetTaskTypeName.
    static std::string GetTaskTypeNameBox(int taskType, bool flag);
    // By the worn-item cell number.
    static std::string GetEquipPointName(int slot);
    static std::string GetItemAttributeName(int attributeType);
    static std::string GetFactionPostName(int post);
    // The city post of a member of the city-owning guild, by guild post.
    static std::string getCityPostNameByFactionPost(int post);
};
