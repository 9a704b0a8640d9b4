package com.vkrm.engine;

import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;

/**
 * The default run's surroundings: the package folder copied from the build, the stand-in services (the
 * build's {@code standin} program on loopback ports) and the package's services file pointing at them.
 */
final class StandInServices {
    // How long the stand-in program may take to print its addresses.
    private static final long READY_SECONDS = 10;

    // How long a frame waits for the world's answer to its tick: long enough that a busy machine keeps the
    // world and the frames in step (the answer is usually there within a millisecond), and longer than the
    // world's own wait for what the client sent; once one tick has come late, a frame waits no longer than a
    // moment, so a world that hangs does not hold every frame.
    private static final long TICK_WAIT_MILLIS = 10000;
    private static final long LATE_TICK_WAIT_MILLIS = 200;
    private static final long TICK_SLICE_MILLIS = 20;

    private Process process;
    private OutputStream keepAlive;
    // True while a world runs in the program (not with --game-server).
    private boolean world;
    private boolean ticksLost;
    // Whether the debug log shows: the launcher's account of its program ending is one of its lines.
    private boolean verbose;
    private boolean tickLate;
    private final Semaphore ticked = new Semaphore(0);
    String webService;
    String gameServer;

    /** The stand-in program did not start or did not say its addresses. */
    static final class NotStarted extends IOException {
        private static final long serialVersionUID = 1L;

        NotStarted(String message) {
            super(message);
        }
    }

    /**
     * Starts the stand-in program; {@code gameServer} non-null makes it list that server, without a world.
     * Verbose, it also shows a line for each message and query it answers.
     */
    void start(String program, String listedGameServer, boolean verbose) throws IOException {
        List<String> command = new ArrayList<>();
        command.add(program);
        if (listedGameServer != null) {
            command.add("--game-server");
            command.add(listedGameServer);
        }
        if (verbose) {
            command.add("--verbose");
        }
        this.verbose = verbose;
        try {
            process = new ProcessBuilder(command).redirectErrorStream(true).start();
        } catch (IOException e) {
            throw new NotStarted("the stand-in services did not start (" + program + ": " + RunRootLock.reason(e)
                    + ")");
        }
        // The program stops at the end of its input, so it never outlives this process.
        keepAlive = process.getOutputStream();
        final LinkedBlockingQueue<String> early = new LinkedBlockingQueue<>();
        final BufferedReader lines = new BufferedReader(
                new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8));
        Thread reader = new Thread(() -> {
            try {
                String line;
                boolean ready = false;
                while ((line = lines.readLine()) != null) {
                    if (ready && line.startsWith("ticked ")) {
                        ticked.release();
                    } else if (ready && line.equals("stopped")) {
                        // Its answer to the launcher's stop; the launcher says itself that it stopped.
                        continue;
                    } else if (ready) {
                        System.out.println("stand-in " + line);
                        System.out.flush();
                    } else {
                        early.add(line);
                        ready = line.equals("ready");
                    }
                }
            } catch (IOException e) {
                // The program ended: nothing more to show.
            }
            early.add("");
        }, "stand-in-log");
        reader.setDaemon(true);
        reader.start();
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(READY_SECONDS);
        while (true) {
            String line;
            try {
                line = early.poll(Math.max(1, deadline - System.nanoTime()), TimeUnit.NANOSECONDS);
            } catch (InterruptedException e) {
                line = null;
            }
            if (line == null || line.isEmpty()) {
                stop();
                throw new NotStarted("the stand-in services did not start (" + program + ")");
            }
            if (line.startsWith("web-service ")) {
                webService = line.substring("web-service ".length());
            } else if (line.startsWith("game-server ")) {
                gameServer = line.substring("game-server ".length());
            } else if (line.equals("ready")) {
                world = listedGameServer == null;
                return;
            }
        }
    }

    /**
     * Moves the world's time on by one frame and waits until what fell due is sent, so the client reads it in
     * the frame that follows. Nothing happens without a world of the program's own.
     */
    void tick() {
        if (!world || process == null || ticksLost) {
            return;
        }
        try {
            keepAlive.write("tick 1\n".getBytes(StandardCharsets.US_ASCII));
            keepAlive.flush();
            if (!awaitTick(tickLate ? LATE_TICK_WAIT_MILLIS : TICK_WAIT_MILLIS)) {
                if (!process.isAlive()) {
                    sayGone();
                    ticksLost = true;
                } else if (!tickLate && !DesktopLauncher.stopping()) {
                    DesktopLauncher.warn("the stand-in world answered a tick late; its time may lag the frames");
                    tickLate = true;
                }
            }
        } catch (IOException e) {
            // The program's input is gone with it (a broken pipe): how it ended is what its end says.
            sayGone();
            ticksLost = true;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    /**
     * The launcher's account of its stand-in program ending, in the debug log: the fault itself, the game
     * server and the web service gone, is the game's to say, one line naming the server it was connected to
     * or asked.
     */
    private void sayGone() {
        if (!verbose) {
            return;
        }
        String how;
        try {
            how = !process.waitFor(1, TimeUnit.SECONDS) ? "its input closed"
                    : process.exitValue() > 128 ? "killed by signal " + (process.exitValue() - 128)
                    : "exit code " + process.exitValue();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            how = "its input closed";
        }
        DesktopLauncher.say("stand-in services: process " + process.pid() + " ended (" + how
                + "); the stand-in world and web service are gone");
    }

    /**
     * Waits for the world's answer to a tick, in short slices: a world that died, or a stop request, ends the
     * wait at once instead of at its end.
     */
    private boolean awaitTick(long millis) throws InterruptedException {
        final long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(millis);
        while (true) {
            long left = deadline - System.nanoTime();
            if (ticked.tryAcquire(Math.max(0, Math.min(left, TimeUnit.MILLISECONDS.toNanos(TICK_SLICE_MILLIS))),
                    TimeUnit.NANOSECONDS)) {
                return true;
            }
            if (left <= 0 || !process.isAlive() || DesktopLauncher.stopping()) {
                return ticked.tryAcquire();
            }
        }
    }

    /** The stand-in program's process id, or -1 when none runs. */
    long pid() {
        return process != null ? process.pid() : -1;
    }

    /** Stops the stand-in program, which this object started, by its process. */
    void stop() {
        if (process == null) {
            return;
        }
        try {
            keepAlive.close();
        } catch (IOException e) {
            // Already closed: the program sees the end of its input either way.
        }
        process.destroy();
        try {
            if (!process.waitFor(2, TimeUnit.SECONDS)) {
                process.destroyForcibly();
            }
        } catch (InterruptedException e) {
            process.destroyForcibly();
        }
        process = null;
    }

    /**
     * Makes {@code target} a copy of the built package folder {@code source}; files of a past run are replaced.
     * A copy that fails (a full disk) says which file it could not write.
     */
    static void preparePackage(File source, File target) throws IOException {
        final Path from = source.toPath();
        final Path to = target.toPath();
        try (Stream<Path> paths = Files.walk(from)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                Path copy = to.resolve(from.relativize(path).toString());
                try {
                    if (Files.isDirectory(path)) {
                        Files.createDirectories(copy);
                    } else {
                        Files.copy(path, copy, StandardCopyOption.REPLACE_EXISTING);
                    }
                } catch (IOException e) {
                    throw new IOException("cannot write " + copy + ": " + RunRootLock.reason(e), e);
                }
            }
        }
    }

    /**
     * Writes the package folder's "config/services.plist" (the client reads it as "assets/config/services.plist"): the update and web services at {@code web}, the
     * payment service too (nothing of the default run may leave the machine), and no update key, so that no
     * downloaded archive is ever accepted.
     */
    static void writeServicesFile(File packageFolder, String web) throws IOException {
        File file = new File(packageFolder, "config/services.plist");
        File folder = file.getParentFile();
        String plist = String.join("\n",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                "<plist version=\"1.0\">",
                "<dict>",
                "  <key>update-service</key><string>" + xml(web) + "</string>",
                "  <key>web-service</key><string>" + xml(web) + "</string>",
                "  <key>payment</key><string>" + xml(web) + "</string>",
                "  <key>update-public-key</key><string></string>",
                "</dict>",
                "</plist>",
                "");
        try {
            Files.createDirectories(folder.toPath());
            Files.write(file.toPath(), plist.getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            throw new IOException("cannot write " + file + ": " + RunRootLock.reason(e), e);
        }
    }

    private static String xml(String text) {
        return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
    }
}
