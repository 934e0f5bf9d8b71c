// Helpers for the numerology tests.
#pragma once

#include "platform/Desktop.h"

#include <QString>

namespace testing_support {

// Answers a fixed keyboard layout name while alive.
class LayoutOverride {
public:
    explicit LayoutOverride(const QString &name)
    {
        m_previous = platform::setKeyboardLayoutHandler([name] { return name; });
    }
    ~LayoutOverride() { platform::setKeyboardLayoutHandler(m_previous); }
    LayoutOverride(const LayoutOverride &) = delete;
    LayoutOverride &operator=(const LayoutOverride &) = delete;

private:
    platform::LayoutNameHandler m_previous;
};

inline const QString kRussianLayout = QStringLiteral("00000419");
inline const QString kUsLayout = QStringLiteral("00000409");

} // namespace testing_support
