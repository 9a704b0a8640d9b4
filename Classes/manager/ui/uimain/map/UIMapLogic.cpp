#include "manager/ui/uimain/map/UIMapLogic.h"

#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"

namespace {
constexpr LanguageID kCostText = 7017;
constexpr LanguageID kLevelText = 2965;
} // namespace

void UIMapLogic::refreshMapTransportUI() {
    const MapTransportData* record = DataManager::getInstance()->m_pMapTransportData.get();
    if (!record)
        return;
    m_mapTransportTexts = {
        {"MapTransportName", record->m_strMapName},
        {"MapTransportLevel", Language::GetText(kLevelText, "%d", static_cast<int>(record->m_nMapLevel))},
        {"MapTransportMonsterLevel", record->m_strMapText1},
        {"MapTransportLevel2", record->m_strMapText2},
        {"MapTransportBOSS", record->m_strMapText3},
        {"MapTransportBOSSFreshTime", record->m_strMapText4},
        {"MapTransportGoods", record->m_strMapText5},
        {"MapTransportCost", Language::GetText(kCostText, "%d", record->m_nMapCost)},
    };
}
