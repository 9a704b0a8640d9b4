/*
 * Keeps a sliding window of tile sprites in two dictionaries keyed by tag: m_pCurrent holds the
 * tiles on the map, m_pNext collects those of a new window. initParameters must come first, as it
 * measures the grid and fills the first window through loadPlayerNearTiled. After that upDateTiled
 * moves the window: addTiledsWithUpdate carries the tiles still wanted into m_pNext and creates
 * the missing ones, then disposeTiled removes the rest and swaps the dictionaries.
 */
#include "manager/map/CTiledManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "manager/map/CMapSprite.h"

namespace {
int max0(int v) {
    return v > 0 ? v : 0;
}
} // namespace

CTiledManager* CTiledManager::create() {
    return engine::createRefWith<CTiledManager>(engine::noInit);
}

CTiledManager::CTiledManager()
    : m_pCurrent(engine::IntDictionary::create()), m_pNext(engine::IntDictionary::create()) {
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
}

void CTiledManager::initParameters(const engine::Point& playerPoint, const engine::Size& tileSize,
                                   engine::Node* map, int resourceId) {
    // Only the records are dropped here; the old tile nodes must already be off the map, as
    // GameMap::initData sees to by removing its children first.
    m_pCurrent->removeAllObjects();
    m_pNext->removeAllObjects();
    char folder[32];
    std::snprintf(folder, sizeof folder, "tmap/%d/", resourceId);
    m_strFolder = folder;
    m_nLastIndexX = m_nLastIndexY = 0;
    m_tileSize = tileSize;
    m_pMap = map;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    // The node's content size must be set before this call. With a zero size the counts are 0 and
    // both windows come out empty, so no tile is created.
    const engine::Size mapSize = map ? map->getContentSize() : engine::Size();
    m_nTileColumns = static_cast<int>(std::ceil(mapSize.width / m_tileSize.width));
    m_nTileRows = static_cast<int>(std::ceil(mapSize.height / m_tileSize.height));
    // Half the view in tiles, rounded up across but down vertically: a 1280 x 720 view with 256
    // tiles gives 3 (from 2.5) and 1 (from 1.4).
    m_nHalfViewX = static_cast<int>(std::ceil((m_visibleSize.width / 2) / m_tileSize.width));
    m_nHalfViewY = static_cast<int>((m_visibleSize.height / 2) / m_tileSize.height);
    loadPlayerNearTiled(playerPoint);
}

engine::Point CTiledManager::getIndex(const engine::Point& point) const {
    return engine::Point(std::ceil(point.x / m_tileSize.width), std::ceil(point.y / m_tileSize.height));
}

// The left edge, the middle and the right edge each have a case, and the clamps keep the range
// within 0 to nc. With nc 20, hx 3 and m 1, index 2 gives 0 to 7, index 10 gives 6 to 14 and index
// 18 gives 13 to 20.
CTiledManager::Range CTiledManager::columnWindow(int ix) const {
    const int nc = m_nTileColumns, hx = m_nHalfViewX, m = m_nMargin;
    if (ix <= hx && ix >= 0)
        return {0, std::min(nc, 2 * hx + m)};
    if (hx < ix && ix < nc - hx)
        return {max0(ix - hx - m), std::min(nc, ix + hx + m)};
    return {max0(nc - 2 * hx - m), nc};
}

CTiledManager::Range CTiledManager::rowWindow(int iy) const {
    const int nr = m_nTileRows, hy = m_nHalfViewY, m = m_nMargin;
    if (iy <= hy && iy >= 0)
        return {0, std::min(nr, 2 * hy + m)};
    if (hy < iy && iy < nr - hy)
        return {max0(iy - hy - m), std::min(nr, iy + hy + m)};
    return {max0(nr - 2 * hy - m), nr};
}

std::string CTiledManager::tileFile(int column, int row) const {
    char name[40];
    std::snprintf(name, sizeof name, "layer_%02d_%02d.jpg", row, column);
    return m_strFolder + name;
}

void CTiledManager::loadPlayerNearTiled(const engine::Point& point) {
    const engine::Point index = getIndex(point);
    const Range columns = columnWindow(static_cast<int>(index.x));
    const Range rows = rowWindow(static_cast<int>(index.y));
    addTileds(columns.from, columns.to, rows.from, rows.to);
    m_nLastIndexX = static_cast<int>(index.x);
    m_nLastIndexY = static_cast<int>(index.y);
}

// logName also picks the dictionary: true records the tile in m_pCurrent for a first window, false
// in m_pNext for a moving one. A tile that could not be created is not recorded, so a later pass
// over its cell tries again.
void CTiledManager::createTile(int column, int row, int tag, bool logName) {
    const std::string file = tileFile(column, row);
    if (logName)
        engine::log("nTag --------->%s", file.c_str());
    CMapTiled* tile = CMapTiled::create(file, 0.0f, column, row);
    if (!tile)
        return;
    tile->setTag(tag);
    tile->setPosition(column * m_tileSize.width, row * m_tileSize.height);
    if (m_pMap)
        m_pMap->addChild(tile, kTileZ);
    (logName ? m_pCurrent : m_pNext)->setObject(tile, tag);
}

void CTiledManager::addTileds(int columnFrom, int columnTo, int rowFrom, int rowTo) {
    for (int column = columnFrom; column < columnTo; ++column)
        for (int row = rowFrom; row < rowTo; ++row) {
            const int tag = tileTag(column, row);
            if (!m_pCurrent->objectForKey(tag))
                createTile(column, row, tag, true);
        }
}

void CTiledManager::addTiledsWithUpdate(int columnFrom, int columnTo, int rowFrom, int rowTo) {
    for (int column = columnFrom; column < columnTo; ++column)
        for (int row = rowFrom; row < rowTo; ++row) {
            const int tag = tileTag(column, row);
            engine::log("nTag %d", tag);
            if (engine::Ref* kept = m_pCurrent->objectForKey(tag)) {
                m_pNext->setObject(kept, tag);
                m_pCurrent->removeObjectForKey(tag);
            } else {
                createTile(column, row, tag, false);
            }
        }
}

// Must follow addTiledsWithUpdate: by then m_pCurrent holds only tiles outside the new window.
// Called alone it would remove every tile, because m_pNext is empty between updates.
void CTiledManager::disposeTiled() {
    for (const auto& entry : m_pCurrent->entries())
        if (auto* tile = dynamic_cast<engine::Node*>(entry.second))
            tile->removeFromParentAndCleanup(true);
    engine::RefPtr<engine::IntDictionary> left = m_pCurrent;
    m_pCurrent = m_pNext;
    m_pNext = left;
    m_pNext->removeAllObjects();
}

void CTiledManager::upDateTiled(const engine::Point& point) {
    const engine::Point index = getIndex(point);
    const int ix = static_cast<int>(index.x), iy = static_cast<int>(index.y);
    if (ix == m_nLastIndexX && iy == m_nLastIndexY)
        return;
    const int hx = m_nHalfViewX, hy = m_nHalfViewY;
    if (hx >= m_nTileColumns - hx || hy >= m_nTileRows - hy) {
        engine::log("Tiled to little!");
    } else {
        const Range columns = columnWindow(ix);
        const Range rows = rowWindow(iy);
        addTiledsWithUpdate(columns.from, columns.to, rows.from, rows.to);
        disposeTiled();
    }
    // Recorded in both branches, so the message above is logged once per index change and not on
    // each call.
    m_nLastIndexX = ix;
    m_nLastIndexY = iy;
}
