package com.vkrm.engine;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * What drives the client besides the window: the embedded tap script of the default run and the commands read
 * from standard input ("tap X Y" in frame pixels, "back", "quit"). Both are applied on the frame loop's thread.
 */
final class InputCommands {
    /** A tap of the script: when, in seconds from the start, and where, in frame pixels. */
    static final class Tap {
        final double at;
        final float x;
        final float y;
        final String what;

        Tap(double at, float x, float y, String what) {
            this.at = at;
            this.x = x;
            this.y = y;
            this.what = what;
        }
    }

    /**
     * The stand-in screens' buttons, in a 1280 x 720 frame: the login screen's login button, the server page's
     * enter button, the role page's create button, then a point of the map.
     */
    static final Tap[] SCRIPT = {
        new Tap(4, 640, 560, "login"),
        new Tap(7, 640, 600, "enter"),
        new Tap(10, 1080, 640, "create role"),
        new Tap(15, 900, 300, "map point"),
    };

    private final ConcurrentLinkedQueue<String> typed = new ConcurrentLinkedQueue<>();
    private final List<Tap> script = new ArrayList<>();
    private int nextTouchId = 1;
    // A touch begun in one frame ends in the next, as a finger's would.
    private float[] pending;
    private int pendingId;

    InputCommands(boolean withScript) {
        if (withScript) {
            script.addAll(List.of(SCRIPT));
        }
    }

    /** Reads standard input on a thread of its own until it ends. */
    void readStandardInput() {
        Thread reader = new Thread(() -> {
            BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
            try {
                String line;
                while ((line = in.readLine()) != null) {
                    typed.add(line.trim());
                }
            } catch (IOException e) {
                // Input closed: the window and the script still drive the client.
            }
        }, "launcher-input");
        reader.setDaemon(true);
        reader.start();
    }

    /** Applies what is due before a frame; true when "quit" was typed. */
    boolean apply(double elapsed) {
        if (pending != null) {
            GameRenderer.touchEnded(pendingId, pending[0], pending[1]);
            pending = null;
        }
        if (!script.isEmpty() && elapsed >= script.get(0).at) {
            Tap tap = script.remove(0);
            say("script: tap " + tap.what + " at " + (int) tap.x + " " + (int) tap.y);
            tap(tap.x, tap.y);
            return false;
        }
        String line = typed.poll();
        if (line == null || line.isEmpty()) {
            return false;
        }
        String[] words = line.split("\\s+");
        if (words[0].equals("quit") && words.length == 1) {
            return true;
        }
        if (words[0].equals("back") && words.length == 1) {
            say("back key");
            GameRenderer.key(GameRenderer.KEY_BACK);
            return false;
        }
        if (words[0].equals("tap") && words.length == 3) {
            try {
                float x = Float.parseFloat(words[1]);
                float y = Float.parseFloat(words[2]);
                if (Float.isFinite(x) && Float.isFinite(y)) {
                    say("tap at " + words[1] + " " + words[2]);
                    tap(x, y);
                    return false;
                }
            } catch (NumberFormatException e) {
                // Reported below.
            }
        }
        say("unknown command \"" + line + "\" (tap X Y, back, quit)");
        return false;
    }

    private void tap(float x, float y) {
        if (pending != null) {
            GameRenderer.touchEnded(pendingId, pending[0], pending[1]);
        }
        pendingId = nextTouchId++;
        GameRenderer.touchBegan(pendingId, x, y);
        pending = new float[] {x, y};
    }

    private static void say(String text) {
        System.out.println("launcher: " + text);
        System.out.flush();
    }
}
