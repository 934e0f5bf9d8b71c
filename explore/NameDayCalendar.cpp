// The name-day calendar window.
#include "explore/NameDayCalendar.h"

#include "app/Accessibility.h"
#include "explore/ChurchCalendar.h"
#include "explore/DateField.h"
#include "explore/ResultKeys.h"
#include "explore/WindowPlacement.h"
#include "platform/Guard.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QTextCharFormat>

namespace explore {
namespace {

QListWidget *nameList(const QString &objectName, const QString &accessible)
{
    auto *list = new QListWidget;
    list->setObjectName(objectName);
    list->setAccessibleName(accessible);
    list->setMinimumWidth(170);
    return list;
}

} // namespace

NameDayCalendar::NameDayCalendar(const NameDayTable &table, QDate today, SelectName select, QWidget *parent)
    : QWidget(parent, Qt::Window), m_table(table), m_select(std::move(select))
{
    setObjectName(QStringLiteral("NameDayCalendar"));
    setWindowTitle(QStringLiteral("Календарь именин"));
    setAccessibleName(windowTitle());
    closeOnEscape(this);

    m_calendar = new QCalendarWidget;
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setAccessibleName(QStringLiteral("Дата именин"));
    m_calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(true);
    // Typing on the grid opens Qt's own small date editor, which misreads
    // typed dates; the date field above the grid takes them instead.
    m_calendar->setDateEditEnabled(false);
    m_calendar->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    app::accessibility::nameCalendar(m_calendar);

    m_date = new DateField(today);
    m_date->setObjectName(QStringLiteral("DayField"));
    m_date->setAccessibleName(QStringLiteral("Дата"));
    auto *dateLabel = new QLabel(QStringLiteral("&Дата:"));
    dateLabel->setBuddy(m_date);

    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("Heading"));
    app::accessibility::speakAs(m_heading, QStringLiteral("Выбранная дата"), app::accessibility::Caption::WhenEmpty);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    auto *femaleLabel = new QLabel(QStringLiteral("&Женские имена"));
    auto *maleLabel = new QLabel(QStringLiteral("&Мужские имена"));
    m_female = nameList(QStringLiteral("FemaleNames"), QStringLiteral("Женские имена"));
    m_male = nameList(QStringLiteral("MaleNames"), QStringLiteral("Мужские имена"));
    femaleLabel->setBuddy(m_female);
    maleLabel->setBuddy(m_male);
    auto *hint = new QLabel(QStringLiteral("Enter или двойной щелчок открывает имя в списке."));
    hint->setWordWrap(true);

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(m_date, 1);
    auto *grid = new QGridLayout(this);
    grid->addLayout(dateRow, 0, 0);
    grid->addWidget(m_calendar, 1, 0, 3, 1);
    grid->addWidget(m_heading, 0, 1, 2, 2);
    grid->addWidget(femaleLabel, 2, 1);
    grid->addWidget(maleLabel, 2, 2);
    grid->addWidget(m_female, 3, 1);
    grid->addWidget(m_male, 3, 2);
    grid->addWidget(hint, 4, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    m_heading->setWordWrap(true);

    for (QListWidget *list : {m_female, m_male}) {
        list->installEventFilter(this);
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem *item) { platform::guarded([this, item] { choose(item); }); });
    }
    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { platform::guarded([this] { dateChosen(); }); });
    connect(m_date, &QDateEdit::dateChanged, this, [this](QDate date) {
        platform::guarded([this, date] {
            if (date != m_calendar->selectedDate()) {
                showDate(date);
            }
        });
    });
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this,
            [this](int year, int month) { markNameDays(year, month); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this] {
        QListWidget *first = m_female->count() ? m_female : m_male;
        first->setFocus();
        first->setCurrentRow(0);
    });

    showDate(today);
    markNameDays(today.year(), today.month());
    resize(960, 380);
}

// The calendar outlives this part of the window: an open year editor commits
// while QWidget deletes the children, and its page change must not reach here.
NameDayCalendar::~NameDayCalendar()
{
    disconnect(m_calendar, nullptr, this, nullptr);
    disconnect(m_date, nullptr, this, nullptr); // it commits a typed date on losing the focus
}

void NameDayCalendar::showDate(QDate date)
{
    m_calendar->setSelectedDate(date);
    dateChosen(); // also when the date was chosen already
}

void NameDayCalendar::dateChosen()
{
    const QDate date = m_calendar->selectedDate();
    if (m_date->date() != date) {
        const QSignalBlocker quiet(m_date);
        m_date->setDate(date);
    }
    m_female->clear();
    m_male->clear();
    const calendar::JulianDate old = calendar::julianDateOf(date);
    const QList<NameDay> names = m_table.on(date);
    for (const NameDay &n : names) {
        QString text = n.name;
        if (n.julian != DayOfYear{old.month, old.day}) {
            // The old-style 29 February in a year without it.
            text += QStringLiteral(" (") + dayOfYearText(n.julian) + QStringLiteral(" ст. ст.)");
        }
        auto *item = new QListWidgetItem(text + QStringLiteral(" — ") + n.saint, n.female ? m_female : m_male);
        item->setData(Qt::UserRole, n.name);
        item->setToolTip(n.saint);
    }
    const QString day = civilDateText(date);
    const QString oldStyle = QStringLiteral(" (%1 по старому стилю)").arg(dayOfYearText({old.month, old.day}));
    m_heading->setText(names.isEmpty() ? QStringLiteral("%1%2: именин нет").arg(day, oldStyle)
                                       : QStringLiteral("Именины %1%2").arg(day, oldStyle));
    for (QListWidget *list : {m_female, m_male}) {
        if (list->count()) {
            list->setCurrentRow(0);
        }
    }
}

// Days with name days stand out in bold, so a reader sees where to look.
void NameDayCalendar::markNameDays(int year, int month)
{
    QDate day(year, month, 1);
    for (; day.isValid() && day.month() == month; day = day.addDays(1)) {
        QTextCharFormat format;
        if (!m_table.on(day).isEmpty()) {
            format.setFontWeight(QFont::Bold);
        }
        m_calendar->setDateTextFormat(day, format);
    }
}

void NameDayCalendar::choose(QListWidgetItem *item)
{
    if (item && m_select) {
        m_select(item->data(Qt::UserRole).toString());
    }
}

bool NameDayCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnterPress(event)) {
        if (auto *list = qobject_cast<QListWidget *>(watched)) {
            platform::guarded([this, list] { choose(list->currentItem()); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace explore
