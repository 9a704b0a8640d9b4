package com.brannoweth.tool;

import com.vkrm.platform.HostState;

/** The tool class: screen density and the restart of the whole application. */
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
}
