// The birthday window TForm2.
#include "numerology/BirthdayWindow.h"

#include "app/Accessibility.h"
#include "numerology/Numerology.h"
#include "numerology/WindowPlacement.h"
#include "platform/Captions.h"
#include "platform/Cp1251.h"
#include "platform/Desktop.h"
#include "platform/Guard.h"
#include "shell/HelpTopics.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kYearsBack = 120;

QPushButton *helpButton(QWidget *parent, const char *name, int left)
{
    auto *b = new QPushButton(QStringLiteral("?"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, 8, 17, 17);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    return b;
}

QComboBox *dateList(QWidget *parent, const char *name, int left, int width)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setGeometry(left, 38, width, 21);
    return list;
}

} // namespace

namespace {

// The sentence of the comparison must be whole in the font this desktop
// gives (a small font set may lack the designed face): the window grows by
// what its longest form needs beyond the designed field.
void fitToTheLongestSentence(TForm2 *form)
{
    QLabel *Label1 = form->Label1;
    const QFontMetrics metrics(Label1->font());
    int longest = 0;
    for (const char16_t *tail :
         {u"больше числа дня рождения", u"меньше числа дня рождения", u"равно числу дня рождения"}) {
        for (int digit = 1; digit <= 9; ++digit) {
            const QString text = QStringLiteral("Число имени (") + QString::number(digit) + QStringLiteral(") ") +
                                 QString::fromUtf16(tail);
            longest = std::max(longest, metrics.horizontalAdvance(text));
        }
    }
    const int more = longest + 2 - Label1->width();
    if (more <= 0) {
        return;
    }
    form->setFixedWidth(form->width() + more);
    for (QGroupBox *group : {form->GroupBox1, form->GroupBox2}) {
        group->resize(group->width() + more, group->height());
    }
    Label1->resize(Label1->width() + more, Label1->height());
    for (QPushButton *help : {form->Help1, form->Help2}) {
        help->move(help->x() + more, help->y());
    }
    form->Button2->move((form->width() - form->Button2->width()) / 2, form->Button2->y());
}

} // namespace

TForm2::TForm2(QWidget *parent, QDate today, const QString &keyboardLayout) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(302, 168);

    GroupBox1 = new QGroupBox(QStringLiteral("Число дня рождения"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 302, 73);
    lblDay = new QLabel(QStringLiteral("День"), GroupBox1);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    lblDay->move(12, 24);
    lblMonth = new QLabel(QStringLiteral("Месяц"), GroupBox1);
    lblMonth->setObjectName(QStringLiteral("lblMonth"));
    lblMonth->move(65, 24);
    lblYear = new QLabel(QStringLiteral("Год"), GroupBox1);
    lblYear->setObjectName(QStringLiteral("lblYear"));
    lblYear->move(148, 24);
    for (QLabel *l : {lblDay, lblMonth, lblYear}) {
        l->adjustSize();
    }
    Day = dateList(GroupBox1, "Day", 12, 45);
    Month = dateList(GroupBox1, "Month", 65, 75);
    Year = dateList(GroupBox1, "Year", 148, 57);
    Button1 = new QPushButton(QStringLiteral("="), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(214, 38, 33, 21);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setAutoDefault(false);
    Button1->setEnabled(false);
    Chislo = new QLabel(GroupBox1);
    Chislo->setObjectName(QStringLiteral("Chislo"));
    Chislo->setGeometry(255, 35, 41, 25);
    Chislo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Chislo->setAlignment(Qt::AlignCenter);
    QFont bold = font;
    bold.setBold(true);
    Chislo->setFont(bold);
    Help1 = helpButton(GroupBox1, "Help1", 280);

    GroupBox2 = new QGroupBox(QStringLiteral("Совместимость с числом имени"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 80, 302, 57);
    Label1 = new QLabel(GroupBox2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 28, 273, 17);
    Label1->setFont(bold);
    QPalette teal = Label1->palette();
    teal.setColor(QPalette::WindowText, QColor(0, 128, 128));
    Label1->setPalette(teal);
    Help2 = helpButton(GroupBox2, "Help2", 280);

    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(95, 141, 121, 25);
    Button2->setDefault(true);
    fitToTheLongestSentence(this);

    connect(Day, &QComboBox::activated, this, platform::guardedSlot(this, &TForm2::DayChange));
    connect(Month, &QComboBox::activated, this, platform::guardedSlot(this, &TForm2::MonthChange));
    connect(Year, &QComboBox::activated, this, platform::guardedSlot(this, &TForm2::YearChange));
    connect(Button1, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm2::Button1Click));
    connect(Button2, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm2::Button2Click));
    connect(Help1, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm2::Help1Click));
    connect(Help2, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm2::Help2Click));

    // The caption is the name alone, and the layout rule may empty the groups' titles.
    app::accessibility::nameWindow(this, QStringLiteral("Число дня рождения"));
    GroupBox1->setAccessibleName(QStringLiteral("Число дня рождения"));
    GroupBox2->setAccessibleName(QStringLiteral("Совместимость с числом имени"));
    lblDay->setBuddy(Day); // the lists are read by their labels
    lblMonth->setBuddy(Month);
    lblYear->setBuddy(Year);
    Button1->setAccessibleName(QStringLiteral("Узнать число дня рождения"));
    Help1->setAccessibleName(QStringLiteral("Справка о числе дня рождения"));
    Help2->setAccessibleName(QStringLiteral("Справка о совместимости"));
    app::accessibility::speakAs(Chislo, QStringLiteral("Число дня рождения"));
    app::accessibility::speakAs(Label1, QStringLiteral("Совместимость с числом имени"),
                                app::accessibility::Caption::WhenEmpty);

    FormCreate(today, keyboardLayout.isEmpty() ? platform::KeyboardLayoutName() : keyboardLayout);
}

void TForm2::FormCreate(QDate today, const QString &keyboardLayout)
{
    Button1->setToolTip(QStringLiteral("Узнать число"));
    Help1->setToolTip(QStringLiteral("Вызов справки"));
    Help2->setToolTip(QStringLiteral("Вызов справки"));
    // Keyboard-layout rule: the two groups lose their captions.
    using platform::CaptionTable;
    using platform::UnderRule;
    const CaptionTable rule({
        CaptionTable::of(lblDay),
        CaptionTable::of(lblMonth),
        CaptionTable::of(lblYear),
        CaptionTable::of(GroupBox1, UnderRule::Other, QString()),
        CaptionTable::of(GroupBox2, UnderRule::Other, QString()),
    });
    rule.applyLayoutRule(keyboardLayout);
    // Filling selects the first items on the way: none of that is the user's choice.
    const QSignalBlocker blockDay(Day), blockMonth(Month), blockYear(Year);
    for (int d = 1; d <= 31; ++d) {
        Day->addItem(QString::number(d));
    }
    for (const QString &m : numerology::MonthTable) {
        Month->addItem(m);
    }
    const int year = today.year();
    for (int y = year; y >= year - kYearsBack; --y) {
        Year->addItem(QString::number(y));
    }
    for (QComboBox *list : {Day, Month, Year}) {
        list->setCurrentIndex(-1);
    }
}

bool TForm2::dateComplete() const
{
    return Day->currentIndex() >= 0 && Month->currentIndex() >= 0 && Year->currentIndex() >= 0;
}

void TForm2::enableWhenComplete()
{
    if (dateComplete()) {
        Button1->setEnabled(true);
    }
}

void TForm2::DayChange()
{
    enableWhenComplete();
}

void TForm2::MonthChange()
{
    enableWhenComplete();
}

void TForm2::YearChange()
{
    enableWhenComplete();
}

void TForm2::Button1Click()
{
    // The lists hold only their own items, but the button is reachable from code too.
    if (!dateComplete()) {
        return;
    }
    const int m = numerology::MonthNumber(Month->currentText());
    const int b = numerology::BirthdayNumber(Day->currentText().toInt(), m, Year->currentText().toInt());
    Chislo->setText(QString::number(b));
    const int n = numerology::NameNumber(platform::cp1251::encodeLossy(windowTitle()));
    const QString head = QStringLiteral("Число имени (") + QString::number(n) + QStringLiteral(") ");
    if (n > b) {
        Label1->setText(head + QStringLiteral("больше числа дня рождения"));
    } else if (n < b) {
        Label1->setText(head + QStringLiteral("меньше числа дня рождения"));
    } else {
        Label1->setText(head + QStringLiteral("равно числу дня рождения"));
    }
}

void TForm2::Button2Click()
{
    close();
}

void TForm2::Help1Click()
{
    ShowHelpTopic(this, QStringLiteral("birthday.htm"));
}

void TForm2::Help2Click()
{
    ShowHelpTopic(this, QStringLiteral("num.htm"), {platform::MessageIcon::Warning, QString()});
}

void TForm2::followSelection(const QString &caption, bool isName)
{
    setWindowTitle(caption);
    Label1->clear();
    if (!isName) {
        Button1->setEnabled(false);
    } else {
        enableWhenComplete();
    }
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        numerology::centreOverParent(this);
    }
}
