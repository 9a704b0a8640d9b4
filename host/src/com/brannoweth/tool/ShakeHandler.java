package com.brannoweth.tool;

/** Reports the device's shake gesture to the library while it listens for shakes. */
public final class ShakeHandler {
    private ShakeHandler() {}

    /** Implemented by the game library; may be called from any thread. */
    public static native void shake();
}
