#pragma once
// The task mark of one monster model: marked while an accepted task has an
// item target that drops from it (met or not). Kill targets mark nothing.
class TaskMonster {
public:
    explicit TaskMonster(int monsterId) : m_nMonsterID(monsterId) {}

    int getMonsterID() const { return m_nMonsterID; }
    // 1 when the monster is marked, else 0.
    int getStateOfTask() const;

private:
    int m_nMonsterID;
};
