// The exceptions of usage to the patronymic rules, generated at build time
// from data/patronymics.txt.
#pragma once

namespace catalogue::data {

struct PatronymicException {
    const char *name; // UTF-8, as the catalogue spells it
    const char *son;  // forms separated by ", ", the usual first
    const char *daughter;
};

extern const PatronymicException kPatronymicExceptions[];
extern const int kPatronymicExceptionCount;

} // namespace catalogue::data
