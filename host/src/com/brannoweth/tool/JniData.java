package com.brannoweth.tool;

import com.vkrm.platform.HostState;

/**
 * The tool class: screen density, the restart of the whole application and the protected storage, which
 * keeps values by key in memory. Calls are recorded with their keys only, never with the values.
 */
public final class JniData {
    private static final String C = "JniData.";

    private JniData() {}

    public static float getDpiX() {
        HostState.record(C + "getDpiX");
        return HostState.getFloat(HostState.DPI_X);
    }

    public static float getDpiY() {
        HostState.record(C + "getDpiY");
        return HostState.getFloat(HostState.DPI_Y);
    }

    public static int getDpi() {
        HostState.record(C + "getDpi");
        return HostState.getInt(HostState.DPI);
    }

    public static void restart() {
        HostState.record(C + "restart");
    }

    public static void putProtectedValue(String key, String value) {
        HostState.record(C + "putProtectedValue", key);
        HostState.putProtected(key, value);
    }

    public static String getProtectedValue(String key) {
        HostState.record(C + "getProtectedValue", key);
        return HostState.getProtected(key);
    }

    public static void removeProtectedValue(String key) {
        HostState.record(C + "removeProtectedValue", key);
        HostState.removeProtected(key);
    }
}
