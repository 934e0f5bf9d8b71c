// Where vornel.ini lives and how its values map onto the program's values.
#include "settings/SettingsFile.h"

#include "platform/Cp1251.h"
#include "platform/DataFiles.h"
#include "platform/Profile.h"

namespace settings {

QString settingsLocation(const QString &programFolder)
{
    // An installed program keeps its settings per user, even for a user who may
    // write to its folder (root, or an installation in the user's home).
    const bool installed = platform::isInstalledProgram(programFolder);
    return platform::profileLocation(installed ? QString() : programFolder, QStringLiteral("vornel.ini"));
}

namespace {
const char16_t *const kPictureSets[] = {u"Серое", u"Желтое", u"Синее", u"Зеленое"};
}

int pictureSetOf(QByteArrayView value)
{
    for (int set = 0; set < 4; ++set) {
        if (value == pictureSetName(set)) {
            return set;
        }
    }
    return -1;
}

QByteArray pictureSetName(int set)
{
    return set >= 0 && set < 4 ? cp1251::encode(QStringView(kPictureSets[set])) : QByteArray();
}

int colorValue(const QColor &color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QColor colorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace settings
