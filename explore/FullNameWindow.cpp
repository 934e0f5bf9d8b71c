// The window "Полное имя".
#include "explore/FullNameWindow.h"

#include "app/Accessibility.h"
#include "catalogue/Catalogue.h"
#include "explore/FullName.h"
#include "explore/WindowPlacement.h"
#include "platform/Cp1251.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace explore {

FullNameWindow::FullNameWindow(const catalogue::Catalogue &catalogue, QWidget *parent)
    : QWidget(parent, Qt::Window), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("FullNameWindow"));
    setWindowTitle(QStringLiteral("Полное имя"));
    setAccessibleName(windowTitle());
    closeOnEscape(this);

    auto field = [](const char *name, const QString &accessible, const QString &placeholder) {
        auto *f = new QLineEdit;
        f->setObjectName(QString::fromLatin1(name));
        f->setAccessibleName(accessible);
        f->setPlaceholderText(placeholder);
        f->setMaxLength(40);
        return f;
    };
    m_first = field("First", QStringLiteral("Имя"), QStringLiteral("Анна"));
    m_middle = field("Middle", QStringLiteral("Отчество или имя отца"), QStringLiteral("Ильинична или Илья"));
    m_surname = field("Surname", QStringLiteral("Фамилия"), QStringLiteral("Петрова или Петров"));
    m_gender = new QComboBox;
    m_gender->setObjectName(QStringLiteral("Gender"));
    m_gender->setAccessibleName(QStringLiteral("Пол"));
    m_gender->addItem(QStringLiteral("девочка"), true);
    m_gender->addItem(QStringLiteral("мальчик"), false);

    auto output = [](const char *name, const QString &accessible) {
        auto *l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        app::accessibility::speakAs(l, accessible); // read with its text
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        l->setFocusPolicy(Qt::StrongFocus);
        return l;
    };
    m_full = output("FullName", QStringLiteral("Полное имя"));
    QFont big = m_full->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_full->setFont(big);
    m_initials = output("Initials", QStringLiteral("Инициалы"));
    m_number = output("Number", QStringLiteral("Число полного имени"));

    auto *form = new QFormLayout;
    auto row = [form](const QString &caption, QWidget *w) {
        auto *label = new QLabel(caption);
        label->setBuddy(w);
        form->addRow(label, w);
    };
    row(QStringLiteral("&Имя:"), m_first);
    row(QStringLiteral("&Пол:"), m_gender);
    row(QStringLiteral("&Отчество или имя отца:"), m_middle);
    row(QStringLiteral("&Фамилия:"), m_surname);
    row(QStringLiteral("Полное имя:"), m_full);
    row(QStringLiteral("Инициалы:"), m_initials);
    row(QStringLiteral("Число и планета:"), m_number);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    auto changed = [this] { platform::guarded([this] { update(); }); };
    connect(m_first, &QLineEdit::textChanged, this, [this] { platform::guarded([this] { firstChanged(); }); });
    connect(m_middle, &QLineEdit::textChanged, this, changed);
    connect(m_surname, &QLineEdit::textChanged, this, changed);
    connect(m_gender, &QComboBox::currentIndexChanged, this, changed);
    update();
    resize(520, sizeHint().height());
}

void FullNameWindow::setParts(const QString &name, bool female, const QString &patronymicOrFather,
                              const QString &surname)
{
    m_first->setText(name);
    m_gender->setCurrentIndex(female ? 0 : 1);
    m_middle->setText(patronymicOrFather);
    m_surname->setText(surname);
    update();
}

// A first name of one gender in the catalogue sets the gender.
void FullNameWindow::firstChanged()
{
    const catalogue::CatalogueNode *node =
        m_catalogue.FindNodeByText(platform::cp1251::encodeLossy(m_first->text().trimmed()));
    if (node && node->level() == 2) {
        const bool female = node->parent()->parent() == m_catalogue.roots().front();
        bool inBoth = false;
        for (const catalogue::CatalogueNode *n = m_catalogue.NextNode(node); n; n = m_catalogue.NextNode(n)) {
            inBoth = inBoth || (n->level() == 2 && n->text() == node->text());
        }
        if (!inBoth) {
            m_gender->setCurrentIndex(female ? 0 : 1);
        }
    }
    update();
}

void FullNameWindow::update()
{
    const FullName f =
        composeFullName(m_first->text(), m_middle->text(), m_surname->text(), m_gender->currentData().toBool());
    m_full->setText(f.text);
    m_initials->setText(f.initials);
    m_number->setText(f.number ? QStringLiteral("%1 (%2)").arg(f.number).arg(f.planet) : QString());
}

} // namespace explore
