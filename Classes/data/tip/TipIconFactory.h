#pragma once
// The client state's store of the HUD's notice icons. Callers hand it a filled
// tip of some kind; the store keeps its own copy, by the rules of the kind.
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class BaseTipItem;

class TipIconFactory : public engine::Ref {
public:
    // Stored tips of one counted kind; a further one is dropped.
    static constexpr int COUNTED_TIP_MAX = 20;

    static TipIconFactory* create();
    ~TipIconFactory() override;
    virtual bool init();

    // Counted kinds (proposals, flowers, guild applications) get a new icon
    // indexed by their count; single kinds reuse their icon of index 0; other
    // types are ignored. The source stays the caller's.
    void addTipIconToDict(const BaseTipItem* source);
    // The first stored tip of that type and index, or null.
    BaseTipItem* getTipIcon(int type, int index) const;
    int getItemCountByTipType(int type) const;
    // True when a tip was removed.
    bool removeTipIcon(int type, int index);
    // True when the store held anything.
    bool removeAllTipIcon();
    // Every stored tip, in arrival order.
    engine::Array* getTipIconList() const { return m_arrTipIcon.get(); }

private:
    engine::RefPtr<engine::Array> m_arrTipIcon;
};
