#pragma once
// Another player's divine-power sheet, in the order of its message.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ShenTongData : public engine::Ref {
public:
    static constexpr int VALUE_COUNT = 42;

    static ShenTongData* create();
    ~ShenTongData() override;
    virtual bool init();

    void setName(std::string name) { m_strName = std::move(name); }
    void setSchool(std::string school) { m_strSchool = std::move(school); }
    void setSpouse(std::string spouse) { m_strSpouse = std::move(spouse); }

    int m_nSTValue1 = 0;
    int m_nSTValue2 = 0;
    int m_nSTValue3 = 0;
    std::string m_strName;
    int m_nSTValue4 = 0;
    std::string m_strSchool;
    std::string m_strSpouse;
    // The profile's values in wire order from the byte before the divine
    // power: the divine power is always the second.
    int m_nSTValues[VALUE_COUNT] = {};
    int getShenTong() const { return m_nSTValues[1]; }
    // Nothing fills it.
    engine::RefPtr<engine::IntDictionary> m_dicShenTong;
};
