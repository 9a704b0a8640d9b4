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
 * from standard input ("tap X Y" in frame pixels, "back", "memory" (a line of what the game holds in memory),
 * "quit", and the tap-script lines "press", "await", "wait" and "shot", which wait for the scripted road to
 * end). Both are applied on the frame loop's thread.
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
    private final ConcurrentLinkedQueue<String> typed = new ConcurrentLinkedQueue<>();
    // When the typed tap-script line at the head of the queue began to wait (NaN: none waits).
    private double typedSince = Double.NaN;
    // When the typed press's target showed (NaN: not yet, or gone again).
    private double typedShown = Double.NaN;
    private int nextTouchId = 1;
    // Whether the frame before this one was drawn: offscreen, most frames are not, and a typed "shot" saves the
    // frame just drawn, so it waits for one.
    private boolean lastFrameDrawn = true;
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
        String head = typed.peek();
        return head != null && head.split("\\s+", 2)[0].equals("shot") && (stalled != null || script.isEmpty());
    }

    /** Applies what is due before a frame, {@code elapsed} seconds into the run; true when "quit" was typed. */
    boolean apply(double elapsed) {
        if (pending != null) {
            GameRenderer.touchEnded(pendingId, pending[0], pending[1]);
            pending = null;
        }
        if (stalled == null && !script.isEmpty() && playScript(elapsed)) {
            return false;
        }
        String next = typed.peek();
        if (next != null && isTapScript(next)) {
            playTyped(next, elapsed);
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
        say("unknown command \"" + line + "\" (tap X Y, back, memory, quit, press, await, wait, shot)");
        return false;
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
    private void playTyped(String line, double elapsed) {
        if (stalled == null && !script.isEmpty()) {
            return;
        }
        if (Double.isNaN(typedSince)) {
            typedSince = elapsed;
        }
        String[] words = line.split("\\s+", 2);
        String argument = words.length > 1 ? words[1] : "";
        switch (words[0]) {
            case "press":
            case "await": {
                float[] at = GameRenderer.locate(argument);
                if (at == null) {
                    typedShown = Double.NaN;
                    if (elapsed - typedSince <= STEP_TIMEOUT) {
                        return;
                    }
                    DesktopLauncher.warn("script: no " + argument + " within " + (long) STEP_TIMEOUT
                            + " s; the line \"" + line + "\" is passed over");
                } else if (words[0].equals("press")) {
                    // Shown for a moment first, as the road's own taps: a panel that slides in or out
                    // takes no press until it stands.
                    if (Double.isNaN(typedShown)) {
                        typedShown = elapsed;
                    }
                    if (elapsed - typedShown < PRESS_SETTLE) {
                        return;
                    }
                    say(String.format("script: tap %s at %d %d (%.2f s)", argument, (int) at[0], (int) at[1],
                            elapsed));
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
                    say("unknown command \"" + line + "\" (wait takes seconds)");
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
                if (argument.isEmpty() || !GameRenderer.screenshot(argument)) {
                    DesktopLauncher.warn("screenshot: " + argument + " could not be saved");
                } else {
                    say("picture " + argument);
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
