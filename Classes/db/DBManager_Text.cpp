/*
 * Looks up message texts, interface texts and emoticon conversions. Messages and interface texts
 * are kept in caches owned by DataManager: a hit is returned at once, and a miss creates a record,
 * fills it from the table and stores it for the next call. Emoticon conversions are selected
 * afresh on each call.
 */
#include "data/DataManager.h"
#include "db/CLanguageData.h"
#include "db/CLanguageFlashData.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"

namespace {

constexpr const char* kMessageTable = "t_language";
constexpr const char* kInterfaceTable = "t_language_flash";
constexpr const char* kEmoticonTable = "t_expression_conversion";

// Column positions for the three tables above; the message table and the interface table keep
// their text at different positions.
constexpr int kMessageText = 2;
constexpr int kMessageValue = 3;
constexpr int kMessageColour = 4;
constexpr int kInterfaceText = 6;
constexpr int kEmoticonCode = 1;
constexpr int kEmoticonMeaning = 2;

// The cached message text, read from the table the first time; a missing row
// is cached too, so it is not asked for again.
CLanguageData* messageText(Sqlite3Helper* access, int id) {
    DataManager* state = DataManager::getInstance();
    if (CLanguageData* cached = state->getLanguageDataForCache(id))
        return cached;
    CLanguageData* data = CLanguageData::create();
    access->selectData(kMessageTable, "id", id);
    // Taken from the argument and not from the row, so the record of a missing row still carries
    // the id that was asked for. The cache call below receives nothing but the record, so the id
    // must be set before it.
    data->m_nID = id;
    data->m_strText = access->getDataFromColumn(kMessageText);
    data->m_nValue = access->getIntDataFromColumn(kMessageValue);
    data->m_nColor = access->getIntDataFromColumn(kMessageColour);
    access->resetStmt();
    state->addLanguageToCache(data);
    return data;
}

} // namespace

std::string DBManager::queryShowMsg(int nID) {
    return messageText(m_pDataInterface.get(), nID)->m_strText;
}

std::string DBManager::queryShowMsg(const std::string&) {
    return std::string();
}

// Shares its record with queryShowMsg, so asking for the text and then the colour of one message
// runs a single select.
int DBManager::queryLanguageColor(int nID) {
    return messageText(m_pDataInterface.get(), nID)->m_nColor;
}

// Interface texts have an id cache and a key cache. A text asked for both ways is read twice and
// held in two records, so a change to one does not show in the other.
std::string DBManager::queryLanguage(int nID) {
    engine::IntDictionary* cache = DataManager::getInstance()->getLanguageFlashCache();
    if (auto* cached = cache->objectForKeyAs<CLanguageFlashData>(nID))
        return cached->m_strText;
    CLanguageFlashData* data = CLanguageFlashData::create();
    m_pDataInterface->selectData(kInterfaceTable, "id", nID);
    data->m_nID = nID;
    data->m_strText = m_pDataInterface->getDataFromColumn(kInterfaceText);
    // Stored even when no row was found, so an unknown id is not selected again.
    cache->setObject(data, nID);
    m_pDataInterface->resetStmt();
    return data->m_strText;
}

std::string DBManager::queryLanguage(const std::string& key) {
    engine::Dictionary* cache = DataManager::getInstance()->getLanguageFlashKeyCache();
    if (auto* cached = cache->objectForKeyAs<CLanguageFlashData>(key))
        return cached->m_strText;
    CLanguageFlashData* data = CLanguageFlashData::create();
    // The key travels as a bound value, never inside the query text.
    m_pDataInterface->selectData(kInterfaceTable, "keyid", key.c_str());
    data->m_strKey = key;
    data->m_strText = m_pDataInterface->getDataFromColumn(kInterfaceText);
    cache->setObject(data, key);
    m_pDataInterface->resetStmt();
    return data->m_strText;
}

// Goes from the f_original text to its f_result; queryIndexWithMeaning goes the opposite way on
// the same table.
void DBManager::queryMeaningWithIndex(const std::string& code, std::string& meaning) {
    m_pDataInterface->selectData(kEmoticonTable, "f_original", code.c_str());
    meaning = m_pDataInterface->getDataFromColumn(kEmoticonMeaning);
}

void DBManager::queryIndexWithMeaning(std::string& code, const std::string& meaning) {
    m_pDataInterface->selectData(kEmoticonTable, "f_result", meaning.c_str());
    code = m_pDataInterface->getDataFromColumn(kEmoticonCode);
}
