/* Starts a program and measures, from outside, what its user waits for: the
 * time from the start of the process to the first paint of its main window,
 * seen by the X server through the DAMAGE extension, and the resident memory
 * some time after that paint.
 *
 *   firstpaint [--idle-ms N] [--min-size N] [--timeout-ms N] -- program [args...]
 *
 * Prints one line: "paint_ms=... rss_kb=... width=... height=...". The main
 * window is the first top-level window at least --min-size pixels wide and
 * high that the program paints into. Qt windows have no background of their
 * own (back pixmap None), so the first damage is the program's own drawing.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* A window may be gone before its damage object is made: not an error here. */
static int ignore_errors(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0;
}

static long rss_kb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f) {
        return -1;
    }
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmRSS:", 6) == 0) {
            kb = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(f);
    return kb;
}

static void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char **argv)
{
    int idle_ms = 1000, min_size = 200, timeout_ms = 20000;
    int i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc) {
            break;
        }
        if (strcmp(argv[i], "--idle-ms") == 0) {
            idle_ms = atoi(argv[++i]);
        } else if (strcmp(argv[i], "--min-size") == 0) {
            min_size = atoi(argv[++i]);
        } else if (strcmp(argv[i], "--timeout-ms") == 0) {
            timeout_ms = atoi(argv[++i]);
        }
    }
    if (i + 1 >= argc) {
        fprintf(stderr, "usage: %s [--idle-ms N] [--min-size N] [--timeout-ms N] -- program [args...]\n", argv[0]);
        return 2;
    }
    char **command = argv + i + 1;

    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(command[0], command);
        perror(command[0]);
        _exit(127);
    }

    double painted = -1;
    int width = 0, height = 0;
    const int fd = ConnectionNumber(dpy);
    while (painted < 0) {
        while (XPending(dpy) && painted < 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root && !ev.xcreatewindow.override_redirect) {
                /* Made at once, long before the window is mapped and exposed. */
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(dpy);
            } else if (ev.type == damage_event + XDamageNotify) {
                const XDamageNotifyEvent *d = (const XDamageNotifyEvent *)&ev;
                if (d->geometry.width >= min_size && d->geometry.height >= min_size) {
                    painted = now_ms();
                    width = d->geometry.width;
                    height = d->geometry.height;
                }
            }
        }
        if (painted >= 0) {
            break;
        }
        const double left = start + timeout_ms - now_ms();
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "firstpaint: %s ended before painting a window\n", command[0]);
            return 1;
        }
        if (left <= 0) {
            fprintf(stderr, "firstpaint: no window painted within %d ms\n", timeout_ms);
            stop(pid);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 20000};
        if (select(fd + 1, &fds, NULL, NULL, &tv) < 0 && errno != EINTR) {
            perror("select");
            stop(pid);
            return 2;
        }
    }

    /* The window stays shown and idle; then its resident memory is read. */
    usleep((useconds_t)idle_ms * 1000);
    const long kb = rss_kb(pid);
    stop(pid);
    XCloseDisplay(dpy);
    printf("paint_ms=%.2f rss_kb=%ld width=%d height=%d\n", painted - start, kb, width, height);
    return kb < 0;
}
