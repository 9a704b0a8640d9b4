/* A file layer preloaded into a launcher run, for the disk faults a test cannot make otherwise where the
 * machine allows no mount (and a read-only file does not stop root):
 * - once the file FAULT_FULL_TRIGGER exists, everything under the folder FAULT_FULL_ROOT behaves as on a file
 *   system with no space left: new files and growing writes fail with ENOSPC and the file system reports no
 *   free blocks; reads, renames, removals and shrinking go on as they do on a full disk;
 * - the file FAULT_READ_ONLY cannot be replaced or written (EROFS), as on a read-only mount.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/* RTLD_NEXT looks for the name in the libraries loaded after this one, which leads to the C
   library's own function. Calling the function by its plain name from its wrapper would come back
   to the wrapper without end. */
static void* next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

/* Asked anew at each call, so a test can let the client run on a healthy disk and fill it at a
   chosen moment by making the trigger file; removing the file frees the disk again. */
static int full(void) {
    const char* trigger = getenv("FAULT_FULL_TRIGGER");
    struct stat st;
    /* The trigger lies outside the root, so this stat is never one of the calls the layer answers. */
    return trigger && *trigger && stat(trigger, &st) == 0;
}

/* Whether an absolute or working-folder-relative path lies in the root (a lexical test: the run's paths are
 * written without links). */
static int under(const char* path) {
    /* Without a root nothing counts as inside, so the full-disk part of the layer stays off even
       when the trigger exists. */
    const char* root = getenv("FAULT_FULL_ROOT");
    if (!root || !*root || !path)
        return 0;
    char absolute[PATH_MAX];
    /* A relative path is set behind the working folder: "save/a" in /tmp/run becomes
       /tmp/run/save/a. A result that does not fit the buffer counts as outside the root, so a cut
       path is never compared. */
    if (path[0] != '/') {
        if (!getcwd(absolute, sizeof absolute))
            return 0;
        size_t length = strlen(absolute);
        if (snprintf(absolute + length, sizeof absolute - length, "/%s", path) >=
            (int)(sizeof absolute - length))
            return 0;
        path = absolute;
    }
    /* The character after the prefix has to end the name or start a new part: with the root
       /data/save, both /data/save and /data/save/a are inside, while /data/saves is not. For the
       same reason the root is given without a slash at its end. */
    size_t length = strlen(root);
    return strncmp(path, root, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

/* The form for calls that take a folder descriptor. An absolute path makes the descriptor
   irrelevant, and AT_FDCWD means the working folder, so both go straight to under; otherwise the
   folder's path is looked up and the name joined to it. */
static int underAt(int dirfd, const char* path) {
    if (!path)
        return 0;
    if (path[0] == '/' || dirfd == AT_FDCWD)
        return under(path);
    char link[64], folder[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    /* readlink writes no closing zero, so one byte is kept free for it and set below. */
    ssize_t got = readlink(link, folder, sizeof folder - 1);
    if (got <= 0)
        return 0;
    folder[got] = '\0';
    char joined[PATH_MAX];
    if (snprintf(joined, sizeof joined, "%s/%s", folder, path) >= (int)sizeof joined)
        return 0;
    return under(joined);
}

/* Finds the path of an open descriptor through its link in /proc, which lets the layer judge files
   opened before the disk became full. A file removed while open shows its old path with "
   (deleted)" behind it, and still counts as inside. */
static int fdUnder(int fd) {
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t got = readlink(link, path, sizeof path - 1);
    if (got <= 0)
        return 0;
    path[got] = '\0';
    return under(path);
}

/* The answer of a failed system call, -1 with the reason in errno; it suits the wrappers returning
   int and those returning ssize_t. */
static int refused(void) {
    errno = ENOSPC;
    return -1;
}

/* Compares the text as it stands, without resolving anything, so the variable has to spell the
   path just as the program does. This fault needs no trigger: it holds from the first call. */
static int readOnly(const char* path) {
    const char* file = getenv("FAULT_READ_ONLY");
    return file && *file && path && strcmp(path, file) == 0;
}

/* A relative name under a folder descriptor is not looked up and counts as writable; other names
   are compared as they stand. */
static int readOnlyAt(int dirfd, const char* path) {
    if (!path || (path[0] != '/' && dirfd != AT_FDCWD))
        return 0;
    return readOnly(path);
}

static int refusedReadOnly(void) {
    errno = EROFS;
    return -1;
}

/* An open that would make a file or empty one that holds bytes needs space the disk has not. */
static int needsSpace(int dirfd, const char* path, int flags) {
    /* The flags are tested first, so opens for reading skip the look at the trigger and the paths. */
    if (!(flags & (O_WRONLY | O_RDWR)) || !full() || !underAt(dirfd, path))
        return 0;
    struct stat st;
    int exists = fstatat(dirfd, path, &st, 0) == 0;
    /* Refuses only where O_CREAT would make a file that is not there. An existing file opens, and
       the refusal comes later, when bytes are written to it. */
    return (flags & O_CREAT) && !exists;
}

/* The mode is an optional argument that callers give when the flags make a file; otherwise 0 is
   handed on. */
static mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(arguments, int) : 0;
}

/* Defines one wrapper per name. The space check comes first, so a path hit by both faults gets
   ENOSPC. The pointer to the real function is static inside each wrapper: it is looked up at the
   first call that gets through and kept, and #name turns the wrapper's name into the text to look
   up. */
#define OPEN_AT(name)                                                                                        \
    int name(int dirfd, const char* path, int flags, ...) {                                                  \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        mode_t mode = modeOf(flags, arguments);                                                              \
        va_end(arguments);                                                                                   \
        if (needsSpace(dirfd, path, flags))                                                                  \
            return refused();                                                                                \
        if ((flags & (O_WRONLY | O_RDWR)) && readOnlyAt(dirfd, path))                                        \
            return refusedReadOnly();                                                                        \
        static int (*real)(int, const char*, int, ...);                                                      \
        if (!real)                                                                                           \
            real = (int (*)(int, const char*, int, ...))next(#name);                                         \
        return real(dirfd, path, flags, mode);                                                               \
    }

/* The same for calls without a folder descriptor; AT_FDCWD makes needsSpace take a relative path
   from the working folder. */
#define OPEN(name)                                                                                           \
    int name(const char* path, int flags, ...) {                                                             \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        mode_t mode = modeOf(flags, arguments);                                                              \
        va_end(arguments);                                                                                   \
        if (needsSpace(AT_FDCWD, path, flags))                                                               \
            return refused();                                                                                \
        if ((flags & (O_WRONLY | O_RDWR)) && readOnly(path))                                                 \
            return refusedReadOnly();                                                                        \
        static int (*real)(const char*, int, ...);                                                           \
        if (!real)                                                                                           \
            real = (int (*)(const char*, int, ...))next(#name);                                              \
        return real(path, flags, mode);                                                                      \
    }

/* Both spellings are covered because programs built for large files call the names ending in 64; a
   name left out would pass by the layer. */
OPEN(open)
OPEN(open64)
OPEN_AT(openat)
OPEN_AT(openat64)

int creat(const char* path, mode_t mode) {
    /* By definition creat is open with these three flags, so it goes through the wrapper above and
       gets both checks from there. */
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

/* Goes through open64, so that it keeps the large-file form of the call. */
int creat64(const char* path, mode_t mode) {
    return open64(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

/* A stream opened to write a file anew ("w", "a"); "r+" keeps the file it opens. */
static int streamNeedsSpace(const char* path, const char* mode) {
    /* A mode starting with r is never refused for space, since it makes no file. */
    if (!mode || (mode[0] != 'w' && mode[0] != 'a') || !full() || !under(path))
        return 0;
    struct stat st;
    /* "w" is refused whether the file exists or not, "a" only when there is no file yet: appending
       to an existing log still opens. */
    return mode[0] == 'w' || stat(path, &st) != 0;
}

/* Streams need wrappers of their own, because glibc opens them by an internal call that does not
   pass through the open above. For the read-only file, any mode but plain reading is refused, so
   "r+" and "rb+" fail with EROFS as "w" does. */
#define FOPEN(name)                                                                                          \
    FILE* name(const char* path, const char* mode) {                                                         \
        if (streamNeedsSpace(path, mode)) {                                                                  \
            errno = ENOSPC;                                                                                  \
            return NULL;                                                                                     \
        }                                                                                                    \
        if (mode && (mode[0] != 'r' || strchr(mode, '+')) && readOnly(path)) {                               \
            errno = EROFS;                                                                                   \
            return NULL;                                                                                     \
        }                                                                                                    \
        static FILE* (*real)(const char*, const char*);                                                      \
        if (!real)                                                                                           \
            real = (FILE * (*)(const char*, const char*)) next(#name);                                       \
        return real(path, mode);                                                                             \
    }

FOPEN(fopen)
FOPEN(fopen64)

/* A file of a read-only mount is neither replaced nor removed. */
int rename(const char* from, const char* to) {
    /* The target is checked as well as the source: a program that saves by writing a second file
       and renaming it over the first is stopped here. The full disk plays no part, as a rename
       needs no new space. */
    if (readOnly(to) || readOnly(from))
        return refusedReadOnly();
    static int (*real)(const char*, const char*);
    if (!real)
        real = (int (*)(const char*, const char*))next("rename");
    return real(from, to);
}

int renameat(int fromfd, const char* from, int tofd, const char* to) {
    /* Each name is judged with its own folder descriptor, since the two may differ. */
    if (readOnlyAt(tofd, to) || readOnlyAt(fromfd, from))
        return refusedReadOnly();
    static int (*real)(int, const char*, int, const char*);
    if (!real)
        real = (int (*)(int, const char*, int, const char*))next("renameat");
    return real(fromfd, from, tofd, to);
}

int unlink(const char* path) {
    /* Only the read-only file is held back; on the full disk removals go through, so a program can
       still clear up after a failed save. */
    if (readOnly(path))
        return refusedReadOnly();
    static int (*real)(const char*);
    if (!real)
        real = (int (*)(const char*))next("unlink");
    return real(path);
}

int mkdir(const char* path, mode_t mode) {
    /* A new folder takes space too. The check does not look whether the folder exists, so while
       the disk is full each mkdir under the root gets ENOSPC. */
    if (full() && under(path))
        return refused();
    static int (*real)(const char*, mode_t);
    if (!real)
        real = (int (*)(const char*, mode_t))next("mkdir");
    return real(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    /* Uses underAt, so a name relative to an open folder is judged by where that folder lies. */
    if (full() && underAt(dirfd, path))
        return refused();
    static int (*real)(int, const char*, mode_t);
    if (!real)
        real = (int (*)(int, const char*, mode_t))next("mkdirat");
    return real(dirfd, path, mode);
}

/* Shared by the writing calls below. A write of no bytes passes, as it needs no space; one with
   bytes is refused even where it would only replace old ones, because the position in the file is
   not looked at. */
static int writeRefused(int fd, size_t size) {
    return size > 0 && full() && fdUnder(fd);
}

ssize_t write(int fd, const void* data, size_t size) {
    /* The whole call is refused, never a part of it: a caller sees no short write, only -1. */
    if (writeRefused(fd, size))
        return refused();
    static ssize_t (*real)(int, const void*, size_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t))next("write");
    return real(fd, data, size);
}

/* The offset is handed on but not used in the decision, so a positioned write is judged like a
   plain one. */
#define PWRITE(name)                                                                                         \
    ssize_t name(int fd, const void* data, size_t size, off_t offset) {                                      \
        if (writeRefused(fd, size))                                                                          \
            return refused();                                                                                \
        static ssize_t (*real)(int, const void*, size_t, off_t);                                             \
        if (!real)                                                                                           \
            real = (ssize_t(*)(int, const void*, size_t, off_t))next(#name);                                 \
        return real(fd, data, size, offset);                                                                 \
    }

PWRITE(pwrite)
PWRITE(pwrite64)

ssize_t writev(int fd, const struct iovec* parts, int count) {
    /* The parts are added up first, so that a call whose parts are all empty passes like an empty
       write. */
    size_t size = 0;
    for (int i = 0; i < count; ++i)
        size += parts[i].iov_len;
    if (writeRefused(fd, size))
        return refused();
    static ssize_t (*real)(int, const struct iovec*, int);
    if (!real)
        real = (ssize_t(*)(int, const struct iovec*, int))next("writev");
    return real(fd, parts, count);
}

/* Growing a file takes space; shrinking it gives some back. */
#define FTRUNCATE(name)                                                                                      \
    int name(int fd, off_t length) {                                                                         \
        struct stat st;                                                                                      \
        if (full() && fdUnder(fd) && fstat(fd, &st) == 0 && length > st.st_size)                             \
            return refused();                                                                                \
        static int (*real)(int, off_t);                                                                      \
        if (!real)                                                                                           \
            real = (int (*)(int, off_t))next(#name);                                                         \
        return real(fd, length);                                                                             \
    }

/* For a file of 100 bytes on the full disk, a length of 200 is refused, while 100 and 40 go to the
   real call. If fstat fails, the real call is left to report the error. */
FTRUNCATE(ftruncate)
FTRUNCATE(ftruncate64)

#define FALLOCATE(name)                                                                                      \
    int name(int fd, int mode, off_t offset, off_t length) {                                                 \
        if (full() && fdUnder(fd))                                                                           \
            return refused();                                                                                \
        static int (*real)(int, int, off_t, off_t);                                                          \
        if (!real)                                                                                           \
            real = (int (*)(int, int, off_t, off_t))next(#name);                                             \
        return real(fd, mode, offset, length);                                                               \
    }

FALLOCATE(fallocate)
FALLOCATE(fallocate64)

/* posix_fallocate answers its error instead of setting errno. */
#define POSIX_FALLOCATE(name)                                                                                \
    int name(int fd, off_t offset, off_t length) {                                                           \
        if (full() && fdUnder(fd))                                                                           \
            return ENOSPC;                                                                                   \
        static int (*real)(int, off_t, off_t);                                                               \
        if (!real)                                                                                           \
            real = (int (*)(int, off_t, off_t))next(#name);                                                  \
        return real(fd, offset, length);                                                                     \
    }

POSIX_FALLOCATE(posix_fallocate)
POSIX_FALLOCATE(posix_fallocate64)

static void noSpace(struct statvfs* st) {
    /* Both counts are cleared, because programs read either one: f_bfree counts all free blocks,
       f_bavail those open to ordinary users. The other fields keep their real values, so the disk
       still has its true size. */
    st->f_bfree = 0;
    st->f_bavail = 0;
}

/* The large-file form is a struct type of its own, so it needs its own function. */
static void noSpace64(struct statvfs64* st) {
    st->f_bfree = 0;
    st->f_bavail = 0;
}

int statvfs(const char* path, struct statvfs* st) {
    static int (*real)(const char*, struct statvfs*);
    if (!real)
        real = (int (*)(const char*, struct statvfs*))next("statvfs");
    /* The real call goes first and fills the struct; only then are the free blocks cleared. A
       failed call is passed on with its own error and its struct untouched. */
    int result = real(path, st);
    if (result == 0 && full() && under(path))
        noSpace(st);
    return result;
}

int statvfs64(const char* path, struct statvfs64* st) {
    static int (*real)(const char*, struct statvfs64*);
    if (!real)
        real = (int (*)(const char*, struct statvfs64*))next("statvfs64");
    int result = real(path, st);
    /* Outside the root the true numbers stay, even on the same disk, so only the chosen folder
       looks full. */
    if (result == 0 && full() && under(path))
        noSpace64(st);
    return result;
}

int fstatvfs(int fd, struct statvfs* st) {
    static int (*real)(int, struct statvfs*);
    if (!real)
        real = (int (*)(int, struct statvfs*))next("fstatvfs");
    int result = real(fd, st);
    /* With no path at hand, the file's place is found from the descriptor, as for the writes. */
    if (result == 0 && full() && fdUnder(fd))
        noSpace(st);
    return result;
}

int fstatvfs64(int fd, struct statvfs64* st) {
    static int (*real)(int, struct statvfs64*);
    if (!real)
        real = (int (*)(int, struct statvfs64*))next("fstatvfs64");
    int result = real(fd, st);
    /* The same test as in fstatvfs, so both forms give one answer about the same file. */
    if (result == 0 && full() && fdUnder(fd))
        noSpace64(st);
    return result;
}
