// Test entry: one QApplication on the offscreen platform.
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::registerFontSubstitutes();
    // No test may wait on a real dialog: an unexpected one fails the test at once.
    platform::setMessageHandler([](const platform::MessageRequest &r) {
        ADD_FAILURE() << "unexpected message box: " << r.caption.toStdString() << ": " << r.text.toStdString();
    });
    platform::setModalHandler([](QDialog *d) {
        ADD_FAILURE() << "unexpected modal dialog: " << d->objectName().toStdString();
        return 0;
    });
    return RUN_ALL_TESTS();
}
