// Helpers for the numerology tests.
#pragma once

#include "platform/Desktop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QTest>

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

// Chooses an item of a drop-down list as a user does: opens the list, moves to
// the item and presses Enter. Choosing the chosen item again counts as a choice.
inline void chooseItem(QComboBox *list, int index)
{
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, list->modelColumn()));
    QTest::keyClick(list->view(), Qt::Key_Return);
}

inline void chooseItem(QComboBox *list, const QString &text)
{
    chooseItem(list, list->findText(text));
}

inline const QString kRussianLayout = QStringLiteral("00000419");
inline const QString kUsLayout = QStringLiteral("00000409");

} // namespace testing_support
