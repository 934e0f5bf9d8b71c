// The guard every slot runs through: errors go to the error box.
#include "platform/Guard.h"

#include "platform/Dialogs.h"
#include "platform/Error.h"

#include <QString>
#include <exception>

namespace platform {

void guarded(const std::function<void()> &command) noexcept
{
    try {
        command();
    } catch (const platform::Error &e) {
        showErrorBox(e.message());
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Неизвестная ошибка"));
    }
}

} // namespace platform
