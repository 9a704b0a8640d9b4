#pragma once
// How a monster's type (the kind of its model row) changes its figure and
// its reactions to hits: one row per type that differs from the rest.
struct MonsterType {
    int type = 0;
    // No HP bar is built; setHaemalStrand has nothing to set.
    bool noHpBar = false;
    // Always drawn standing and facing down, whatever it is told.
    bool alwaysStandsFacingDown = false;
    // Name and HP bar are this much higher over the figure.
    float plateLift = 0;
    // The name stays visible when the HP bar hides.
    bool keepsNameWithoutBar = false;
    // Hits never push it back.
    bool noKnockBack = false;
    // A hit that finds it dead sends its soul to the HUD.
    bool soulOnDeadHit = false;
    // The bone animation under it from every rebirth; 0 for none.
    int pegAnimation = 0;
    // Gatherable: shows the quest mark when a task targets its model.
    bool questMark = false;
};

// The row of a type; a type without a row behaves as the default row.
const MonsterType& monsterType(int type);
