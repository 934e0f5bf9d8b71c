// The search window over all name documents.
#include "explore/NameSearchWindow.h"
#include "app/Accessibility.h"
#include "explore/WindowPlacement.h"

#include "explore/ResultKeys.h"
#include "platform/Guard.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace vornel::explore {
namespace {

constexpr int kNameRole = Qt::UserRole;
// Rows show a heading line and two lines of the snippet.
constexpr int kRowLines = 3;

// Draws a result as rich text: the name in bold, gender, meaning, and the
// snippet with the matched words marked. Rows have one height, so only the
// rows in view are drawn and ask for their snippets.
class ResultDelegate : public QStyledItemDelegate {
public:
    using Html = std::function<QString(int row)>;
    ResultDelegate(Html html, QObject *parent) : QStyledItemDelegate(parent), m_html(std::move(html)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextDocument doc;
        doc.setDefaultFont(opt.font);
        doc.setDocumentMargin(3);
        doc.setHtml(m_html(index.row()));
        doc.setTextWidth(opt.rect.width());
        painter->save();
        painter->setClipRect(opt.rect);
        painter->translate(opt.rect.topLeft());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette = opt.palette;
        if (opt.state & QStyle::State_Selected) {
            ctx.palette.setColor(QPalette::Text, opt.palette.color(QPalette::HighlightedText));
        }
        doc.documentLayout()->draw(painter, ctx);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), kRowLines * option.fontMetrics.lineSpacing() + 8};
    }

private:
    Html m_html;
};

// A row is read as it is drawn, with its snippet, which is made on demand.
class ResultItem : public QListWidgetItem {
public:
    ResultItem(const QString &text, QListWidget *list, std::function<QString()> snippet)
        : QListWidgetItem(text, list), m_snippet(std::move(snippet))
    {
    }

    QVariant data(int role) const override
    {
        if (role != Qt::AccessibleTextRole) {
            return QListWidgetItem::data(role);
        }
        const QString snippet = QTextDocumentFragment::fromHtml(m_snippet()).toPlainText().simplified();
        return snippet.isEmpty() ? text() : text() + QStringLiteral(". ") + snippet;
    }

private:
    std::function<QString()> m_snippet;
};

QString headingHtml(const SearchHit &hit)
{
    return QStringLiteral("<b>") + hit.name.toHtmlEscaped() + QStringLiteral("</b> — ") +
           (hit.female ? QStringLiteral("женское") : QStringLiteral("мужское")) + QStringLiteral(", ") +
           hit.meaning.toHtmlEscaped();
}

QString plainText(const SearchHit &hit)
{
    return hit.name + QStringLiteral(" — ") + (hit.female ? QStringLiteral("женское") : QStringLiteral("мужское")) +
           QStringLiteral(", ") + hit.meaning;
}

// "1 имя", "3 имени", "5 имен".
QString namesCount(int n)
{
    const int last2 = n % 100;
    const int last = n % 10;
    if (last2 >= 11 && last2 <= 14) {
        return QString::number(n) + QStringLiteral(" имен");
    }
    if (last == 1) {
        return QString::number(n) + QStringLiteral(" имя");
    }
    if (last >= 2 && last <= 4) {
        return QString::number(n) + QStringLiteral(" имени");
    }
    return QString::number(n) + QStringLiteral(" имен");
}

} // namespace

NameSearchWindow::NameSearchWindow(const FullTextIndex &index, SelectName select, QWidget *parent)
    : QWidget(parent, Qt::Window), m_index(index), m_select(std::move(select))
{
    setObjectName(QStringLiteral("NameSearchWindow"));
    setWindowTitle(QStringLiteral("Поиск по всем именам"));
    setAccessibleName(windowTitle());
    closeOnEscape(this);

    m_query = new QLineEdit;
    m_query->setObjectName(QStringLiteral("Query"));
    m_query->setAccessibleName(QStringLiteral("Что искать"));
    m_query->setPlaceholderText(QStringLiteral("слова, форма имени или фраза в кавычках"));
    m_query->setClearButtonEnabled(true);

    m_gender = new QComboBox;
    m_gender->setObjectName(QStringLiteral("Gender"));
    m_gender->setAccessibleName(QStringLiteral("Пол"));
    m_gender->addItem(QStringLiteral("все имена"), int(GenderFilter::Any));
    m_gender->addItem(QStringLiteral("женские"), int(GenderFilter::Female));
    m_gender->addItem(QStringLiteral("мужские"), int(GenderFilter::Male));

    m_origin = new QComboBox;
    m_origin->setObjectName(QStringLiteral("Origin"));
    m_origin->setAccessibleName(QStringLiteral("Происхождение"));
    m_origin->addItem(QStringLiteral("любое"), QString());
    for (const QString &o : m_index.origins()) {
        m_origin->addItem(originTitle(o), o);
    }

    m_nameDays = new QCheckBox(QStringLiteral("Только &с именинами"));
    m_nameDays->setObjectName(QStringLiteral("OnlyNameDays"));
    m_nameDays->setAccessibleName(QStringLiteral("Только имена с именинами"));

    m_results = new QListWidget;
    m_results->setObjectName(QStringLiteral("Results"));
    m_results->setAccessibleName(QStringLiteral("Найденные имена"));
    m_results->setItemDelegate(new ResultDelegate([this](int row) { return rowHtml(row); }, m_results));
    m_results->setUniformItemSizes(true);
    m_results->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Summary"));
    accessibility::speakAs(m_summary, QStringLiteral("Итог поиска"), accessibility::Caption::WhenEmpty);

    auto *form = new QFormLayout;
    auto *queryLabel = new QLabel(QStringLiteral("&Искать:"));
    queryLabel->setBuddy(m_query);
    form->addRow(queryLabel, m_query);
    auto *filters = new QHBoxLayout;
    auto *genderLabel = new QLabel(QStringLiteral("&Пол:"));
    genderLabel->setBuddy(m_gender);
    auto *originLabel = new QLabel(QStringLiteral("П&роисхождение:"));
    originLabel->setBuddy(m_origin);
    filters->addWidget(genderLabel);
    filters->addWidget(m_gender);
    filters->addSpacing(12);
    filters->addWidget(originLabel);
    filters->addWidget(m_origin);
    filters->addSpacing(12);
    filters->addWidget(m_nameDays);
    filters->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(filters);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_summary);

    m_query->installEventFilter(this);
    m_results->installEventFilter(this);
    auto search = [this] { platform::guarded([this] { runSearch(); }); };
    connect(m_query, &QLineEdit::textChanged, this, search);
    connect(m_gender, &QComboBox::currentIndexChanged, this, search);
    connect(m_origin, &QComboBox::currentIndexChanged, this, search);
    connect(m_nameDays, &QCheckBox::toggled, this, search);
    connect(m_results, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { platform::guarded([this, item] { choose(item); }); });

    runSearch();
    resize(640, 520);
}

QStringList NameSearchWindow::resultNames() const
{
    QStringList names;
    for (int i = 0; i < m_results->count(); ++i) {
        names << m_results->item(i)->data(kNameRole).toString();
    }
    return names;
}

void NameSearchWindow::runSearch()
{
    SearchRequest request;
    request.text = m_query->text();
    request.gender = GenderFilter(m_gender->currentData().toInt());
    request.origin = m_origin->currentData().toString();
    request.onlyWithNameDays = m_nameDays->isChecked();
    m_found = m_index.search(request);
    const QList<SearchHit> &hits = m_found.hits;
    m_results->clear();
    for (int row = 0; row < hits.size(); ++row) {
        const SearchHit &hit = hits[row];
        auto *item = new ResultItem(plainText(hit), m_results,
                                    [this, row] { return row < m_found.hits.size() ? m_found.snippet(row) : QString(); });
        item->setData(kNameRole, hit.name);
    }
    if (!hits.isEmpty()) {
        m_results->setCurrentRow(0);
    }
    const bool nothingAsked = request.text.trimmed().isEmpty() && request.gender == GenderFilter::Any &&
                              request.origin.isEmpty() && !request.onlyWithNameDays;
    m_summary->setText(nothingAsked ? QStringLiteral("Введите слово, форму имени или фразу в кавычках.")
                       : hits.isEmpty() ? QStringLiteral("Ничего не найдено.")
                                        : QStringLiteral("Найдено: %1. Enter или двойной щелчок открывает имя в "
                                                         "списке.")
                                              .arg(namesCount(int(hits.size()))));
}

QString NameSearchWindow::rowHtml(int row) const
{
    if (row < 0 || row >= m_found.hits.size()) {
        return {};
    }
    QString html = headingHtml(m_found.hits[row]);
    const QString snippet = m_found.snippet(row);
    if (!snippet.isEmpty()) {
        html += QStringLiteral("<br><small>") + snippet + QStringLiteral("</small>");
    }
    return html;
}

void NameSearchWindow::choose(QListWidgetItem *item)
{
    if (item && m_select) {
        m_select(item->data(kNameRole).toString());
    }
}

bool NameSearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnterPress(event) && (watched == m_query || watched == m_results)) {
        platform::guarded([this] { choose(m_results->currentItem()); });
        return true;
    }
    if (watched == m_query && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_results->count()) {
        m_results->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vornel::explore
