// The window "Избранные имена".
#include "explore/ShortlistWindow.h"

#include "catalogue/Catalogue.h"
#include "catalogue/DocumentStore.h"
#include "catalogue/Patronymics.h"
#include "explore/DateField.h"
#include "explore/DocumentFields.h"
#include "explore/FullName.h"
#include "explore/NameDays.h"
#include "explore/Origins.h"
#include "explore/ResultKeys.h"
#include "explore/WindowPlacement.h"
#include "numerology/Numerology.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/PrintDialog.h"
#include "platform/Profile.h"
#include "shell/Printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace explore {
namespace {

struct NameFacts {
    QString meaning; // line 3, or the origin alone
    int number = 0;
    QString planet;
};

NameFacts factsOf(const QString &name)
{
    NameFacts f;
    const QByteArray text = platform::cp1251::encodeLossy(name);
    f.number = numerology::NameNumber(text);
    f.planet = numerology::PlanetOf(f.number);
    if (!catalogue::HasDocument(catalogue::DocumentKey(text))) {
        return f;
    }
    try {
        const DocumentFields d = parseDocument(platform::cp1251::decode(catalogue::LoadDocument(text)));
        QStringList origins;
        for (const QString &o : d.origins) {
            origins << originTitle(o);
        }
        const QString origin = origins.isEmpty()
                                   ? QStringLiteral("происхождение неизвестно")
                                   : QStringLiteral("происхождение: ") + origins.join(QStringLiteral(", "));
        // The abbreviation in parentheses gives way to its full name; a
        // sentence loses its full stop before the origin.
        static const QRegularExpression abbreviation(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        QString meaning = d.meaning;
        if (!d.origins.isEmpty()) {
            meaning.remove(abbreviation);
        }
        if (meaning.endsWith(u'.')) {
            meaning.chop(1);
        }
        f.meaning = meaning.isEmpty() ? origin : meaning + QStringLiteral("; ") + origin;
    } catch (const DocumentError &) {
        // A document the reader cannot take still leaves the name its number.
    }
    return f;
}

// "8-й день" for the day after the birthday counted as the first.
QString dayNumberText(int n)
{
    return QString::number(n) + QStringLiteral("-й день");
}

} // namespace

ShortlistWindow::ShortlistWindow(const catalogue::Catalogue &catalogue, const NameDayTable &nameDays, SelectName select,
                                 QString settingsFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_catalogue(catalogue), m_nameDays(nameDays), m_select(std::move(select)),
      m_settingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("ShortlistWindow"));
    setWindowTitle(QStringLiteral("Избранные имена"));
    setAccessibleName(windowTitle());
    closeOnEscape(this);

    m_father = new QLineEdit;
    m_father->setObjectName(QStringLiteral("Father"));
    m_father->setAccessibleName(QStringLiteral("Имя отца"));
    m_father->setPlaceholderText(QStringLiteral("например, Илья"));
    m_father->setMaxLength(40);
    m_surname = new QLineEdit;
    m_surname->setObjectName(QStringLiteral("Surname"));
    m_surname->setAccessibleName(QStringLiteral("Фамилия"));
    m_surname->setPlaceholderText(QStringLiteral("например, Петров"));
    m_surname->setMaxLength(40);
    m_useBirthday = new QCheckBox(QStringLiteral("&День рождения:"));
    m_useBirthday->setObjectName(QStringLiteral("UseBirthday"));
    m_useBirthday->setAccessibleName(QStringLiteral("Учитывать день рождения"));
    m_birthday = new DateField(QDate::currentDate());
    m_birthday->setObjectName(QStringLiteral("Birthday"));
    m_birthday->setAccessibleName(QStringLiteral("День рождения"));
    m_birthday->setEnabled(false);

    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName(QStringLiteral("Shortlist"));
    m_table->setAccessibleName(QStringLiteral("Избранные имена"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Имя"), QStringLiteral("Пол"),
                                        QStringLiteral("Значение и происхождение"), QStringLiteral("Число"),
                                        QStringLiteral("Именины"), QStringLiteral("Отчество"),
                                        QStringLiteral("Полное имя"), QStringLiteral("Связанные имена")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(MeaningColumn, QHeaderView::Stretch);
    m_table->setColumnWidth(NameColumn, 110);
    m_table->setColumnWidth(GenderColumn, 80);
    m_table->setColumnWidth(NumberColumn, 100);
    m_table->setColumnWidth(NameDaysColumn, 230);
    m_table->setColumnWidth(PatronymicColumn, 110);
    m_table->setColumnWidth(FullNameColumn, 200);
    m_table->setColumnWidth(RelatedColumn, 160);
    m_table->installEventFilter(this);
    // Rows take the height of their text at the columns' present widths.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, m_table,
            [this] { m_table->resizeRowsToContents(); });

    auto button = [this](const QString &caption, const char *name, const QString &accessible) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        return b;
    };
    m_up = button(QStringLiteral("&Выше"), "Up", QStringLiteral("Поднять имя выше"));
    m_down = button(QStringLiteral("&Ниже"), "Down", QStringLiteral("Опустить имя ниже"));
    m_remove = button(QStringLiteral("&Убрать"), "Remove", QStringLiteral("Убрать имя из избранных"));
    m_fullName = button(QStringLiteral("Полное &имя…"), "FullName", QStringLiteral("Полное имя ребёнка"));
    QPushButton *copyButton = button(QStringLiteral("&Копировать"), "Copy", QStringLiteral("Копировать список"));
    QPushButton *printButton = button(QStringLiteral("Пе&чать…"), "Print", QStringLiteral("Печать списка"));

    auto *fields = new QHBoxLayout;
    auto *fatherLabel = new QLabel(QStringLiteral("Имя &отца:"));
    fatherLabel->setBuddy(m_father);
    auto *surnameLabel = new QLabel(QStringLiteral("&Фамилия:"));
    surnameLabel->setBuddy(m_surname);
    fields->addWidget(fatherLabel);
    fields->addWidget(m_father, 1);
    fields->addSpacing(12);
    fields->addWidget(surnameLabel);
    fields->addWidget(m_surname, 1);
    fields->addSpacing(12);
    fields->addWidget(m_useBirthday);
    fields->addWidget(m_birthday);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_up, m_down, m_remove, m_fullName}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(printButton);
    auto *hint = new QLabel(QStringLiteral("Enter или двойной щелчок открывает имя в списке; Ctrl+↑ и Ctrl+↓ "
                                           "меняют порядок."));
    hint->setObjectName(QStringLiteral("Hint"));
    hint->setAccessibleName(hint->text());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    layout->addWidget(hint);

    auto guard = [](auto f) { return [f] { platform::guarded(f); }; };
    connect(m_up, &QPushButton::clicked, this, guard([this] { moveRow(m_table->currentRow(), -1); }));
    connect(m_down, &QPushButton::clicked, this, guard([this] { moveRow(m_table->currentRow(), 1); }));
    connect(m_remove, &QPushButton::clicked, this, guard([this] { removeRow(m_table->currentRow()); }));
    connect(m_fullName, &QPushButton::clicked, this, guard([this] { openFullNameOf(m_table->currentRow()); }));
    connect(copyButton, &QPushButton::clicked, this, guard([this] { copy(); }));
    connect(printButton, &QPushButton::clicked, this, guard([this] { print(); }));
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        platform::guarded([this, row, column] {
            // The related names' cell opens the first of them; any other cell its row's name.
            const QString related = column == RelatedColumn ? m_table->item(row, column)->text() : QString();
            if (!related.isEmpty() && m_select) {
                m_select(related.section(QStringLiteral(", "), 0, 0));
            } else {
                openRow(row);
            }
        });
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] {
        const int row = m_table->currentRow();
        m_up->setEnabled(row > 0);
        m_down->setEnabled(row >= 0 && row + 1 < m_table->rowCount());
        m_remove->setEnabled(row >= 0);
        m_fullName->setEnabled(row >= 0);
    });
    auto changed = [this] { platform::guarded([this] { fieldsChanged(); }); };
    connect(m_father, &QLineEdit::textChanged, this, changed);
    connect(m_surname, &QLineEdit::textChanged, this, changed);
    connect(m_useBirthday, &QCheckBox::toggled, this, changed);
    connect(m_birthday, &QDateEdit::dateChanged, this, changed);

    if (!m_settingsFile.isEmpty()) {
        const platform::Profile profile(m_settingsFile);
        m_list = Shortlist::read(profile, [this](const QString &name, bool female) {
            const catalogue::CatalogueNode *node = m_catalogue.FindNodeByText(platform::cp1251::encodeLossy(name));
            // A name of both genders: the first is the woman's, so look again under the other root.
            for (; node; node = m_catalogue.NextNode(node)) {
                if (node->level() == 2 && node->displayText() == name) {
                    const bool isFemale = node->parent()->parent() == m_catalogue.roots().front();
                    if (isFemale == female) {
                        return true;
                    }
                }
            }
            return false;
        });
    }
    {
        const QSignalBlocker b1(m_father), b2(m_surname), b3(m_useBirthday), b4(m_birthday);
        m_father->setText(m_list.father);
        m_surname->setText(m_list.surname);
        m_useBirthday->setChecked(m_list.birthday.isValid());
        m_birthday->setEnabled(m_list.birthday.isValid());
        if (m_list.birthday.isValid()) {
            m_birthday->setDate(m_list.birthday);
        }
    }
    refresh();
    resize(1240, 440);
}

void ShortlistWindow::setRelated(Related related)
{
    m_related = std::move(related);
    refresh();
}

bool ShortlistWindow::toggle(const QString &name, bool female)
{
    const bool now = !m_list.contains(name, female);
    if (now) {
        m_list.add({name, female});
    } else {
        m_list.remove(name, female);
    }
    refresh();
    save();
    return m_list.contains(name, female);
}

void ShortlistWindow::fieldsChanged()
{
    m_list.father = m_father->text().trimmed();
    m_list.surname = m_surname->text().trimmed();
    m_birthday->setEnabled(m_useBirthday->isChecked());
    m_list.birthday = m_useBirthday->isChecked() ? m_birthday->date() : QDate();
    refresh();
    save();
}

QString ShortlistWindow::nameDaysText(const ShortlistEntry &e) const
{
    if (m_list.birthday.isValid()) {
        // The first name day from the birthday on, counting the birthday as day 1.
        for (const DayMatch &m : nameDaysWithin(m_nameDays, m_list.birthday, e.female, 1, 366)) {
            if (m.nameDay.name == e.name) {
                return civilDateText(m.date) + QStringLiteral(", ") + dayNumberText(m.dayNumber);
            }
        }
        return m_nameDays.daysOf(e.name).isEmpty() ? QStringLiteral("нет в святцах") : QString();
    }
    QStringList days;
    const QList<DayOfYear> all = m_nameDays.newStyleDaysOf(e.name);
    for (const DayOfYear &d : all.mid(0, 3)) {
        days << dayOfYearText(d);
    }
    if (all.isEmpty()) {
        return QStringLiteral("нет в святцах");
    }
    return days.join(QStringLiteral(", ")) + (all.size() > 3 ? QStringLiteral(" …") : QString());
}

void ShortlistWindow::refresh()
{
    const int current = m_table->currentRow();
    m_table->setRowCount(int(m_list.entries.size()));
    const catalogue::Patronymics fromFather = catalogue::PatronymicsOf(m_list.father);
    for (int row = 0; row < m_list.entries.size(); ++row) {
        const ShortlistEntry &e = m_list.entries[row];
        const NameFacts facts = factsOf(e.name);
        const FullName full = composeFullName(e.name, m_list.father, m_list.surname, e.female);
        const QString cells[ColumnCount] = {
            e.name,
            e.female ? QStringLiteral("женское") : QStringLiteral("мужское"),
            facts.meaning,
            facts.number ? QStringLiteral("%1 (%2)").arg(facts.number).arg(facts.planet) : QStringLiteral("—"),
            nameDaysText(e),
            fromFather.isEmpty() ? QString() : catalogue::joinForms(e.female ? fromFather.daughter : fromFather.son),
            full.patronymic.isEmpty() && full.surname.isEmpty() ? QString() : full.text,
            m_related ? m_related(e.name, e.female).join(QStringLiteral(", ")) : QString(),
        };
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setToolTip(cells[c]);
            if (cells[c].isEmpty()) {
                item->setData(Qt::AccessibleTextRole, QStringLiteral("пусто")); // a reader says what the eye sees
            }
            m_table->setItem(row, c, item);
        }
    }
    if (m_table->rowCount()) {
        m_table->setCurrentCell(std::clamp(current, 0, m_table->rowCount() - 1), 0);
    }
    m_table->resizeRowsToContents();
    const int row = m_table->currentRow();
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_table->rowCount());
    m_remove->setEnabled(row >= 0);
    m_fullName->setEnabled(row >= 0);
}

void ShortlistWindow::save()
{
    if (m_settingsFile.isEmpty()) {
        return;
    }
    platform::Profile profile(m_settingsFile);
    if (profile.unreadable()) {
        return; // the main window decides at its close what becomes of a file it cannot read
    }
    m_list.write(profile);
    try {
        profile.save();
    } catch (const std::exception &) {
        // Said once: the list is saved at every change, and a folder that
        // cannot be written would otherwise answer every keystroke.
        if (!m_saveFailed) {
            m_saveFailed = true;
            throw;
        }
    }
}

QStringList ShortlistWindow::lines() const
{
    QStringList out{windowTitle()};
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList parts;
        for (int c = GenderColumn; c < ColumnCount; ++c) {
            const QString t = m_table->item(row, c)->text();
            if (!t.isEmpty()) {
                parts << (c == NumberColumn     ? QStringLiteral("число ") + t
                          : c == NameDaysColumn ? QStringLiteral("именины: ") + t
                          : c == RelatedColumn  ? QStringLiteral("связанные имена: ") + t
                                                : t);
            }
        }
        out << QStringLiteral("%1. %2 — %3")
                   .arg(row + 1)
                   .arg(m_table->item(row, NameColumn)->text(), parts.join(QStringLiteral("; ")));
    }
    return out;
}

void ShortlistWindow::moveRow(int row, int delta)
{
    if (m_list.move(row, row + delta)) {
        refresh();
        m_table->setCurrentCell(row + delta, 0);
        save();
    }
}

void ShortlistWindow::removeRow(int row)
{
    if (row >= 0 && row < m_list.entries.size()) {
        const ShortlistEntry e = m_list.entries[row];
        m_list.remove(e.name, e.female);
        refresh();
        save();
    }
}

void ShortlistWindow::openRow(int row)
{
    if (row >= 0 && row < m_list.entries.size() && m_select) {
        m_select(m_list.entries[row].name);
    }
}

void ShortlistWindow::openFullNameOf(int row)
{
    if (row >= 0 && row < m_list.entries.size() && m_openFullName) {
        const ShortlistEntry &e = m_list.entries[row];
        m_openFullName(e.name, e.female, m_list.father, m_list.surname);
    }
}

void ShortlistWindow::copy() const
{
    QApplication::clipboard()->setText(lines().join(u'\n'));
}

void ShortlistWindow::print()
{
    QPrinter printer;
    if (!platform::choosePrinter(this, printer)) {
        return;
    }
    try {
        shell::PrintLines(this, printer, lines());
    } catch (const shell::PrinterAccessError &) {
        platform::showMessage(this, QStringLiteral("Не удалось открыть принтер."), windowTitle(),
                              platform::MessageIcon::Error);
    }
}

void ShortlistWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_table->resizeRowsToContents(); // the columns have their widths only now
}

bool ShortlistWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isEnterPress(event)) {
            platform::guarded([this] { openRow(m_table->currentRow()); });
            return true;
        }
        if (key->modifiers() & Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            platform::guarded([this, key] { moveRow(m_table->currentRow(), key->key() == Qt::Key_Up ? -1 : 1); });
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            platform::guarded([this] { removeRow(m_table->currentRow()); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace explore
