// The search window over all name documents.
#include "explore/NameSearchWindow.h"

#include "app/Accessibility.h"
#include "explore/ResultKeys.h"
#include "explore/WindowPlacement.h"
#include "platform/Cp1251.h"
#include "platform/Guard.h"
#include "platform/Profile.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace explore {
namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kMostHistory = 10;
const QByteArray kSection = QByteArrayLiteral("NameSearch");

// Draws a result as rich text: the name in bold, gender, meaning, the
// snippet with the matched words marked, and the related names as links.
// Each row takes the height its text needs at the list's width.
class ResultDelegate : public QStyledItemDelegate {
public:
    using Html = std::function<QString(int row)>;
    using Link = std::function<void(const QString &name)>;
    ResultDelegate(Html html, Link link, QObject *parent)
        : QStyledItemDelegate(parent), m_html(std::move(html)), m_link(std::move(link))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextDocument doc;
        layOut(doc, opt, index.row(), opt.rect.width());
        painter->save();
        painter->setClipRect(opt.rect);
        painter->translate(opt.rect.topLeft());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette = opt.palette;
        if (opt.state & QStyle::State_Selected) {
            ctx.palette.setColor(QPalette::Text, opt.palette.color(QPalette::HighlightedText));
            ctx.palette.setColor(QPalette::Link, opt.palette.color(QPalette::HighlightedText));
        }
        doc.documentLayout()->draw(painter, ctx);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QTextDocument doc;
        const int width = rowWidth(option);
        layOut(doc, option, index.row(), width);
        return {width, int(std::ceil(doc.size().height()))};
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_link) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            QTextDocument doc;
            layOut(doc, option, index.row(), option.rect.width());
            const QString anchor = doc.documentLayout()->anchorAt(mouse->position() - QPointF(option.rect.topLeft()));
            if (!anchor.isEmpty()) {
                m_link(QUrl::fromPercentEncoding(anchor.toUtf8()));
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    void layOut(QTextDocument &doc, const QStyleOptionViewItem &option, int row, int width) const
    {
        doc.setDefaultFont(option.font);
        doc.setDocumentMargin(3);
        doc.setHtml(m_html(row));
        doc.setTextWidth(width);
    }

    static int rowWidth(const QStyleOptionViewItem &option)
    {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget)) {
            return view->viewport()->width();
        }
        return option.rect.width();
    }

    Html m_html;
    Link m_link;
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

QString genderWord(const SearchHit &hit)
{
    return hit.female ? QStringLiteral("женское") : QStringLiteral("мужское");
}

QString headingHtml(const SearchHit &hit)
{
    QString html = QStringLiteral("<b>") + hit.name.toHtmlEscaped() + QStringLiteral("</b> — ") + genderWord(hit);
    if (!hit.meaning.isEmpty()) {
        html += QStringLiteral(", ") + hit.meaning.toHtmlEscaped();
    }
    return html;
}

QString plainText(const SearchHit &hit)
{
    QString text = hit.name + QStringLiteral(" — ") + genderWord(hit);
    if (!hit.meaning.isEmpty()) {
        text += QStringLiteral(", ") + hit.meaning;
    }
    return text;
}

// "1 имя", "3 имени", "5 имён".
QString namesCount(int n)
{
    const int last2 = n % 100;
    const int last = n % 10;
    if (last2 >= 11 && last2 <= 14) {
        return QString::number(n) + QStringLiteral(" имён");
    }
    if (last == 1) {
        return QString::number(n) + QStringLiteral(" имя");
    }
    if (last >= 2 && last <= 4) {
        return QString::number(n) + QStringLiteral(" имени");
    }
    return QString::number(n) + QStringLiteral(" имён");
}

} // namespace

NameSearchWindow::NameSearchWindow(const FullTextIndex &index, SelectName select, QWidget *parent, ShowMatch show,
                                   QString settingsFile)
    : QWidget(parent, Qt::Window), m_index(index), m_select(std::move(select)), m_show(std::move(show)),
      m_settingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("NameSearchWindow"));
    setWindowTitle(QStringLiteral("Поиск по всем именам"));
    setAccessibleName(windowTitle());
    closeOnEscape(this);

    m_history = new QComboBox;
    m_history->setObjectName(QStringLiteral("QueryHistory"));
    m_history->setAccessibleName(QStringLiteral("Что искать и недавние запросы"));
    m_history->setEditable(true);
    m_history->setInsertPolicy(QComboBox::NoInsert);
    m_history->setCompleter(nullptr); // typing must not be finished by an old query
    m_history->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_query = m_history->lineEdit();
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
    m_results->setItemDelegate(new ResultDelegate(
        [this](int row) { return rowHtml(row); },
        [this](const QString &name) { platform::guarded([this, &name] { openRelated(name); }); }, m_results));
    m_results->setUniformItemSizes(false);
    m_results->setWordWrap(true);
    m_results->setResizeMode(QListView::Adjust);
    m_results->setLayoutMode(QListView::Batched);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_results->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_results, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QListWidgetItem *item = m_results->itemAt(pos);
        if (!item || !m_rowCommand) {
            return;
        }
        QMenu menu(this);
        const QString name = item->data(kNameRole).toString();
        menu.addAction(QStringLiteral("&Открыть в списке имён"), this, [this, item] { choose(item); });
        menu.addAction(m_rowCaption, this, [this, name] { platform::guarded([this, &name] { m_rowCommand(name); }); });
        menu.exec(m_results->viewport()->mapToGlobal(pos));
    });

    m_correction = new QLabel;
    m_correction->setObjectName(QStringLiteral("Correction"));
    m_correction->setAccessibleName(QStringLiteral("Исправленный запрос"));
    m_correction->setTextFormat(Qt::RichText);
    m_correction->setVisible(false);
    connect(m_correction, &QLabel::linkActivated, this,
            [this](const QString &link) { m_query->setText(QUrl::fromPercentEncoding(link.toUtf8())); });

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Summary"));
    app::accessibility::speakAs(m_summary, QStringLiteral("Итог поиска"), app::accessibility::Caption::WhenEmpty);

    auto *form = new QFormLayout;
    auto *queryLabel = new QLabel(QStringLiteral("&Искать:"));
    queryLabel->setBuddy(m_history);
    form->addRow(queryLabel, m_history);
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
    layout->addWidget(m_correction);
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
    readSettings();
    resize(640, 520);
}

NameSearchWindow::~NameSearchWindow()
{
    writeSettings();
}

void NameSearchWindow::hideEvent(QHideEvent *event)
{
    remember();
    writeSettings();
    QWidget::hideEvent(event);
}

QStringList NameSearchWindow::history() const
{
    QStringList out;
    for (int i = 0; i < m_history->count(); ++i) {
        out << m_history->itemText(i);
    }
    return out;
}

// The query goes to the top of the history once it has been used.
void NameSearchWindow::remember()
{
    const QString text = m_query->text().trimmed();
    if (text.isEmpty()) {
        return;
    }
    QStringList items = history();
    items.removeAll(text);
    items.prepend(text);
    items = items.mid(0, kMostHistory);
    const QString typed = m_query->text();
    const QSignalBlocker block(m_history);
    const QSignalBlocker blockField(m_query); // the results stay as they are
    m_history->clear();
    m_history->addItems(items);
    m_history->setCurrentIndex(-1);
    m_query->setText(typed);
}

void NameSearchWindow::readSettings()
{
    if (m_settingsFile.isEmpty()) {
        return;
    }
    const platform::Profile profile(m_settingsFile);
    QStringList items;
    for (int i = 1; i <= kMostHistory; ++i) {
        const QString item =
            platform::cp1251::decode(
                profile.readText(kSection, QByteArray(QByteArray("History") + QByteArray::number(i)), {}))
                .trimmed();
        if (!item.isEmpty() && !items.contains(item)) {
            items << item;
        }
    }
    {
        const QSignalBlocker block(m_history);
        const QSignalBlocker blockField(m_query);
        m_history->addItems(items);
        m_history->setCurrentIndex(-1);
        m_query->clear();
    }
    // A stored text the field would not take (too long, a line end) is left out.
    QString query = platform::cp1251::decode(profile.readText(kSection, "Query", {}));
    query.remove(u'\r');
    query.remove(u'\n');
    m_query->setText(query.left(200));
}

void NameSearchWindow::writeSettings() const
{
    if (m_settingsFile.isEmpty()) {
        return;
    }
    try {
        platform::Profile profile(m_settingsFile);
        if (profile.unreadable()) {
            return; // the main window decides what becomes of a file it cannot read
        }
        profile.writeText(kSection, "Query", platform::cp1251::encodeLossy(m_query->text()));
        const QStringList items = history();
        for (int i = 1; i <= kMostHistory; ++i) {
            profile.writeText(kSection, QByteArray(QByteArray("History") + QByteArray::number(i)),
                              platform::cp1251::encodeLossy(items.value(i - 1)));
        }
        profile.save();
    } catch (...) {
        // The history is a convenience: a folder that cannot be written loses it.
    }
}

void NameSearchWindow::setRowCommand(const QString &caption, SelectName command)
{
    m_rowCaption = caption;
    m_rowCommand = std::move(command);
}

void NameSearchWindow::openRelated(const QString &name)
{
    if (m_select) {
        m_select(name);
    }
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
        auto *item = new ResultItem(plainText(hit), m_results, [this, row] {
            return row < m_found.hits.size() ? m_found.snippet(row) : QString();
        });
        item->setData(kNameRole, hit.name);
    }
    if (!hits.isEmpty()) {
        m_results->setCurrentRow(0);
    }
    m_correction->setVisible(!m_found.correction.isEmpty());
    m_correction->setText(m_found.correction.isEmpty()
                              ? QString()
                              : QStringLiteral("Возможно, вы имели в виду: <a href=\"%1\">%2</a>")
                                    .arg(QString::fromUtf8(QUrl::toPercentEncoding(m_found.correction)),
                                         m_found.correction.toHtmlEscaped()));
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
    const SearchHit &hit = m_found.hits[row];
    QString html = headingHtml(hit);
    const QString snippet = m_found.snippet(row);
    if (!snippet.isEmpty()) {
        html += QStringLiteral("<br><small>") + snippet + QStringLiteral("</small>");
    }
    if (!hit.related.isEmpty()) {
        QStringList links;
        for (const QString &name : hit.related) {
            links << QStringLiteral("<a href=\"%1\">%2</a>")
                         .arg(QString::fromUtf8(QUrl::toPercentEncoding(name)), name.toHtmlEscaped());
        }
        html += QStringLiteral("<br><small>Связанные имена: ") + links.join(QStringLiteral(", ")) +
                QStringLiteral("</small>");
    }
    return html;
}

void NameSearchWindow::choose(QListWidgetItem *item)
{
    if (!item) {
        return;
    }
    const QString name = item->data(kNameRole).toString();
    remember();
    if (m_show) {
        m_show(name, m_found.correction.isEmpty() ? m_query->text() : m_found.correction);
    } else if (m_select) {
        m_select(name);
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

} // namespace explore
