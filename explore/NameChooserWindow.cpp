// The name-choice window.
#include "explore/NameChooserWindow.h"

#include "app/Accessibility.h"
#include "explore/DateField.h"
#include "explore/ResultKeys.h"
#include "explore/WindowPlacement.h"
#include "numerology/Numerology.h"
#include "platform/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace explore {

NameChooserWindow::NameChooserWindow(const NameDayTable &table, QList<Candidate> names, QDate today, SelectName select,
                                     QWidget *parent)
    : QWidget(parent, Qt::Window), m_table(table), m_names(std::move(names)), m_select(std::move(select))
{
    setObjectName(QStringLiteral("NameChooser"));
    setWindowTitle(QStringLiteral("Подбор имени"));
    setAccessibleName(windowTitle());
    closeOnEscape(this);

    m_birth = new DateField(today);
    m_birth->setObjectName(QStringLiteral("BirthDate"));
    m_birth->setAccessibleName(QStringLiteral("Дата рождения"));

    m_gender = new QComboBox;
    m_gender->setObjectName(QStringLiteral("ChildGender"));
    m_gender->setAccessibleName(QStringLiteral("Пол ребёнка"));
    m_gender->addItem(QStringLiteral("девочка"), true);
    m_gender->addItem(QStringLiteral("мальчик"), false);

    m_rule = new QComboBox;
    m_rule->setObjectName(QStringLiteral("NameDayRule"));
    m_rule->setAccessibleName(QStringLiteral("Именины"));
    m_rule->addItem(QStringLiteral("не учитывать"), int(NameDayRule::None));
    m_rule->addItem(QStringLiteral("в день рождения"), int(NameDayRule::OnBirthday));
    m_rule->addItem(QStringLiteral("на восьмой день"), int(NameDayRule::On8));
    m_rule->addItem(QStringLiteral("до восьмого дня включительно"), int(NameDayRule::Until8));
    m_rule->addItem(QStringLiteral("на сороковой день"), int(NameDayRule::On40));
    m_rule->addItem(QStringLiteral("до сорокового дня включительно"), int(NameDayRule::Until40));
    m_rule->setToolTip(
        QStringLiteral("День рождения — первый день, восьмой — через неделю, сороковой — через 39 дней"));
    m_rule->setCurrentIndex(1);

    m_number = new QCheckBox;
    m_number->setObjectName(QStringLiteral("SameNumber"));
    m_number->setAccessibleName(QStringLiteral("Число имени равно числу дня рождения"));

    m_results = new QTreeWidget;
    m_results->setObjectName(QStringLiteral("Choices"));
    m_results->setAccessibleName(QStringLiteral("Подходящие имена"));
    m_results->setRootIsDecorated(false);
    m_results->setHeaderLabels(
        {QStringLiteral("Имя"), QStringLiteral("День именин"), QStringLiteral("Святой"), QStringLiteral("Число")});
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->header()->setStretchLastSection(false);
    m_results->header()->setSectionResizeMode(2, QHeaderView::Stretch);

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("ChoiceSummary"));
    app::accessibility::speakAs(m_summary, QStringLiteral("Итог подбора"), app::accessibility::Caption::WhenEmpty);
    m_summary->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Дата рождения:"), m_birth);
    form->addRow(QStringLiteral("&Пол:"), m_gender);
    form->addRow(QStringLiteral("&Именины:"), m_rule);
    form->addRow(QString(), m_number);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_summary);

    m_results->installEventFilter(this);
    auto changed = [this] { platform::guarded([this] { refresh(); }); };
    connect(m_birth, &QDateEdit::dateChanged, this, changed);
    connect(m_gender, &QComboBox::currentIndexChanged, this, changed);
    connect(m_rule, &QComboBox::currentIndexChanged, this, changed);
    connect(m_number, &QCheckBox::toggled, this, changed);
    connect(m_results, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { platform::guarded([this, item] { choose(item); }); });

    refresh();
    resize(720, 520);
}

// Going, the window loses the focus, and the date field commits what was
// typed; the fields no longer reach the window by then.
NameChooserWindow::~NameChooserWindow()
{
    for (QObject *field : std::initializer_list<QObject *>{m_birth, m_gender, m_rule, m_number, m_results}) {
        field->disconnect(this);
    }
}

QStringList NameChooserWindow::resultNames() const
{
    QStringList names;
    for (int i = 0; i < m_results->topLevelItemCount(); ++i) {
        names << m_results->topLevelItem(i)->text(0);
    }
    return names;
}

void NameChooserWindow::refresh()
{
    const QDate birth = m_birth->date();
    const int birthdayNumber = numerology::BirthdayNumber(birth.day(), birth.month(), birth.year());
    m_number->setText(QStringLiteral("&Число имени равно числу дня рождения (%1)").arg(birthdayNumber));

    ChoiceRule rule;
    rule.nameDay = NameDayRule(m_rule->currentData().toInt());
    rule.sameNumber = m_number->isChecked();
    const QList<Choice> chosen = chooseNames(m_table, m_names, birth, m_gender->currentData().toBool(), rule);

    m_results->clear();
    for (const Choice &c : chosen) {
        const QString day = c.dayNumber > 0 ? dayText(c.dayNumber, c.date) : QString();
        auto *item = new QTreeWidgetItem(m_results, {c.name, day, c.saint, QString::number(c.number)});
        item->setTextAlignment(3, Qt::AlignCenter);
        item->setToolTip(0, c.reason);
        item->setToolTip(2, c.saint); // the column may be too narrow for it
    }
    if (!chosen.isEmpty()) {
        m_results->setCurrentItem(m_results->topLevelItem(0));
    }
    m_summary->setText(summaryText(rule, birth, chosen.size()));
}

QString NameChooserWindow::summaryText(ChoiceRule rule, QDate birth, qsizetype found) const
{
    if (rule.nameDay == NameDayRule::None && !rule.sameNumber) {
        return QStringLiteral("Выберите правило: именины, число имени или то и другое.");
    }
    const QString movable = QStringLiteral("Переходящие праздники, связанные с Пасхой, не учтены.");
    if (found > 0) {
        return QStringLiteral("Подходящих имён: %1. Enter или двойной щелчок открывает имя в списке. %2")
            .arg(found)
            .arg(movable);
    }
    const bool female = m_gender->currentData().toBool();
    const QString gender = female ? QStringLiteral("женских") : QStringLiteral("мужских");
    if (rule.nameDay == NameDayRule::None) {
        return QStringLiteral("Нет %1 имён с таким числом.").arg(gender);
    }
    const auto [first, last] = daysOf(rule.nameDay);
    QString text = rule.sameNumber
                       ? QStringLiteral("Нет %1 имён с таким числом и именинами в эти дни.").arg(gender)
                       : QStringLiteral("%1 нет именин с %2 именами.")
                             .arg(first == last ? QStringLiteral("В этот день") : QStringLiteral("В эти дни"),
                                  female ? QStringLiteral("женскими") : QStringLiteral("мужскими"));
    // The nearest days that have names of that gender, with a few of them.
    const auto [before, after] =
        nearestDaysWithNames(m_table, birth.addDays(first - 1), birth.addDays(last - 1), female);
    QStringList offers;
    for (const QDate &d : {before, after}) {
        // Only days the custom counts: from the birthday to the fortieth day.
        if (!d.isValid() || d < birth || d > birth.addDays(39)) {
            continue;
        }
        QStringList names;
        for (const NameDay &n : m_table.on(d)) {
            if (n.female == female && names.size() < 4) {
                names << n.name;
            }
        }
        offers << QStringLiteral("%1 (%2)").arg(dayText(int(birth.daysTo(d)) + 1, d), names.join(QStringLiteral(", ")));
    }
    if (!offers.isEmpty()) {
        text += QStringLiteral(" Ближайшие дни с именинами: ") + offers.join(QStringLiteral("; ")) + u'.';
    }
    return text;
}

void NameChooserWindow::choose(QTreeWidgetItem *item)
{
    if (item && m_select) {
        m_select(item->text(0));
    }
}

bool NameChooserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_results && isEnterPress(event)) {
        platform::guarded([this] { choose(m_results->currentItem()); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace explore
