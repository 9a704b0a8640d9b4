#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"

engine::Ref* UIGemSynthesisBothLogic::createLogic() {
    return retainedLogic<UIGemSynthesisBothLogic>();
}

void UIGemSynthesisBothLogic::showUIItemUnite(Packets::Message* record) {
    if (!record)
        return;
    m_unite = record->m_unite;
    ++m_nUniteAnswers;
}
