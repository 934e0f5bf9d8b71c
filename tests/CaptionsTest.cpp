// Tests of the caption tables the keyboard-layout rule assigns again.
#include "platform/Captions.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::CaptionTable;
using platform::UnderRule;

TEST(Captions, theRuleAssignsTheTableUnlessTheLayoutIsRussian)
{
    for (const QString &layout : {u"00000409"_s, u"00000419"_s, QString()}) {
        SCOPED_TRACE(layout.toStdString());
        QPushButton button(u"Закрыть окно"_s);
        QGroupBox box(u"Число имени"_s);
        QAction item(u"&Печать\tCtrl+P"_s);
        item.setToolTip(u"Печать текста"_s);
        const CaptionTable table({
            CaptionTable::of(&button, UnderRule::Other, u"Закрыть"_s),
            CaptionTable::of(&box, UnderRule::Other, QString()),
            CaptionTable::captionOf(&item),
            CaptionTable::hintOf(&item),
        });
        // A text changed after the table was taken shows whether the rule assigned it again.
        item.setText(u"другое\tCtrl+P"_s);
        item.setToolTip(u"другое"_s);
        table.applyLayoutRule(layout);
        const bool russian = layout == platform::kRussianLayout;
        EXPECT_EQ(button.text(), russian ? u"Закрыть окно"_s : u"Закрыть"_s);
        EXPECT_EQ(box.title(), russian ? u"Число имени"_s : QString());
        EXPECT_EQ(item.text(), russian ? u"другое\tCtrl+P"_s : u"&Печать\tCtrl+P"_s);
        EXPECT_EQ(item.toolTip(), russian ? u"другое"_s : u"Печать текста"_s);
    }
}
