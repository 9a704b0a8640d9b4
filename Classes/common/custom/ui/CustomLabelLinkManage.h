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

private:
    CustomLabelLinkManage() = default;
    int m_nTargetId = 0;
};
