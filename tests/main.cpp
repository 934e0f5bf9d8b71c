// Test entry: one QApplication on the offscreen platform.
#include "app/Accessibility.h"
#include "app/DeferredStyleIcons.h"
#include "platform/ChoiceDialogs.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/PrintDialog.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    app::deferredicons::install(); // as the program does
    app::accessibility::install();
    platform::registerFontSubstitutes();
    // No test may wait on a real dialog: an unexpected one fails the test at once.
    platform::setMessageHandler([](const platform::MessageRequest &r) {
        ADD_FAILURE() << "unexpected message box: " << r.caption.toStdString() << ": " << r.text.toStdString();
    });
    platform::setModalHandler([](QDialog *d) {
        ADD_FAILURE() << "unexpected modal dialog: " << d->objectName().toStdString();
        return 0;
    });
    platform::setPrintDialogHandler([](QWidget *, QPrinter &) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    });
    platform::setColorHandler([](QWidget *, const QColor &) -> std::optional<QColor> {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    });
    platform::setFontHandler([](QWidget *, const platform::FontChoice &) -> std::optional<platform::FontChoice> {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    });
    return RUN_ALL_TESTS();
}
