// Readable gtest messages for the dates the name-day tests compare.
#pragma once

#include <QDate>
#include <ostream>

inline void PrintTo(QDate d, std::ostream *os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}
