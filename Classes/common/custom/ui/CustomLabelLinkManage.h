#pragma once
// Routes a tapped text link to automatic walking. For now it logs and keeps
// the link's target; the walk across maps comes with the own player's routes.
class CustomLabelLinkManage {
public:
    static CustomLabelLinkManage* getInstance();
    static void purgeInstance();

    // A scene id of 0 does nothing.
    void linkHandler(int x, int y, int sceneId, int targetId);
    int getTargetId() const { return m_nTargetId; }
    // The route's remaining moves; no route is kept yet, so clearing empties
    // nothing and the count is 0.
    void moveListClear() {}
    int getMoveListNum() const { return 0; }
    // Automatic fighting once the route arrives.
    void setAutoFight(bool on) { m_bAutoFight = on; }
    bool getAutoFight() const { return m_bAutoFight; }

private:
    CustomLabelLinkManage() = default;
    int m_nTargetId = 0;
    bool m_bAutoFight = false;
};
