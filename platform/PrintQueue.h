// What the printing system says of a print queue and of the last job sent to it.
#pragma once

class QString;

namespace platform {

// Whether the queue ("name" or "name/instance") exists and takes jobs now.
bool printQueueTakesJobs(const QString &queue);

// Whether the printing system refused the job last handed to it from this
// thread. Qt's printer hands a job over when its painter ends and keeps the
// answer to itself.
bool lastPrintJobRefused();

} // namespace platform
