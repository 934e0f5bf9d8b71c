// Where vornel.ini lives and how its values map onto the program's values.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace settings {

// The settings file: vornel.ini in the program's folder, or in the user's
// configuration folder when the program's folder is not writable or belongs
// to an installation. Decided once at start, so reading and writing agree.
QString settingsLocation(const QString &programFolder);

// Picture sets of the catalogue by their stored names ("Серое", "Желтое",
// "Синее", "Зеленое", Windows-1251): the set's index, or -1 when the value
// names none (the comparison is exact, letter case included).
int pictureSetOf(QByteArrayView value);
QByteArray pictureSetName(int set);

// Colours are stored as 0x00BBGGRR, red in the low byte.
int colorValue(const QColor &color);
QColor colorOf(int value);

} // namespace settings
