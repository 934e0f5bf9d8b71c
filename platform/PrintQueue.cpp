// What the printing system says of a print queue and of the last job sent to it.
#include "platform/PrintQueue.h"

#include <QByteArray>
#include <QString>
#include <cups/cups.h>

namespace platform {

bool printQueueTakesJobs(const QString &queue)
{
    const qsizetype slash = queue.indexOf(u'/');
    const QByteArray name = queue.left(slash).toLocal8Bit();
    const QByteArray instance = slash < 0 ? QByteArray() : queue.mid(slash + 1).toLocal8Bit();
    cups_dest_t *dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        return false;
    }
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool takes = !accepting || qstrcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return takes;
}

bool lastPrintJobRefused()
{
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace platform
