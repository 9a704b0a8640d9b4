package com.vkrm.engine;

import com.vkrm.platform.HostState;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * Runs the game library on the desktop the way the phone's host runs it: the stand-in host answers as a
 * device would, the library is loaded, its renderer is started on a 1280 x 720 surface and frames are driven
 * at 60 per second on this thread, which is the engine's GL thread.
 *
 * <p>Frames are drawn in a window when a display exists, offscreen otherwise or with {@code --headless}. In the
 * window the mouse is a finger and Escape the back key. {@code --screenshot <file> --at <seconds>} saves the frame
 * drawn at that time as a PNG (offscreen, and without {@code --seconds}, the run then stops);
 * {@code --screenshot <folder> --every <seconds>} saves one every so often as shot-0001.png, shot-0002.png, ...
 *
 * <p>It stops cleanly, with the game torn down, after the seconds given with {@code --seconds}, on SIGTERM
 * (or Ctrl-C), when the window is closed, or when the game ends its director itself.
 */
public final class DesktopLauncher {
    private static final int WIDTH = 1280;
    private static final int HEIGHT = 720;
    private static final long FRAME_NANOS = 1_000_000_000L / 60;
    // How long a stop request waits for the game's teardown.
    private static final long STOP_WAIT_SECONDS = 10;

    // The longest run --seconds accepts: a year. Beyond it the deadline would
    // not fit the nanosecond clock.
    private static final double MAX_SECONDS = 365.0 * 24 * 3600;

    // What a user types: scripts/run, or the run-client of a build, pass their
    // arguments on and give the game library themselves. scripts/run shows the
    // same text before anything is built.
    static final String USAGE = usage();

    private static final AtomicBoolean stopRequested = new AtomicBoolean();
    private static final CountDownLatch stopped = new CountDownLatch(1);

    private DesktopLauncher() {}

    private static final class Options {
        String library;
        File root = new File("run");
        File assets;
        double seconds = -1;
        boolean verbose;
        boolean help;
        boolean headless;
        String screenshot;
        double at = -1;
        double every = -1;
        // Offscreen, every nth frame is drawn besides the frames saved; 0: only those.
        long drawEvery;
        String stageShots;
        String serverList;
        String gameServer;
        boolean noScript;
        String standin;
        String builtPackage;
    }

    public static void main(String[] args) {
        Options options;
        try {
            options = parse(args);
        } catch (IllegalArgumentException e) {
            System.err.println("launcher: " + e.getMessage());
            System.err.println(USAGE);
            System.exit(2);
            return;
        }
        if (options.help) {
            System.out.println(USAGE);
            System.exit(0);
            return;
        }
        if (options.library == null) {
            System.err.println("launcher: the game library is not given (start the client with scripts/run)");
            System.exit(2);
            return;
        }

        String rootFault = createFolder(options.root);
        if (rootFault != null) {
            warn("start-up failed: " + rootFault);
            exitEarly(EXIT_STARTUP_FAILED, null, null);
            return;
        }
        final RunRootLock rootLock;
        try {
            rootLock = RunRootLock.take(options.root);
        } catch (RunRootLock.InUse e) {
            System.err.println("launcher: " + e.getMessage());
            exitEarly(EXIT_ROOT_IN_USE, null, null);
            return;
        } catch (IOException e) {
            // A full disk or a read-only root: the lock file is the first thing the run writes.
            warn("start-up failed: " + e.getMessage());
            exitEarly(EXIT_STARTUP_FAILED, null, null);
            return;
        }
        if (rootLock.previousHolder > 0) {
            say("run root: took over the lock of process " + rootLock.previousHolder
                    + (rootLock.previousHolderAlive()
                            ? ", which left it without stopping cleanly (its process id now belongs to another"
                                    + " process)"
                            : ", which is gone"));
        }

        File storage = new File(options.root, "sdcard");
        File writable = new File(options.root, "writable");
        File app = new File(options.root, "app");
        File cache = new File(options.root, "cache");
        File assets = options.assets != null ? options.assets : new File(options.root, "package");
        // A package the user names is used as it is: a missing one is not made, it fails the start.
        if (options.assets != null && !assets.isDirectory()) {
            warn("start-up failed: the package folder " + assets.getAbsolutePath() + " does not exist");
            exitEarly(EXIT_STARTUP_FAILED, rootLock, null);
            return;
        }
        // The shader cache's folder is the driver cache's own (below): one it cannot have only turns it off.
        for (File folder : new File[] {storage, writable, app, assets}) {
            String fault = createFolder(folder);
            if (fault != null) {
                warn("start-up failed: " + fault);
                exitEarly(EXIT_STARTUP_FAILED, rootLock, null);
                return;
            }
        }
        // The stand-in device's platform login succeeds with a session and a user of its own.
        // Nothing reads the host's call record in a run: keeping it would grow the heap by every call.
        HostState.setRecording(false);
        HostState.set(HostState.LOGIN_RESULT, "1;desktop-session;desktop-player");
        StandInServices services = new StandInServices();
        if (options.assets == null) {
            try {
                prepareDefault(options, assets, services);
            } catch (StandInServices.NotStarted e) {
                warn(e.getMessage());
                exitEarly(1, rootLock, services);
                return;
            } catch (IOException e) {
                // The package's copy or its services file: a run root the run cannot write.
                warn("start-up failed: " + e.getMessage());
                exitEarly(EXIT_STARTUP_FAILED, rootLock, services);
                return;
            }
        } else if (!options.noScript) {
            // The road's taps need the stand-in world behind the stand-in package; a package of one's own is
            // driven by hand.
            say("script: off with --assets (no stand-in world behind the package); standard input drives the run");
        }
        HostState.set(HostState.SD_PATH, storage.getAbsolutePath());
        HostState.set(HostState.APP_PATH, app.getAbsolutePath());

        try {
            System.load(new File(options.library).getAbsolutePath());
        } catch (UnsatisfiedLinkError e) {
            warn("cannot load " + options.library + ": " + e.getMessage());
            exitEarly(1, rootLock, services);
            return;
        }

        // Whatever the build: a debug build's library would otherwise start at the debug level.
        GameRenderer.setVerbose(options.verbose);
        Runtime.getRuntime().addShutdownHook(new Thread(DesktopLauncher::stopFromSignal, "launcher-stop"));

        if (options.stageShots != null) {
            File folder = new File(options.stageShots);
            if ((!folder.isDirectory() && !folder.mkdirs()) || !folder.canWrite()) {
                warn("stage pictures: cannot write into " + folder.getAbsolutePath()
                        + "; the run goes on without them");
                options.stageShots = null;
            }
        }
        if (options.screenshot != null && options.every > 0) {
            File folder = new File(options.screenshot);
            if ((!folder.isDirectory() && !folder.mkdirs()) || !folder.canWrite()) {
                warn("screenshots: cannot write into " + folder.getAbsolutePath() + "; the run goes on without them");
                options.screenshot = null;
            }
        }

        say("starting " + WIDTH + "x" + HEIGHT + ", storage " + storage.getAbsolutePath() + ", package "
                + assets.getAbsolutePath());
        // Read when the display opens: the GL driver's compiled shaders stay under the run root.
        String cacheFault = GameRenderer.setDriverCache(cache.getAbsolutePath());
        if (cacheFault != null) {
            warn("shader cache: off for this run (" + cacheFault + ")");
        }
        String display = GameRenderer.openDisplay(WIDTH, HEIGHT, options.headless);
        say("drawing: " + display);
        GameRenderer.setFolders(withSlash(assets), withSlash(writable));
        boolean offscreen = !display.equals("window");
        if (offscreen) {
            // Offscreen every frame is one step of 1/60 s, however long it takes to draw: the same run gives
            // the same frames at the same frame numbers.
            GameRenderer.setFixedStep(1f / 60);
        }
        GameRenderer.start(WIDTH, HEIGHT);
        say("running");

        InputCommands input = new InputCommands(options.assets == null && !options.noScript);
        input.readStandardInput();
        Outcome outcome;
        try {
            outcome = run(options, offscreen, input, services, new DiskWatch(options.root));
            say("stopped (" + outcome.reason + ")");
        } finally {
            services.stop();
            rootLock.release();
            stopped.countDown();
        }
        if (outcome.code != 0) {
            System.out.flush();
            System.exit(outcome.code);
        }
    }

    /**
     * Ends a launcher that stops before its run: the stand-in services it started are stopped and the run root
     * is given back, so the lock names no process of a launcher that stopped as it should.
     */
    private static void exitEarly(int code, RunRootLock lock, StandInServices services) {
        if (services != null) {
            services.stop();
        }
        if (lock != null) {
            lock.release();
        }
        System.out.flush();
        System.exit(code);
    }

    /** Makes a folder of the run (and its parents); null once it is there, else what went wrong, naming it. */
    private static String createFolder(File folder) {
        if (folder.isDirectory()) {
            return null;
        }
        try {
            Files.createDirectories(folder.toPath());
            return null;
        } catch (IOException e) {
            return "cannot create the folder " + folder.getAbsolutePath() + ": " + RunRootLock.reason(e);
        }
    }

    /**
     * Says it once when the run root's disk fills up: the game goes on (the GL driver keeps no cache there
     * that a full disk could break), and a save it cannot write now is written again with its next save.
     */
    private static final class DiskWatch {
        // Once a second of frames.
        static final long EVERY_FRAMES = 60;
        private final File root;
        private boolean full;

        DiskWatch(File root) {
            this.root = root;
        }

        void check() {
            // No space to tell (0) also comes from a root that is gone; that is not a full disk.
            boolean now = root.getUsableSpace() == 0 && root.isDirectory();
            if (now && !full) {
                warn("the disk of the run root " + root.getAbsolutePath() + " is full (No space left on device);"
                        + " the game goes on, and what it cannot save now it saves again once there is room");
            }
            full = now;
        }
    }

    /** How a run ended: why, and the exit code that says whether it went as asked. */
    private static final class Outcome {
        final String reason;
        final int code;

        Outcome(String reason, int code) {
            this.reason = reason;
            this.code = code;
        }
    }

    // Exit codes of runs that did not go as asked.
    static final int EXIT_SCREENSHOT_FAILED = 1;
    static final int EXIT_ROAD_STALLED = 3;
    static final int EXIT_STARTUP_FAILED = 4;
    static final int EXIT_ROOT_IN_USE = 5;
    // Frames a start-up failure stays on screen before the run ends (2 s).
    private static final int STARTUP_FAILURE_FRAMES = 120;

    /**
     * Drives frames until the game has ended; returns why it ended. Offscreen, the run's time is its frames'
     * (1/60 s each): the seconds of --seconds, --at and --every count frames, so they fall on the same frames
     * however fast the machine draws; in a window they are the clock's.
     */
    private static Outcome run(Options options, boolean offscreen, InputCommands input, StandInServices services,
            DiskWatch disk) {
        final long start = System.nanoTime();
        String reason = "the game ended";
        int code = 0;
        boolean quitTyped = false;
        boolean endAsked = false;
        boolean shotTaken = false;
        boolean windowClosed = false;
        int shots = 0;
        StagePictures pictures = options.stageShots != null ? new StagePictures(new File(options.stageShots)) : null;
        double nextShot = options.every > 0 ? 0 : Math.max(0, options.at);
        long frames = 0;
        long failureShown = -1;
        // The frames the game ran: offscreen, the run's time (the director pauses while the platform login is
        // answered, however long that takes).
        long stepped = 0;
        long next = start;
        boolean drawing = true;
        while (!GameRenderer.isEnded()) {
            double elapsed = offscreen ? stepped / 60.0 : (System.nanoTime() - start) / 1e9;
            if (!endAsked && !quitTyped) {
                quitTyped = input.apply(elapsed);
            }
            if (!endAsked && quitTyped) {
                reason = "quit typed";
                GameRenderer.end();
                endAsked = true;
            }
            if (!endAsked && input.stalled() != null) {
                warn(input.stalled());
                reason = input.stalled();
                code = EXIT_ROAD_STALLED;
                GameRenderer.end();
                endAsked = true;
            }
            if (!endAsked && failureShown < 0) {
                // The game has said why on its log and its screen; the run ends with the code that says so.
                String failure = GameRenderer.startupFailure();
                if (failure != null && !failure.isEmpty()) {
                    failureShown = frames;
                    code = EXIT_STARTUP_FAILED;
                }
            }
            if (!endAsked && failureShown >= 0 && frames - failureShown >= STARTUP_FAILURE_FRAMES) {
                reason = "the start-up failed";
                GameRenderer.end();
                endAsked = true;
            }
            boolean timeUp = options.seconds >= 0 && elapsed >= options.seconds;
            if (!endAsked && (stopRequested.get() || windowClosed || timeUp
                    || (shotTaken && offscreen && options.seconds < 0))) {
                reason = stopRequested.get() ? "stop requested"
                        : windowClosed ? "the window was closed"
                        : shotTaken && options.seconds < 0 ? "the screenshot is saved" : "time is up";
                if (code == EXIT_SCREENSHOT_FAILED && shotTaken && options.seconds < 0) {
                    reason = "the screenshot could not be saved";
                }
                // A failed start-up is why the run ends, whatever else falls on its frames.
                if (code == EXIT_STARTUP_FAILED) {
                    reason = "the start-up failed";
                }
                GameRenderer.end();
                endAsked = true;
            }
            boolean steps = GameRenderer.isAnimating();
            // Offscreen, a frame is drawn only when it is saved (or asked for by --draw-every); the game runs
            // the same either way.
            boolean drawn = !offscreen || options.drawEvery > 0 && frames % options.drawEvery == 0;
            if (!drawn) {
                // Counted as a step even while the director pauses: the answer that starts it again may come in
                // this frame, and a frame that turns out to step and to be saved must have been drawn.
                double after = (stepped + 1) / 60.0;
                drawn = options.screenshot != null && !endAsked && !shotTaken && after >= nextShot
                        || pictures != null && !endAsked && pictures.dueBy(after) || input.wantsDrawnFrame();
            }
            if (drawn != drawing) {
                GameRenderer.setDrawing(drawn);
                drawing = drawn;
            }
            // The world's time keeps step with the frames.
            if (steps) {
                services.tick();
            }
            // The run's time is the steps the game made: a frame that the platform login's pause or the
            // teardown took is none, and a frame whose queued answer started the director again is one.
            boolean advanced = GameRenderer.frame();
            if (advanced && !steps) {
                services.tick();
            }
            input.frameDrawn(drawn);
            frames++;
            if (advanced) {
                stepped++;
            }
            elapsed = offscreen ? stepped / 60.0 : (System.nanoTime() - start) / 1e9;
            if (options.screenshot != null && !endAsked && !shotTaken && elapsed >= nextShot) {
                if (options.every > 0) {
                    String name = String.format("shot-%04d.png", ++shots);
                    GameRenderer.screenshot(new File(options.screenshot, name).getPath());
                    nextShot += options.every;
                } else {
                    // The game's line says why, naming the file; the run ends with the code that says so.
                    if (!GameRenderer.screenshot(options.screenshot)) {
                        code = EXIT_SCREENSHOT_FAILED;
                    }
                    shotTaken = true;
                }
            }
            if (pictures != null && !endAsked) {
                pictures.frameDrawn(elapsed, GameRenderer.stage(), input.screen());
            }
            if (frames % DiskWatch.EVERY_FRAMES == 0) {
                disk.check();
            }
            if (drawn && !GameRenderer.present()) {
                windowClosed = true;
            }
            next += FRAME_NANOS;
            long wait = next - System.nanoTime();
            if (wait > 0) {
                sleep(wait);
            } else {
                next = System.nanoTime(); // behind: do not rush to catch up
            }
        }
        // Said in the game's frames: a run of --seconds N offscreen ends after N x 60 of them.
        return new Outcome(reason + " after " + stepped + " frames", code);
    }

    /**
     * The default run: the package folder copied from the build, the stand-in services started (unless a web
     * service is given) and the package's services file naming the web service.
     */
    private static void prepareDefault(Options options, File assets, StandInServices services) throws IOException {
        if (options.builtPackage != null && new File(options.builtPackage).isDirectory()) {
            StandInServices.preparePackage(new File(options.builtPackage), assets);
            say("package: copied from " + options.builtPackage);
        } else {
            say("package: no built package folder"
                    + (options.builtPackage != null ? " at " + options.builtPackage : ""));
        }
        String web = options.serverList;
        if (web == null && options.standin != null) {
            services.start(options.standin, options.gameServer, options.verbose);
            web = services.webService;
            say("stand-in services: web service " + web + ", game server " + services.gameServer + ", process "
                    + services.pid());
        }
        if (web != null) {
            StandInServices.writeServicesFile(assets, web);
            say("services: " + new File(assets, "config/services.plist") + " names " + web);
        }
    }

    /** The shutdown hook: on a signal, let the frame loop end the game and wait for its teardown. */
    /** True once a signal asked the launcher to stop. */
    static boolean stopping() {
        return stopRequested.get();
    }

    private static void stopFromSignal() {
        if (stopped.getCount() == 0) {
            return; // a normal exit: the game is torn down already
        }
        stopRequested.set(true);
        boolean done;
        try {
            done = stopped.await(STOP_WAIT_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            done = false;
        }
        System.out.flush();
        // Stopping on request is a clean exit once the game is down.
        Runtime.getRuntime().halt(done ? 0 : 1);
    }

    private static Options parse(String[] args) {
        Options options = new Options();
        for (int i = 0; i < args.length; i++) {
            String name = args[i];
            switch (name) {
                case "--help":
                case "-h":
                    options.help = true;
                    continue;
                case "--headless":
                    options.headless = true;
                    continue;
                case "--no-script":
                    options.noScript = true;
                    continue;
                case "--verbose":
                    options.verbose = true;
                    continue;
                case "--library":
                case "--root":
                case "--assets":
                case "--seconds":
                case "--screenshot":
                case "--stage-shots":
                case "--at":
                case "--every":
                case "--draw-every":
                case "--server-list":
                case "--game-server":
                case "--standin":
                case "--built-package":
                    break;
                default:
                    throw new IllegalArgumentException("unknown option " + name);
            }
            if (i + 1 >= args.length) {
                throw new IllegalArgumentException("missing value after " + name);
            }
            String value = args[++i];
            switch (name) {
                case "--library":
                    options.library = value;
                    break;
                case "--root":
                    options.root = new File(value);
                    break;
                case "--assets":
                    options.assets = new File(value);
                    break;
                case "--screenshot":
                    options.screenshot = value;
                    break;
                case "--stage-shots":
                    options.stageShots = value;
                    break;
                case "--server-list":
                    options.serverList = hostAndPort(value, name);
                    break;
                case "--game-server":
                    options.gameServer = hostAndPort(value, name);
                    break;
                case "--standin":
                    options.standin = value;
                    break;
                case "--built-package":
                    options.builtPackage = value;
                    break;
                case "--at":
                    options.at = seconds(value, name);
                    break;
                case "--every":
                    options.every = seconds(value, name);
                    if (options.every <= 0) {
                        throw new IllegalArgumentException("--every needs more than 0 seconds");
                    }
                    break;
                case "--draw-every":
                    options.drawEvery = frameCount(value, name);
                    break;
                default:
                    options.seconds = seconds(value, name);
                    break;
            }
        }
        if ((options.at >= 0 || options.every > 0) && options.screenshot == null) {
            throw new IllegalArgumentException("--at and --every need --screenshot");
        }
        if (options.serverList != null && options.gameServer != null) {
            throw new IllegalArgumentException("--game-server is listed by the stand-in web service; "
                    + "with --server-list the given service lists the servers");
        }
        if (options.at >= 0 && options.every > 0) {
            throw new IllegalArgumentException("--at and --every do not go together");
        }
        return options;
    }

    /** An address of the command line: a host name or IPv4 address, a colon and a port from 1 to 65535. */
    private static String hostAndPort(String value, String option) {
        if (value.matches("[A-Za-z0-9.-]+:[0-9]{1,5}")) {
            int port = Integer.parseInt(value.substring(value.lastIndexOf(':') + 1));
            if (port >= 1 && port <= 65535) {
                return value;
            }
        }
        throw new IllegalArgumentException(option + " takes host:port, not " + value);
    }

    /** A time of the command line: a plain decimal number of seconds within the limit (no exponent). */
    private static double seconds(String value, String option) {
        double seconds;
        try {
            seconds = Double.parseDouble(value);
        } catch (NumberFormatException e) {
            seconds = Double.NaN;
        }
        // parseDouble also takes exponents, "Infinity", "NaN" and hexadecimal forms.
        if (!value.matches("[0-9]+(\\.[0-9]*)?|\\.[0-9]+") || !(seconds >= 0 && seconds <= MAX_SECONDS)) {
            throw new IllegalArgumentException(option + " takes a decimal number of seconds from 0 to "
                    + (long) MAX_SECONDS + ", not " + value);
        }
        return seconds;
    }

    /** A count of frames of the command line: a whole number from 1 to 1,000,000. */
    private static long frameCount(String value, String option) {
        if (value.matches("[0-9]{1,7}")) {
            long count = Long.parseLong(value);
            if (count >= 1 && count <= 1_000_000) {
                return count;
            }
        }
        throw new IllegalArgumentException(option + " takes a number of frames from 1 to 1000000, not " + value);
    }

    private static String usage() {
        try (InputStream in = DesktopLauncher.class.getResourceAsStream("usage.txt")) {
            if (in != null) {
                return new String(in.readAllBytes(), StandardCharsets.UTF_8).stripTrailing();
            }
        } catch (IOException e) {
            // Reported below.
        }
        return "usage: scripts/run [options] (the options' text is missing from the launcher)";
    }

    private static String withSlash(File folder) {
        String path = folder.getAbsolutePath();
        return path.endsWith("/") ? path : path + "/";
    }

    private static void sleep(long nanos) {
        try {
            TimeUnit.NANOSECONDS.sleep(nanos);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    static void say(String text) {
        System.out.println("launcher: " + text);
        System.out.flush();
    }

    /** A line a release run shows whatever the log level: something did not go as asked. */
    static void warn(String text) {
        System.out.println("launcher: warning: " + text);
        System.out.flush();
    }
}
