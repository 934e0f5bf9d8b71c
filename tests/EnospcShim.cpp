// Preloaded by the full-disk test where it may not mount a small file system:
// writes to files under $VORNEL_FULL_FOLDER fail with ENOSPC once
// $VORNEL_FULL_FREE bytes (default 0) have been written there, as on a disk
// that is full.
#include <cerrno>
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

long long g_written = 0;

bool onFullDisk(int fd)
{
    const char *folder = getenv("VORNEL_FULL_FOLDER");
    if (!folder || !*folder) {
        return false;
    }
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) {
        return false;
    }
    path[n] = '\0';
    const size_t length = strlen(folder);
    return strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

// How many of count bytes still fit, or -1 with ENOSPC when none does.
ssize_t room(int fd, size_t count)
{
    if (!onFullDisk(fd)) {
        return (ssize_t)count;
    }
    const char *freeBytes = getenv("VORNEL_FULL_FREE");
    const long long left = (freeBytes ? atoll(freeBytes) : 0) - g_written;
    if (left <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return (ssize_t)(count < (size_t)left ? count : (size_t)left);
}

} // namespace

extern "C" ssize_t write(int fd, const void *buffer, size_t count)
{
    static ssize_t (*real)(int, const void *, size_t);
    if (!real) {
        real = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
    }
    const ssize_t fits = room(fd, count);
    if (fits < 0) {
        return -1;
    }
    const ssize_t n = real(fd, buffer, (size_t)fits);
    if (n > 0 && onFullDisk(fd)) {
        g_written += n;
    }
    return n;
}

extern "C" ssize_t writev(int fd, const struct iovec *parts, int count)
{
    // Qt writes one buffer at a time; a gathered write goes through write().
    ssize_t done = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t n = write(fd, parts[i].iov_base, parts[i].iov_len);
        if (n < 0) {
            return done > 0 ? done : -1;
        }
        done += n;
        if ((size_t)n < parts[i].iov_len) {
            break;
        }
    }
    return done;
}
