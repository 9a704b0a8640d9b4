package com.vkrm.engine;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * What drives the client besides the window: the embedded tap script of the default run and the commands read
 * from standard input ("tap X Y" in frame pixels, "drag X1 Y1 X2 Y2", "back", "memory" (a line of what the game
 * holds in memory), "quit", and the tap-script lines "press", "await", "wait" and "shot", which wait for the
 * scripted road to end). Both are applied on the frame loop's thread.
 * Each scripted tap waits for its own screen, so a slow frame or a slow answer delays the road instead of
 * sending a tap to the wrong screen; a screen that does not come stalls the road with a line that names it.
 */
final class InputCommands {
    /**
     * A tap of the script: it waits until its target shows (the game's {@link GameRenderer#locate}), leaves it on
     * screen for {@code settle} seconds so that a person sees it, then taps it. A repeated step taps again every
     * {@code settle} seconds while {@code whileShown} still shows.
     */
    static final class Step {
        final String target;
        final String what;
        final double settle;
        final String stage;
        // The screen the step's target shows on, for the stage pictures; null for the running scene's.
        final String screen;
        final String whileShown;
        // A step whose screen may not come: it is passed over once a later step's target shows (laterTargetShows).
        final boolean optional;

        Step(String target, String what, double settle, String stage, String screen, String whileShown,
                boolean optional) {
            this.target = target;
            this.what = what;
            this.settle = settle;
            this.stage = stage;
            this.screen = screen;
            this.whileShown = whileShown;
            this.optional = optional;
        }
    }

    /** How long a step waits for its screen, in seconds of the run, before the road counts as stalled. */
    static final double STEP_TIMEOUT = 60;
    /** How long a typed "press" leaves its target on screen before it taps it, in seconds of the run. */
    static final double PRESS_SETTLE = 0.5;
    /** The most presses of a repeated step; then the script ends with a warning and the run goes on. */
    static final int MAX_PRESSES = 30;
    /** The moves of a typed drag between its press and its release, one a frame: a quick swipe of 1/6 s. */
    static final int DRAG_MOVES = 10;
    /**
     * The longest line standard input takes, in bytes: a command with a file name of the longest path the
     * system takes fits. A longer one is passed over whole (a command cut short could name another file).
     */
    static final int MAX_LINE = 8192;
    /** How much of a typed line the log shows, in characters once escaped. */
    static final int SHOWN_CHARS = 120;
    /** What each tap-script line needs after its word. */
    private static final Map<String, String> NEEDS = Map.of(
            "press", "a target (such as \"press hud quickbutton1\")",
            "await", "a target (such as \"await hud quickbutton1\")",
            "wait", "a number of seconds (such as \"wait 0.5\")",
            "shot", "a file (such as \"shot bag.png\")");

    /** A line read from standard input: its text, and how the log shows it (escaped, cut to a sane length). */
    static final class Typed {
        final String text;
        final String shown;
        // The bytes of a line longer than MAX_LINE, which is not run; 0 for any other.
        final long overlong;

        Typed(byte[] bytes, int length, long total) {
            int from = 0;
            int to = length;
            // Spaces and control characters around a command mean nothing.
            while (from < to && (bytes[from] & 0xff) <= ' ') {
                from++;
            }
            while (to > from && (bytes[to - 1] & 0xff) <= ' ') {
                to--;
            }
            this.text = new String(bytes, from, to - from, StandardCharsets.UTF_8);
            this.shown = escape(bytes, from, to, total > length ? total : to - from);
            this.overlong = total > MAX_LINE ? total : 0;
        }
    }

    /**
     * The road of the default run: the login screen's login button, the server page's enter button, the role
     * page's create button (passed over when the account has a role), the first-login guide's buttons as a new
     * role gets them (the welcome's start, then the finish; passed over when the guide is done), a point of the
     * map, then the fight: the monster 2001 is tapped once, which selects it, then the attack button is pressed,
     * round by round, until it is dead.
     */
    static final Step[] SCRIPT = {
        new Step("login button", "login", 0.5, null, null, null, false),
        new Step("server enter", "enter", 0.5, null, "server page", null, false),
        new Step("create role", "create role", 0.5, null, "role page", null, true),
        new Step("guide", "first-login guide", 0.5, null, null, "guide", true),
        new Step("map point", "map point", 1.0, null, null, null, false),
        new Step("monster 2001", "monster 2001", 3.0, "fight", null, null, false),
        new Step("attack button", "attack", 1.0, null, null, "monster 2001", false),
    };

    private final List<Step> script = new ArrayList<>();
    // When the current step's target first showed (NaN: not yet), when the step began, and its presses.
    private double shownSince = Double.NaN;
    private double stepStart = Double.NaN;
    private int presses;
    private String stalled;
    // The last screen a step's target showed on, or the last stage a tap began.
    private String screen = "";
    private final ConcurrentLinkedQueue<Typed> typed = new ConcurrentLinkedQueue<>();
    // When the typed tap-script line at the head of the queue began to wait (NaN: none waits).
    private double typedSince = Double.NaN;
    // When the typed press's target showed (NaN: not yet, or gone again).
    private double typedShown = Double.NaN;
    private int nextTouchId = 1;
    // Whether the frame before this one was drawn: offscreen, most frames are not, and a typed "shot" saves the
    // frame just drawn, so it waits for one.
    private boolean lastFrameDrawn = true;
    // The touch under way: the points still to come, one a frame, the last of them the release. A tap's
    // touch begun in one frame ends in the next, as a finger's would; a drag's moves in the frames between.
    private final ArrayDeque<float[]> gesture = new ArrayDeque<>();
    private int gestureId;

    InputCommands(boolean withScript) {
        if (withScript) {
            script.addAll(List.of(SCRIPT));
        }
    }

    /** Reads standard input on a thread of its own until it ends. */
    void readStandardInput() {
        Thread reader = new Thread(() -> {
            try {
                readLines(System.in);
            } catch (IOException e) {
                // Input closed: the window and the script still drive the client.
            }
        }, "launcher-input");
        reader.setDaemon(true);
        reader.start();
    }

    /**
     * Queues the lines of {@code in} until it ends. A line keeps no more than {@link #MAX_LINE} bytes in memory,
     * however long it runs: the rest is only counted.
     */
    void readLines(InputStream in) throws IOException {
        ByteArrayOutputStream line = new ByteArrayOutputStream();
        long total = 0;
        byte[] block = new byte[8192];
        int read;
        while ((read = in.read(block)) != -1) {
            int from = 0;
            for (int i = 0; i <= read; i++) {
                if (i < read && block[i] != '\n') {
                    continue;
                }
                // The bytes up to here belong to the line; a newline ends it.
                int count = i - from;
                int room = (int) Math.max(0, Math.min(count, MAX_LINE + 1 - total));
                line.write(block, from, room);
                total += count;
                if (i < read) {
                    typed.add(new Typed(line.toByteArray(), line.size(), total));
                    line.reset();
                    total = 0;
                }
                from = i + 1;
            }
        }
        if (total > 0) {
            typed.add(new Typed(line.toByteArray(), line.size(), total));
        }
    }

    /**
     * A typed line as the log shows it: printable ASCII as it is, a quote and a backslash escaped, every other
     * byte as \xNN; cut after {@link #SHOWN_CHARS} characters, with the line's length in bytes.
     */
    static String escape(byte[] bytes, int from, int to, long total) {
        StringBuilder shown = new StringBuilder();
        int i = from;
        for (; i < to && shown.length() < SHOWN_CHARS; i++) {
            int c = bytes[i] & 0xff;
            if (c == '"' || c == '\\') {
                shown.append('\\').append((char) c);
            } else if (c >= 0x20 && c < 0x7f) {
                shown.append((char) c);
            } else {
                shown.append(String.format("\\x%02x", c));
            }
        }
        if (i < to || total > to - from) {
            shown.append("... (").append(total).append(" bytes)");
        }
        return shown.toString();
    }

    private static String escape(String text) {
        byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
        return escape(bytes, 0, bytes.length, bytes.length);
    }

    /** The screen of the road the script last saw or began ("server page", "role page", "fight"), or "". */
    String screen() {
        return screen;
    }

    /** Why the scripted road could not go on, or null while it goes on (or is done). */
    String stalled() {
        return stalled;
    }

    /** Tells whether the frame just run was drawn. */
    void frameDrawn(boolean drawn) {
        lastFrameDrawn = drawn;
    }

    /** Whether the next frame must be drawn: a typed "shot" is due and waits for a frame drawn after it. */
    boolean wantsDrawnFrame() {
        Typed head = typed.peek();
        return head != null && head.text.split("\\s+", 2)[0].equals("shot")
                && (stalled != null || script.isEmpty());
    }

    /** Applies what is due before a frame, {@code elapsed} seconds into the run; true when "quit" was typed. */
    boolean apply(double elapsed) {
        if (!gesture.isEmpty()) {
            float[] at = gesture.poll();
            if (!gesture.isEmpty()) {
                // A drag under way holds every other tap until its release.
                GameRenderer.touchesMoved(new int[] {gestureId}, new float[] {at[0]}, new float[] {at[1]});
                return false;
            }
            GameRenderer.touchEnded(gestureId, at[0], at[1]);
        }
        if (stalled == null && !script.isEmpty() && playScript(elapsed)) {
            return false;
        }
        Typed next = typed.peek();
        if (next != null && next.overlong > 0) {
            typed.poll();
            say("a line of " + next.overlong + " bytes on standard input is passed over (the most is " + MAX_LINE
                    + "): \"" + next.shown + "\"");
            return false;
        }
        if (next != null && isTapScript(next.text)) {
            playTyped(next, elapsed);
            return false;
        }
        Typed typedLine = typed.poll();
        if (typedLine == null || typedLine.text.isEmpty()) {
            return false;
        }
        String line = typedLine.text;
        String[] words = line.split("\\s+");
        if (words[0].equals("quit") && words.length == 1) {
            return true;
        }
        if (words[0].equals("memory") && words.length == 1) {
            say("memory: " + GameRenderer.memoryInUse());
            return false;
        }
        if (words[0].equals("back") && words.length == 1) {
            say("back key");
            GameRenderer.key(GameRenderer.KEY_BACK);
            return false;
        }
        if (words[0].equals("tap") && words.length == 3) {
            float[] at = points(words);
            if (at != null) {
                say("tap at " + escape(words[1]) + " " + escape(words[2]));
                tap(at[0], at[1]);
                return false;
            }
        }
        if (words[0].equals("drag") && words.length == 5) {
            float[] at = points(words);
            if (at != null) {
                say("drag from " + escape(words[1]) + " " + escape(words[2]) + " to " + escape(words[3]) + " "
                        + escape(words[4]));
                drag(at[0], at[1], at[2], at[3]);
                return false;
            }
        }
        say("unknown command \"" + typedLine.shown
                + "\" (tap X Y, drag X1 Y1 X2 Y2, back, memory, quit, press, await, wait, shot)");
        return false;
    }

    /** The frame pixels after a command's word, or null when one of them is no finite number. */
    private static float[] points(String[] words) {
        float[] at = new float[words.length - 1];
        try {
            for (int i = 0; i < at.length; i++) {
                at[i] = Float.parseFloat(words[i + 1]);
                if (!Float.isFinite(at[i])) {
                    return null;
                }
            }
        } catch (NumberFormatException e) {
            return null;
        }
        return at;
    }

    private static boolean isTapScript(String line) {
        String word = line.split("\\s+", 2)[0];
        return word.equals("press") || word.equals("await") || word.equals("wait") || word.equals("shot");
    }

    /**
     * A typed line of a tap script, which waits for the scripted road to end first: "press TARGET" taps a target
     * of the game (such as "hud quickbutton1") once it shows, "await TARGET" waits until it shows, "wait S" waits
     * S seconds of the run, "shot FILE" saves the frame just drawn as a PNG. A target that does not show within
     * the step time-out is passed over with a warning.
     */
    private void playTyped(Typed typedLine, double elapsed) {
        String line = typedLine.text;
        String[] words = line.split("\\s+", 2);
        String argument = words.length > 1 ? words[1] : "";
        if (argument.isEmpty()) {
            // Said at once, whatever the road does: nothing after it waits for a line that cannot run.
            say("script: \"" + typedLine.shown + "\" needs " + NEEDS.get(words[0]) + "; the line is passed over");
            typed.poll();
            return;
        }
        if (stalled == null && !script.isEmpty()) {
            return;
        }
        if (Double.isNaN(typedSince)) {
            typedSince = elapsed;
        }
        switch (words[0]) {
            case "press":
            case "await": {
                float[] at = GameRenderer.locate(argument);
                if (at == null) {
                    typedShown = Double.NaN;
                    if (elapsed - typedSince <= STEP_TIMEOUT) {
                        return;
                    }
                    DesktopLauncher.warn("script: no " + escape(argument) + " within " + (long) STEP_TIMEOUT
                            + " s; the line \"" + typedLine.shown + "\" is passed over");
                } else if (words[0].equals("press")) {
                    // Shown for a moment first, as the road's own taps: a panel that slides in or out
                    // takes no press until it stands.
                    if (Double.isNaN(typedShown)) {
                        typedShown = elapsed;
                    }
                    if (elapsed - typedShown < PRESS_SETTLE) {
                        return;
                    }
                    say(String.format("script: tap %s at %d %d (%.2f s)", escape(argument), (int) at[0],
                            (int) at[1], elapsed));
                    tap(at[0], at[1]);
                }
                break;
            }
            case "wait": {
                double seconds;
                try {
                    seconds = Double.parseDouble(argument);
                } catch (NumberFormatException e) {
                    seconds = Double.NaN;
                }
                if (!(seconds >= 0)) {
                    say("script: \"" + typedLine.shown + "\" needs " + NEEDS.get("wait")
                            + "; the line is passed over");
                } else if (elapsed - typedSince < seconds) {
                    return;
                }
                break;
            }
            default: // shot
                if (!lastFrameDrawn) {
                    // The launcher draws the next frame for it.
                    return;
                }
                if (!GameRenderer.screenshot(argument)) {
                    DesktopLauncher.warn("screenshot: " + escape(argument) + " could not be saved");
                } else {
                    say("picture " + escape(argument));
                }
                break;
        }
        typed.poll();
        typedSince = Double.NaN;
        typedShown = Double.NaN;
    }

    /**
     * Whether a later step's target shows: one of the optional steps that follow the current one, or the first
     * step after them that is not optional.
     */
    private boolean laterTargetShows() {
        for (int i = 1; i < script.size(); i++) {
            if (GameRenderer.locate(script.get(i).target) != null) {
                return true;
            }
            if (!script.get(i).optional) {
                return false;
            }
        }
        return false;
    }

    /** The script's part of a frame; true when it tapped. */
    private boolean playScript(double elapsed) {
        Step step = script.get(0);
        if (Double.isNaN(stepStart)) {
            stepStart = elapsed;
        }
        if (step.optional && presses == 0 && laterTargetShows()) {
            say("script: no " + step.what + " needed");
            nextStep();
            return false;
        }
        if (presses > 0 && step.whileShown != null && GameRenderer.locate(step.whileShown) == null) {
            say("script: " + step.whileShown + " is gone after " + presses + " presses of " + step.what);
            nextStep();
            return false;
        }
        float[] at = GameRenderer.locate(step.target);
        if (at == null) {
            shownSince = Double.NaN;
            if (elapsed - stepStart > STEP_TIMEOUT) {
                stalled = "the road stalled: no " + step.target + " within " + (long) STEP_TIMEOUT + " s";
            }
            return false;
        }
        if (Double.isNaN(shownSince)) {
            shownSince = elapsed;
            if (step.screen != null) {
                screen = step.screen;
            }
        }
        if (elapsed - shownSince < step.settle) {
            return false;
        }
        if (presses >= MAX_PRESSES) {
            // The screen came and the taps were made: what the server makes of them is its own matter.
            DesktopLauncher.warn(step.whileShown + " is still there after " + presses + " presses of " + step.what
                    + "; the script ends here");
            nextStep();
            return false;
        }
        say(String.format("script: tap %s at %d %d (%.2f s)", step.what, (int) at[0], (int) at[1], elapsed));
        tap(at[0], at[1]);
        if (step.stage != null) {
            System.out.println("stage: " + step.stage);
            screen = step.stage;
        }
        if (step.whileShown != null) {
            presses++;
            shownSince = elapsed;
            stepStart = elapsed;
        } else {
            nextStep();
        }
        return true;
    }

    private void nextStep() {
        script.remove(0);
        shownSince = Double.NaN;
        stepStart = Double.NaN;
        presses = 0;
        if (script.isEmpty()) {
            say("script: done");
        }
    }

    private void tap(float x, float y) {
        begin(x, y);
        gesture.add(new float[] {x, y});
    }

    /** A finger put down at (x1, y1), moved to (x2, y2) in even steps, one a frame, and lifted there. */
    private void drag(float x1, float y1, float x2, float y2) {
        begin(x1, y1);
        for (int i = 1; i <= DRAG_MOVES; i++) {
            float part = (float) i / DRAG_MOVES;
            gesture.add(new float[] {x1 + (x2 - x1) * part, y1 + (y2 - y1) * part});
        }
        gesture.add(new float[] {x2, y2});
    }

    private void begin(float x, float y) {
        // A touch still down is lifted where it is first: one finger at a time.
        if (!gesture.isEmpty()) {
            float[] last = gesture.peekLast();
            gesture.clear();
            GameRenderer.touchEnded(gestureId, last[0], last[1]);
        }
        gestureId = nextTouchId++;
        GameRenderer.touchBegan(gestureId, x, y);
    }

    private static void say(String text) {
        System.out.println("launcher: " + text);
        System.out.flush();
    }
}
