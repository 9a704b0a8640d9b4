package com.vkrm.platform;

/**
 * The channel's own platform class, whose path {@link VkPlatform#getPackageName()} hands to the library:
 * storage, device facts, network state, shake listening, installs and restarts.
 */
public final class ChannelPlatform {
    private static final String C = "ChannelPlatform.";

    private ChannelPlatform() {}

    public static String getJNIPackageName() {
        HostState.record(C + "getJNIPackageName");
        return HostState.get(HostState.PACKAGE_NAME);
    }

    /** The external-storage root, without a trailing "/". */
    public static String getSDpath() {
        HostState.record(C + "getSDpath");
        return HostState.get(HostState.SD_PATH);
    }

    /** Free external storage; the library only compares it with 100. */
    public static long getSDcardSize() {
        HostState.record(C + "getSDcardSize");
        return HostState.getLong(HostState.SD_SIZE);
    }

    public static void notSDcardPrompt() {
        HostState.record(C + "notSDcardPrompt");
    }

    /** The application's install folder, without a trailing "/". */
    public static String getAppPath() {
        HostState.record(C + "getAppPath");
        return HostState.get(HostState.APP_PATH);
    }

    public static String getModelName() {
        HostState.record(C + "getModelName");
        return HostState.get(HostState.MODEL_NAME);
    }

    public static String getIMEI() {
        HostState.record(C + "getIMEI");
        return HostState.get(HostState.IMEI);
    }

    public static String getDeviceInfo() {
        HostState.record(C + "getDeviceInfo");
        return HostState.get(HostState.DEVICE_INFO);
    }

    public static boolean networkIsWiff() {
        HostState.record(C + "networkIsWiff");
        return HostState.getBoolean(HostState.WIFI);
    }

    public static boolean isNetworkAvailable() {
        HostState.record(C + "isNetworkAvailable");
        return HostState.getBoolean(HostState.NETWORK_AVAILABLE);
    }

    public static void notNet() {
        HostState.record(C + "notNet");
    }

    /** Total memory of the device in megabytes. */
    public static int getSystemTotalMemorySize() {
        HostState.record(C + "getSystemTotalMemorySize");
        return HostState.getInt(HostState.MEMORY_SIZE);
    }

    public static void onShakeRegister() {
        HostState.record(C + "onShakeRegister");
    }

    public static void onShakeUnregister() {
        HostState.record(C + "onShakeUnregister");
    }

    public static void installApkForPath(String path) {
        HostState.record(C + "installApkForPath", path);
    }

    public static void restart() {
        HostState.record(C + "restart");
    }

    /** Called by the library's crash hook, from signal context, before the process dies. */
    public static void onNativeCrashed(int playerId, int playerLevel) {
        HostState.record(C + "onNativeCrashed", playerId, playerLevel);
    }
}
