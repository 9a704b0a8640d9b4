#pragma once
// The non-player characters of the loaded scene. They come from the
// configuration database's NPC table, not from the server: each scene load
// refills the dictionary with one item per NPC of that scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One NPC: the NPC table row's columns in column order.
class NpcItem : public engine::Ref {
public:
    // Every number 0, every text empty; auto-released.
    static NpcItem* createNPCItem();

    // The function ids offered by the dialog, in order; empty pieces are
    // skipped, a piece that is no number gives 0.
    std::vector<int> getFunction() const;
    // The quest ids, the same way, without the zeros.
    std::vector<int> getTaskFunction() const;

    int32_t m_nNpcID = 0;
    engine::Point m_pos;
    int32_t m_nSceneID = 0;
    std::string m_strName;
    // Shown with the name in the map window's NPC list.
    std::string m_strTitle;
    // The dialog's greeting.
    std::string m_strDialog;
    // The figure's frames; the column is a number written as text.
    int32_t m_nFigureID = 0;
    int32_t m_nIconID = 0;
    // 0 shows no portrait in the dialog.
    int32_t m_nPortraitID = 0;
    int32_t m_nNpcValue1 = 0;
    // Ids separated by ",".
    std::string m_strFunction;
    std::string m_strTaskFunction;
    std::string m_strShopGoods;
    std::string m_strNpcText1;
    int32_t m_nShopType = 0;
    int32_t m_nNpcValues[9] = {};
    std::string m_strNpcTexts[5];
};

class NpcData : public engine::Ref {
public:
    // No dictionary until the first load; auto-released.
    static NpcData* createNpcData();
    ~NpcData() override;

    // Replaces the items with those of the scene and logs how long it took;
    // true.
    bool loadNpcData(int sceneId);
    // NpcItem by NPC id; null before the first load.
    engine::IntDictionary* getNpcData() const { return m_dicNpcData.get(); }

private:
    engine::RefPtr<engine::IntDictionary> m_dicNpcData;
};
