// What the printing system says of a print queue and of the last job sent to it.
#include "platform/PrintQueue.h"

#include <QByteArray>
#include <QString>
#include <cups/cups.h>
#include <dlfcn.h>

namespace platform {
namespace {

// libcups and what it pulls in (TLS, Kerberos, Avahi) is several megabytes
// that a session which never prints need not map, so it is opened on first
// use. It is the instance Qt's print plugin uses, so its last error is the
// one of the job Qt handed over.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;

    bool loaded() const { return getNamedDest && getOption && freeDests && lastError; }
};

const Cups &cups()
{
    static const Cups library = [] {
        Cups c;
        void *handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!handle) {
            return c;
        }
        c.getNamedDest = reinterpret_cast<decltype(c.getNamedDest)>(::dlsym(handle, "cupsGetNamedDest"));
        c.getOption = reinterpret_cast<decltype(c.getOption)>(::dlsym(handle, "cupsGetOption"));
        c.freeDests = reinterpret_cast<decltype(c.freeDests)>(::dlsym(handle, "cupsFreeDests"));
        c.lastError = reinterpret_cast<decltype(c.lastError)>(::dlsym(handle, "cupsLastError"));
        return c;
    }();
    return library;
}

} // namespace

bool printQueueTakesJobs(const QString &queue)
{
    const Cups &c = cups();
    if (!c.loaded()) {
        return false; // no printing system: there is no such queue
    }
    const qsizetype slash = queue.indexOf(u'/');
    const QByteArray name = queue.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : queue.mid(slash + 1).toLocal8Bit();
    cups_dest_t *dest =
        c.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        return false;
    }
    const char *accepting = c.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool takes = !accepting || qstrcmp(accepting, "false") != 0;
    c.freeDests(1, dest);
    return takes;
}

bool lastPrintJobRefused()
{
    const Cups &c = cups();
    return c.loaded() && c.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace platform
