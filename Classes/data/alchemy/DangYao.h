#pragma once
// One elixir recipe of the alchemy table, with its required materials as text,
// and one material cut from that text.
#include <string>

#include "data/RecordField.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

class AlchemyMaterial : public engine::Ref {
public:
    static AlchemyMaterial* create();
    virtual bool init() { return true; }

    int m_nGoodsID = 0;
    int m_nAmount = 0;
};

class DangYao : public engine::Ref {
public:
    static DangYao* create();
    virtual bool init() { return true; }

    RECORD_FIELD(int, m_nId, getId, setId, -1)
    // The elixir item the recipe makes.
    RECORD_FIELD(int, m_nGoodId, getgoodId, setgoodId, -1)
    RECORD_FIELD(std::string, m_strShowName, getshowName, setshowName, std::string())
    RECORD_FIELD(int, m_nProbability, getProbability, setProbability, 0)
    RECORD_FIELD(int, m_nAddExp, getadd_exp, setadd_exp, 0)

public:
    // A new auto-released array of AlchemyMaterial, one per pair of the
    // need-good text that has exactly a goods id and an amount, in text order.
    engine::Array* getNeedgGoods() const;

    // Pairs of goods id and amount joined by ",", the pairs separated by ";".
    std::string m_strNeedGood;
};
