/*
 * Turns the membership gift messages into the client's gift records and raises one callback event
 * for each message. A package is split into two parallel arrays, goods ids and counts, in which
 * one index means one item. The four package messages replace what their record held, and the
 * event comes after the filling, so listeners find the new data. The receive message stores
 * nothing and only passes its result on. A missing record skips the filling, but the event is
 * still raised.
 */
#include "Packets/Handler/Corvane/CorvaneHandlers.h"

#include <cstdlib>
#include <set>

#include "Packets/Corvane/CorvaneMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Decimal.h"
#include "common/utils/Separated.h"
#include "data/DataManager.h"
#include "data/vip/CorvaneData.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"

namespace Packets {

namespace {

constexpr int kNewHandPackage = 395;
constexpr int kDayPackage = 396;
constexpr int kGradePackage = 397;
constexpr int kReceiveResult = 398;
constexpr int kLevelPackage = 399;

// The result travels in nParam1[0]; the package events leave it at 0 and only kReceiveResult
// passes a value from the server.
void raise(int event, int result = 0) {
    Events::EVENTPARAM param;
    param.nParam1[0] = result;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

// Appends the package's ids and counts, as integer objects, to the two arrays.
void appendItems(const CUpdatePackage& package, engine::Array* ids, engine::Array* counts) {
    // Both arrays grow in the same pass, which keeps their indexes aligned: items 501 x 2 and 502
    // x 1 give ids 501, 502 and counts 2, 1.
    for (const CUpdatePackage::Item& item : package.m_items.m_list) {
        if (ids)
            ids->addObject(engine::Integer::create(item.m_nGoodsID));
        if (counts)
            counts->addObject(engine::Integer::create(item.m_nCount));
    }
}

// Each package gets two new arrays, so packages never share a list. A package without items is
// stored as two empty arrays, not left out.
void storeItems(const CUpdatePackage& package, int key, engine::IntDictionary* ids,
                engine::IntDictionary* counts) {
    engine::Array* idList = engine::Array::create();
    engine::Array* countList = engine::Array::create();
    appendItems(package, idList, countList);
    if (ids)
        ids->setObject(idList, key);
    if (counts)
        counts->setObject(countList, key);
}

// Empties the array in place, so the record keeps the same array object.
void empty(engine::Array* list) {
    if (list)
        list->removeAllObjects();
}

// The levels of "1,20,..."; a part that is not a decimal number is no level.
std::set<int> receivedLevels(const std::string& text) {
    std::set<int> levels;
    for (const std::string& part : separated::nonEmpty(text, ",")) {
        const decimal::Prefix level = decimal::prefix(part);
        // The number must fill the whole part and fit the range: "1,20x,30" gives the levels 1 and
        // 30, as the prefix of "20x" ends before the x.
        if (level.end == part.size() && level.fits)
            levels.insert(level.value);
    }
    return levels;
}

} // namespace

int GCCorvaneUpdatePackageHandler::ExecuteHandler(GCCorvaneUpdatePackage* packet) {
    return guardedHandler(packet, [packet] {
        if (CorvaneDayGrade* grade = DataManager::getInstance()->getCorvaneDayGrade()) {
            // Clearing comes first, so that a message with fewer packages does not leave old
            // grades behind.
            grade->clear();
            const std::set<int> received = receivedLevels(packet->m_strReceived);
            const auto& packages = packet->m_packages.m_list;
            for (std::size_t i = 0; i < packages.size(); ++i) {
                // The key follows from the package's position in the message, so the order of the
                // packages matters. The same key is looked up among the received levels, so
                // gradeKey has to yield values of that same kind.
                const int key = CorvaneDayGrade::gradeKey(static_cast<int>(i));
                storeItems(packages[i], key, grade->m_dicGradeGoods.get(), grade->m_dicGradeCount.get());
                // Every package gets an entry, 1 for received and 0 for not, so a listener need
                // not treat a missing key as an answer.
                if (grade->m_dicGradeReceived)
                    grade->m_dicGradeReceived->setObject(engine::Integer::create(received.count(key) ? 1 : 0),
                                                         key);
            }
        }
        raise(kGradePackage);
    });
}

int GCCorvaneLevelPackageHandler::ExecuteHandler(GCCorvaneLevelPackage* packet) {
    return guardedHandler(packet, [packet] {
        if (CorvaneDayDataList* list = DataManager::getInstance()->getCorvaneDayDataList()) {
            list->clear();
            const auto& packages = packet->m_packages.m_list;
            // Keys start at 1 here: the package at index 0 is stored under 1, the one at index 2
            // under 3.
            for (std::size_t k = 0; k < packages.size(); ++k)
                storeItems(packages[k], static_cast<int>(k) + 1, list->m_dicLevelGoods.get(),
                           list->m_dicLevelCount.get());
        }
        raise(kLevelPackage);
    });
}

int GCCorvaneNewHandPackageHandler::ExecuteHandler(GCCorvaneNewHandPackage* packet) {
    return guardedHandler(packet, [packet] {
        if (CorvaneNewHandData* record = DataManager::getInstance()->getCorvaneNewHandData()) {
            // appendItems only adds at the end, so without emptying the arrays a second message
            // would list the gifts twice.
            empty(record->m_arrGoods.get());
            empty(record->m_arrCount.get());
            record->m_bCanReceive = packet->m_nCanReceive != 0;
            record->m_bFlag = packet->m_nFlag != 0;
            appendItems(packet->m_package, record->m_arrGoods.get(), record->m_arrCount.get());
        }
        raise(kNewHandPackage);
    });
}

int GCCorvaneDayPackageHandler::ExecuteHandler(GCCorvaneDayPackage* packet) {
    return guardedHandler(packet, [packet] {
        if (CorvaneDayData* record = DataManager::getInstance()->getCorvaneDayData()) {
            // Both pairs are emptied before either is filled, for the same reason as in the new
            // hand package.
            for (engine::Array* list : {record->m_arrGoodsA.get(), record->m_arrCountA.get(),
                                        record->m_arrGoodsB.get(), record->m_arrCountB.get()})
                empty(list);
            record->m_bCanReceiveA = packet->m_nCanReceiveA != 0;
            record->m_bFlagA = packet->m_nFlagA != 0;
            record->m_bCanReceiveB = packet->m_nCanReceiveB != 0;
            record->m_bFlagB = packet->m_nFlagB != 0;
            appendItems(packet->m_packageA, record->m_arrGoodsA.get(), record->m_arrCountA.get());
            appendItems(packet->m_packageB, record->m_arrGoodsB.get(), record->m_arrCountB.get());
        }
        raise(kDayPackage);
    });
}

int GCCorvaneReceiveSuccessHandler::ExecuteHandler(GCCorvaneReceiveSuccess* packet) {
    return guardedHandler(packet, [packet] { raise(kReceiveResult, packet->m_nResult); });
}

} // namespace Packets
