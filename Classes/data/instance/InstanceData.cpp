/*
 * Creates the nine parallel dungeon lists and empties them when the record goes away. The lists
 * stay null until init has run, and init stops at the first one it cannot make.
 */
#include "data/instance/InstanceData.h"

#include <initializer_list>

#include "data/RecordCreate.h"

InstanceData::~InstanceData() {
    // Whoever else still holds one of the lists finds it empty.
    for (engine::RefPtr<engine::Array>* list :
         {&m_arrInstanceIDs, &m_arrEntryIDs, &m_arrLimits, &m_arrEasy, &m_arrNormal, &m_arrHard, &m_arrFifth,
          &m_arrStates, &m_arrTexts}) {
        // A list is still null if init never reached it.
        if (*list)
            (*list)->removeAllObjects();
    }
}

InstanceData* InstanceData::create() {
    return createRecord<InstanceData>();
}

bool InstanceData::init() {
    for (engine::RefPtr<engine::Array>* list :
         {&m_arrInstanceIDs, &m_arrEntryIDs, &m_arrLimits, &m_arrEasy, &m_arrNormal, &m_arrHard, &m_arrFifth,
          &m_arrStates, &m_arrTexts}) {
        *list = engine::Array::create();
        if (!*list)
            return false;
    }
    return true;
}
