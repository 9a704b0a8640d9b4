package com.vkrm.platform;

/**
 * The platform class: the publisher's login, payment and role reports, and the path of the channel's own
 * platform class. Every method records its call in {@link HostState} and answers from it.
 */
public final class VkPlatform {
    private static final String C = "VkPlatform.";

    private VkPlatform() {}

    public static int getPlaformId() {
        HostState.record(C + "getPlaformId");
        return HostState.getInt(HostState.CHANNEL_ID);
    }

    /** The JNI path (slash form) of the channel platform class. */
    public static String getPackageName() {
        HostState.record(C + "getPackageName");
        return HostState.get(HostState.CHANNEL_CLASS);
    }

    public static void LoginPlaform() {
        HostState.record(C + "LoginPlaform");
        answerLogin();
    }

    public static void LoginPlaform2() {
        HostState.record(C + "LoginPlaform2");
        answerLogin();
    }

    /**
     * With a login result configured, the stand-in answers the login as a platform would: from a thread of
     * its own, a little later. Without one the call is only recorded.
     */
    private static void answerLogin() {
        final String result = HostState.get(HostState.LOGIN_RESULT);
        if (result.isEmpty()) {
            return;
        }
        final long delay = HostState.get(HostState.LOGIN_DELAY_MS).isEmpty() ? 200
                : HostState.getLong(HostState.LOGIN_DELAY_MS);
        Thread answer = new Thread(() -> {
            try {
                Thread.sleep(delay);
                LoginFinishedCallBack(result);
                HostState.record(C + "loginAnswered");
            } catch (Throwable failure) {
                HostState.record(C + "loginAnswerFailed", failure.toString());
            }
        }, "platform-login");
        answer.setDaemon(true);
        answer.start();
    }

    public static void logoutGame() {
        HostState.record(C + "logoutGame");
    }

    public static void setUserServerId(int serverId) {
        HostState.record(C + "setUserServerId", serverId);
    }

    public static void setNewServerID(int serverId) {
        HostState.record(C + "setNewServerID", serverId);
    }

    public static void exitGame() {
        HostState.record(C + "exitGame");
    }

    public static void exitGameMode2() {
        HostState.record(C + "exitGameMode2");
    }

    public static void GoToPlaform() {
        HostState.record(C + "GoToPlaform");
    }

    public static void goToLunTan() {
        HostState.record(C + "goToLunTan");
    }

    public static void inviteFriends() {
        HostState.record(C + "inviteFriends");
    }

    public static void openRM() {
        HostState.record(C + "openRM");
    }

    public static void gameCreateRole() {
        HostState.record(C + "gameCreateRole");
    }

    public static void gameEnter() {
        HostState.record(C + "gameEnter");
    }

    public static void gameUpgrade() {
        HostState.record(C + "gameUpgrade");
    }

    public static void setOLAccessToken(String token) {
        HostState.record(C + "setOLAccessToken", token);
    }

    public static void setLoginName(String name) {
        HostState.record(C + "setLoginName", name);
    }

    public static void fangchengmi(String flag) {
        HostState.record(C + "fangchengmi", flag);
    }

    public static void SetMessage(String roleId, String roleName, String level, int serverId, String serverName) {
        HostState.record(C + "SetMessage", roleId, roleName, level, serverId, serverName);
    }

    // The payment screens, one overload per hand-off form.

    public static void RechargePlaform() {
        HostState.record(C + "RechargePlaform");
    }

    public static void RechargePlaform(int amount) {
        HostState.record(C + "RechargePlaform", amount);
    }

    public static void RechargePlaform(int amount, String orderId) {
        HostState.record(C + "RechargePlaform", amount, orderId);
    }

    public static void RechargePlaform(int amount, int timeStamp, String orderId) {
        HostState.record(C + "RechargePlaform", amount, timeStamp, orderId);
    }

    public static void RechargePlaform(String user, int amount, String roleName, int roleId, String orderId) {
        HostState.record(C + "RechargePlaform", user, amount, roleName, roleId, orderId);
    }

    public static void RechargePlaform(String text, String deal) {
        HostState.record(C + "RechargePlaform", text, deal);
    }

    public static void YeePay(String orderId, int timeStamp, String amount) {
        HostState.record(C + "YeePay", orderId, timeStamp, amount);
    }

    public static void IpayRechange(String text, int value) {
        HostState.record(C + "IpayRechange", text, value);
    }

    // Implemented by the game library.

    /** The platform's login screen closed: a result code and the login data, separated by ";". */
    public static native void LoginFinishedCallBack(String result);

    /** The platform's payment screen closed. */
    public static native void RechargeUiFinishedCallBack();
}
