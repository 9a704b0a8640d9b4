#pragma once
// The mounts the player owns, by place (on the body, in the mount bag, in the
// stable, on a stall), each place with its capacity. A place changes only by
// a whole list, a release, a dismount or a detail update.
#include "data/GoodsType.h"
#include "data/RecordField.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class HorseDataItem;

class HorseData : public engine::Ref {
public:
    static HorseData* create();
    ~HorseData() override;

    // No message sets the body's capacity.
    RECORD_FIELD(int, m_nBodyMaxNumber, getBodyMaxNumber, setBodyMaxNumber, 0)
    RECORD_FIELD(int, m_nBoothMaxNumber, getBoothMaxNumber, setBoothMaxNumber, 0)
    RECORD_FIELD(int, m_nPackageMaxNumber, getPackageMaxNumber, setPackageMaxNumber, 0)
    RECORD_FIELD(int, m_nStorageMaxNumber, getStorageMaxNumber, setStorageMaxNumber, 0)

public:
    virtual bool init();

    // The mounts of place 1 to 4 by mount id; null for any other place.
    engine::IntDictionary* getHorseData(GoodsType place) const;
    // Files the mount under its id, replacing one of the same id; places
    // outside 1 to 4 store nothing.
    void addHorseDataItem(HorseDataItem* item, int place);
    // False for a place outside 1 to 4.
    bool removeHorseDataItem(HorseDataItem* item, GoodsType place);
    // Empties the place; false for a place outside 1 to 4.
    bool removeHorseData(int place);

private:
    // Places arrive as plain numbers too; any number outside 1 to 4 has none.
    engine::IntDictionary* placeDictionary(int place) const;

    engine::RefPtr<engine::IntDictionary> m_dicBody;
    engine::RefPtr<engine::IntDictionary> m_dicBooth;
    engine::RefPtr<engine::IntDictionary> m_dicPackage;
    engine::RefPtr<engine::IntDictionary> m_dicStorage;
};
