#pragma once
// Keeps the sharp background tiles of a window around the own player on the
// map node and drops the others, so that only about (2 hx + 2) x (2 hy + 2)
// tiles are ever loaded. The window is recomputed only when the player's tile
// index changes.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class CTiledManager : public engine::Ref {
public:
    static constexpr int kTileZ = -2;

    // A half-open range of tile columns or rows.
    struct Range {
        int from = 0;
        int to = 0;
        bool operator==(const Range& o) const { return from == o.from && to == o.to; }
    };

    // Auto-released.
    static CTiledManager* create();
    CTiledManager();

    // Starts the tile set of a map around the player point; the map node is
    // not retained (it owns the manager).
    void initParameters(const engine::Point& playerPoint, const engine::Size& tileSize, engine::Node* map,
                        int resourceId);
    void loadPlayerNearTiled(const engine::Point& point);
    // Moves the window with the player.
    void upDateTiled(const engine::Point& point);
    // The 1-based tile index of a map point.
    engine::Point getIndex(const engine::Point& point) const;
    void addTileds(int columnFrom, int columnTo, int rowFrom, int rowTo);
    void addTiledsWithUpdate(int columnFrom, int columnTo, int rowFrom, int rowTo);
    // Removes the tiles left outside the new window.
    void disposeTiled();

    // The window around a 1-based tile index.
    Range columnWindow(int indexX) const;
    Range rowWindow(int indexY) const;
    // (column + 1) x 100 + (row + 1).
    static int tileTag(int column, int row) { return (column + 1) * 100 + (row + 1); }
    // The folder plus "layer_<row>_<column>.jpg".
    std::string tileFile(int column, int row) const;

    int getHalfViewX() const { return m_nHalfViewX; }
    int getHalfViewY() const { return m_nHalfViewY; }
    int getTileColumns() const { return m_nTileColumns; }
    int getTileRows() const { return m_nTileRows; }
    engine::IntDictionary* getCurrentTiles() const { return m_pCurrent.get(); }

private:
    // A new tile of the cell, tagged, at the tile z order, on the map node.
    void createTile(int column, int row, int tag, bool logName);

    engine::Node* m_pMap = nullptr;
    engine::Size m_visibleSize;
    engine::Size m_tileSize{256, 256};
    int m_nTileColumns = 0;
    int m_nTileRows = 0;
    int m_nLastIndexX = 0;
    int m_nLastIndexY = 0;
    int m_nHalfViewX = 0;
    int m_nHalfViewY = 0;
    int m_nMargin = 1;
    std::string m_strFolder;
    engine::RefPtr<engine::IntDictionary> m_pCurrent;
    engine::RefPtr<engine::IntDictionary> m_pNext;
};
