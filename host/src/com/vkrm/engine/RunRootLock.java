package com.vkrm.engine;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;
import java.nio.file.StandardOpenOption;

/**
 * Keeps a run root to one launcher at a time: two launchers on one root would overwrite each other's package,
 * services file and saves. The lock file holds the holder's process id; the lock itself is the operating
 * system's lock on that file, which ends with the process that held it, so the file of a launcher that died
 * is simply taken over.
 */
final class RunRootLock {
    static final String FILE_NAME = "launcher.lock";
    // How long a launcher refused the root waits for the holder to write its process id: the holder takes the
    // lock first and writes its id right after, so one started at the same moment can find the file empty
    // (or still naming the launcher before it).
    private static final long HOLDER_WAIT_MILLIS = 2000;
    private static final long HOLDER_POLL_MILLIS = 10;

    private final FileChannel channel;
    private final FileLock lock;
    /** The process id the file named before this launcher took it over, or -1. */
    final long previousHolder;

    private RunRootLock(FileChannel channel, FileLock lock, long previousHolder) {
        this.channel = channel;
        this.lock = lock;
        this.previousHolder = previousHolder;
    }

    /** Thrown when another live launcher holds the root. */
    static final class InUse extends IOException {
        private static final long serialVersionUID = 1L;
        final transient long holder;

        InUse(File root, long holder) {
            super("the run root " + root.getAbsolutePath() + " is in use by another launcher"
                    + (holder > 0 ? " (process " + holder + ")"
                            : ", which is starting (its process id is not in " + FILE_NAME + " yet)"));
            this.holder = holder;
        }
    }

    /** The lock file could not be opened or written: the message names the file and the system's reason. */
    static final class Unwritable extends IOException {
        private static final long serialVersionUID = 1L;

        Unwritable(File file, IOException cause) {
            super("cannot write " + file.getAbsolutePath() + ": " + reason(cause), cause);
        }
    }

    /**
     * Takes the root's lock for this process, or throws {@link InUse} naming the holder, or {@link Unwritable}
     * when the lock file cannot be written (a full disk, a read-only root).
     */
    static RunRootLock take(File root) throws IOException {
        File file = new File(root, FILE_NAME);
        FileChannel channel;
        try {
            channel = FileChannel.open(file.toPath(), StandardOpenOption.CREATE, StandardOpenOption.READ,
                    StandardOpenOption.WRITE);
        } catch (IOException e) {
            throw new Unwritable(file, e);
        }
        try {
            long named = readHolder(channel);
            FileLock lock;
            try {
                lock = channel.tryLock();
            } catch (OverlappingFileLockException e) {
                lock = null;
            }
            if (lock == null) {
                long holder = awaitHolder(channel);
                channel.close();
                throw new InUse(root, holder);
            }
            long self = ProcessHandle.current().pid();
            try {
                channel.truncate(0);
                channel.write(ByteBuffer.wrap((self + "\n").getBytes(StandardCharsets.US_ASCII)), 0);
                channel.force(false);
            } catch (IOException e) {
                throw new Unwritable(file, e);
            }
            return new RunRootLock(channel, lock, named > 0 && named != self ? named : -1);
        } catch (IOException | RuntimeException e) {
            if (channel.isOpen()) {
                channel.close();
            }
            throw e;
        }
    }

    /**
     * Whether the process the file named before is still alive: a launcher that died leaves its id, which the
     * system may have given to another process since (that process does not hold the lock: this one took it).
     */
    boolean previousHolderAlive() {
        return previousHolder > 0 && ProcessHandle.of(previousHolder).map(ProcessHandle::isAlive).orElse(false);
    }

    /** The system's reason for a failed file operation, without the file's name that some exceptions carry. */
    static String reason(IOException e) {
        if (e instanceof FileSystemException && ((FileSystemException) e).getReason() != null) {
            return ((FileSystemException) e).getReason();
        }
        if (e instanceof FileAlreadyExistsException) {
            return "a file of that name is in the way";
        }
        if (e instanceof AccessDeniedException) {
            return "Permission denied";
        }
        if (e instanceof NoSuchFileException) {
            return "No such file or directory";
        }
        return e.getMessage() != null ? e.getMessage() : e.getClass().getSimpleName();
    }

    /**
     * The live process the lock file names, once the holder has written it; -1 when none is named within the
     * wait. What the file said before the lock was tried may be the holder's predecessor's.
     */
    private static long awaitHolder(FileChannel channel) throws IOException {
        long deadline = System.nanoTime() + HOLDER_WAIT_MILLIS * 1_000_000L;
        while (true) {
            long named = readHolder(channel);
            if (named > 0 && ProcessHandle.of(named).map(ProcessHandle::isAlive).orElse(false)) {
                return named;
            }
            if (System.nanoTime() >= deadline) {
                return -1;
            }
            try {
                Thread.sleep(HOLDER_POLL_MILLIS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return -1;
            }
        }
    }

    private static long readHolder(FileChannel channel) throws IOException {
        ByteBuffer bytes = ByteBuffer.allocate(32);
        int read = channel.read(bytes, 0);
        if (read <= 0) {
            return -1;
        }
        String text = new String(bytes.array(), 0, read, StandardCharsets.US_ASCII).trim();
        try {
            return Long.parseLong(text);
        } catch (NumberFormatException e) {
            return -1;
        }
    }

    /**
     * Gives the root back; the file stays, its lock is what counts. It is emptied first, so that only a
     * launcher that did not stop cleanly leaves its process id for the next one to name.
     */
    void release() {
        try {
            channel.truncate(0);
            lock.release();
            channel.close();
        } catch (IOException e) {
            // The process ends next: the system lets go of the lock then anyway.
        }
    }
}
