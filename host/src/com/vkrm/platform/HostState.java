package com.vkrm.platform;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What the stand-in host answers and what it was asked. Every static method of the host classes reads its
 * answer from here and records its call here, so that tests and the desktop launcher can set the device
 * and read back what the library asked for.
 *
 * Answers are kept as texts under the keys below and parsed by the method that reads them. Calls are kept
 * in order as "Class.method(args)", with texts in double quotes, and with their arguments for typed reads.
 */
public final class HostState {
    // Keys of the configuration.
    public static final String CHANNEL_ID = "channelId";
    public static final String CHANNEL_CLASS = "channelClass";
    public static final String PACKAGE_NAME = "packageName";
    public static final String SD_PATH = "sdPath";
    public static final String SD_SIZE = "sdSize";
    public static final String APP_PATH = "appPath";
    public static final String MODEL_NAME = "modelName";
    public static final String IMEI = "imei";
    public static final String DEVICE_INFO = "deviceInfo";
    public static final String WIFI = "wifi";
    public static final String NETWORK_AVAILABLE = "networkAvailable";
    public static final String DPI = "dpi";
    public static final String DPI_X = "dpiX";
    public static final String DPI_Y = "dpiY";
    public static final String MEMORY_SIZE = "memorySize";
    /** The text the platform login answers with; empty: the login screen never answers. */
    public static final String LOGIN_RESULT = "loginResult";
    /** How long the platform login takes to answer, in milliseconds (200 when not set). */
    public static final String LOGIN_DELAY_MS = "loginDelayMs";

    private static final class Call {
        final String name;
        final Object[] args;

        Call(String name, Object[] args) {
            this.name = name;
            this.args = args;
        }
    }

    private static final Map<String, String> config = new HashMap<>();
    private static final List<Call> calls = new ArrayList<>();
    private static final Set<String> throwing = new HashSet<>();
    private static final Map<String, String> protectedValues = new HashMap<>();
    // The record serves whoever reads it back (the tests); a long run that never reads it turns it off, as
    // the list would otherwise grow by every host call for as long as the game runs.
    private static boolean recording = true;

    static {
        reset();
    }

    private HostState() {}

    /** Restores the default answers and forgets every call and every failure set up. */
    public static synchronized void reset() {
        config.clear();
        config.put(CHANNEL_ID, "1001");
        config.put(CHANNEL_CLASS, "com/vkrm/platform/ChannelPlatform");
        config.put(PACKAGE_NAME, "com.vkrm.game");
        config.put(SD_PATH, System.getProperty("java.io.tmpdir", "/tmp"));
        config.put(SD_SIZE, "4096");
        config.put(APP_PATH, System.getProperty("user.dir", "."));
        config.put(MODEL_NAME, "Desktop");
        config.put(IMEI, "000000000000000");
        config.put(DEVICE_INFO, "Desktop");
        config.put(WIFI, "true");
        config.put(NETWORK_AVAILABLE, "true");
        config.put(DPI, "160");
        config.put(DPI_X, "160");
        config.put(DPI_Y, "160");
        config.put(MEMORY_SIZE, "2048");
        calls.clear();
        recording = true;
        throwing.clear();
        protectedValues.clear();
    }

    /** The tool class's protected storage: values by key, in memory only. */
    public static synchronized void putProtected(String key, String value) {
        protectedValues.put(key, value);
    }

    public static synchronized String getProtected(String key) {
        String value = protectedValues.get(key);
        return value == null ? "" : value;
    }

    public static synchronized void removeProtected(String key) {
        protectedValues.remove(key);
    }

    public static synchronized void set(String key, String value) {
        config.put(key, value);
    }

    public static synchronized String get(String key) {
        String value = config.get(key);
        return value == null ? "" : value;
    }

    public static int getInt(String key) {
        return Integer.parseInt(get(key).trim());
    }

    public static long getLong(String key) {
        return Long.parseLong(get(key).trim());
    }

    public static float getFloat(String key) {
        return Float.parseFloat(get(key).trim());
    }

    public static boolean getBoolean(String key) {
        return Boolean.parseBoolean(get(key).trim());
    }

    /**
     * Makes the named method ("Class.method") throw after recording its call, so that callers can show how
     * they survive a host that fails.
     */
    public static synchronized void setThrowing(String name, boolean on) {
        if (on) {
            throwing.add(name);
        } else {
            throwing.remove(name);
        }
    }

    /** Whether {@link #record} keeps the calls (it does until turned off); turning it off forgets them. */
    public static synchronized void setRecording(boolean on) {
        recording = on;
        if (!on) {
            calls.clear();
        }
    }

    /** Records a call; the host methods call it first thing. */
    public static void record(String name, Object... args) {
        boolean fail;
        synchronized (HostState.class) {
            if (recording) {
                calls.add(new Call(name, args.clone()));
            }
            fail = throwing.contains(name);
        }
        if (fail) {
            throw new IllegalStateException("stand-in host failure in " + name);
        }
    }

    public static synchronized void clearCalls() {
        calls.clear();
    }

    public static synchronized int callCount() {
        return calls.size();
    }

    /** How many calls were made to "Class.method". */
    public static synchronized int count(String name) {
        int n = 0;
        for (Call c : calls) {
            if (c.name.equals(name)) {
                n++;
            }
        }
        return n;
    }

    public static synchronized String callName(int index) {
        return calls.get(index).name;
    }

    public static synchronized String call(int index) {
        Call c = calls.get(index);
        StringBuilder b = new StringBuilder(c.name).append('(');
        for (int i = 0; i < c.args.length; i++) {
            if (i > 0) {
                b.append(", ");
            }
            Object a = c.args[i];
            if (a instanceof String) {
                b.append('"').append(a).append('"');
            } else {
                b.append(a);
            }
        }
        return b.append(')').toString();
    }

    public static synchronized String[] calls() {
        String[] out = new String[calls.size()];
        for (int i = 0; i < out.length; i++) {
            out[i] = call(i);
        }
        return out;
    }

    public static synchronized int argCount(int index) {
        return calls.get(index).args.length;
    }

    public static synchronized int argInt(int index, int arg) {
        return (Integer) calls.get(index).args[arg];
    }

    public static synchronized long argLong(int index, int arg) {
        return (Long) calls.get(index).args[arg];
    }

    public static synchronized float argFloat(int index, int arg) {
        return (Float) calls.get(index).args[arg];
    }

    public static synchronized String argString(int index, int arg) {
        return (String) calls.get(index).args[arg];
    }
}
