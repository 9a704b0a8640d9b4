package com.vkrm.engine;

/**
 * The engine's entry points on the host's render thread, implemented by the game library. The host calls
 * {@link #start} when its surface exists, then {@link #frame} once per frame; touches are in frame pixels,
 * with the touch ids the host assigns.
 */
public final class GameRenderer {
    // Key codes passed to key().
    public static final int KEY_BACK = 4;
    public static final int KEY_MENU = 82;
    public static final int KEY_VOLUME_UP = 24;
    public static final int KEY_VOLUME_DOWN = 25;

    private GameRenderer() {}

    /**
     * Where the application's packaged files (the names written "assets/...") and its writable files live, as
     * disk folders; called before {@link #start}.
     */
    public static native void setFolders(String packageFolder, String writableFolder);

    /** Shows the engine's debug log too (on) or only its warnings and errors (off). */
    public static native void setVerbose(boolean on);
    /**
     * Where the GL driver keeps its disk cache of compiled shaders (instead of the user's home), made safe for a
     * disk that fills up; called before {@link #openDisplay}. A cache folder the environment names already is
     * kept. Answers null, or why the folder cannot hold the cache (the run then goes on without it).
     */
    public static native String setDriverCache(String folder);

    /**
     * Opens the pixel output before {@link #start}: a window when a display exists (unless headless), else an
     * offscreen surface. Answers "window", "offscreen" or "none" (no OpenGL ES: nothing is drawn, the run goes on).
     */
    public static native String openDisplay(int width, int height, boolean headless);

    /** Shows the frame just drawn and hands the window's mouse and keys to the game; false once the window closed. */
    public static native boolean present();

    /** Saves the frame just drawn as a PNG; false (with the reason in the log) when it cannot. */
    public static native boolean screenshot(String path);

    /** The surface was created (or created again) with this size in pixels. */
    public static native void start(int width, int height);

    /**
     * Where a scripted tap aims, in frame pixels ({x, y}), once its screen shows it; null before (or when it is
     * gone). Targets: "login button", "server enter", "create role", "map point", "attack button" and
     * "monster <id>" (a living monster of the map).
     */
    public static native float[] locate(String target);

    /** The stage of the road the running scene stands for ("logo scene", ..., "game scene"), or "" for none. */
    public static native String stage();

    /** Every frame from now on advances the game by this many seconds (0: by the real time that passed). */
    public static native void setFixedStep(float seconds);

    /** True while the director runs its frames (the platform login pauses it until the answer comes). */
    public static native boolean isAnimating();

    /**
     * Whether the frames from now on are drawn (on at the start). A frame not drawn runs the game as a drawn one
     * does; only the picture is left out. Offscreen runs draw only the frames they save.
     */
    public static native void setDrawing(boolean on);

    /** What the game holds in memory: its heap in use and the texture cache's pixels, as one line. */
    public static native String memoryInUse();

    /** Runs one frame of the engine; true when the game advanced by a step in it. */
    public static native boolean frame();

    /** Asks the engine to end: the next frame ends the director and tears the game down. */
    public static native void end();

    /** True once the director has ended and the game is torn down; the host stops then. */
    public static native boolean isEnded();

    /** Why the game could not start (shown on its screen), or the empty text while it runs. */
    public static native String startupFailure();

    /** The host's activity went to the background. */
    public static native void pause();

    /** The host's activity came back to the foreground. */
    public static native void resume();

    public static native void touchBegan(int id, float x, float y);

    public static native void touchesMoved(int[] ids, float[] xs, float[] ys);

    public static native void touchEnded(int id, float x, float y);

    public static native void touchesCancelled(int[] ids, float[] xs, float[] ys);

    /** A key went down; true when the engine handled it. */
    public static native boolean key(int keyCode);
}
