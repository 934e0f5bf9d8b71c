// The help viewer window.
#include "shell/HelpViewer.h"

#include "app/Accessibility.h"
#include "platform/Cp1251.h"
#include "platform/Guard.h"
#include "shell/ChmFile.h"
#include "shell/Sitemap.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

const QString Scheme = QStringLiteral("chm");
constexpr int LocalRole = Qt::UserRole;

// Help pages declare their code page; without a declaration they are Windows-1251.
QString decodePage(const QByteArray &bytes)
{
    static const QRegularExpression charset(QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9_-]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charset.match(QString::fromLatin1(bytes.left(1024)));
    if (m.hasMatch() && m.captured(1).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0) {
        return QString::fromUtf8(bytes);
    }
    return platform::cp1251::decode(bytes);
}

QString withoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).toString();
}

} // namespace

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // Links are followed here, so that nothing outside the help file is opened.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &link) { platform::guarded([&] { follow(link); }); });
}

void HelpBrowser::setHelpFile(std::shared_ptr<const ChmFile> file)
{
    m_file = std::move(file);
}

QUrl HelpBrowser::topicUrl(const QString &topic)
{
    QUrl url;
    url.setScheme(Scheme);
    QString local = topic;
    const qsizetype hash = local.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        url.setFragment(local.mid(hash + 1));
        local.truncate(hash);
    }
    url.setPath(ChmFile::normalizedPath(local));
    return url;
}

void HelpBrowser::follow(const QUrl &link)
{
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == Scheme) {
        setSource(url);
    }
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != Scheme || !m_file) {
        return {};
    }
    const std::optional<QByteArray> data = m_file->read(url.path());
    if (!data) {
        return {};
    }
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
        return decodePage(*data);
    }
    return *data;
}

HelpViewer::HelpViewer(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Справка"));
    resize(860, 600);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Текст справки"));
    app::accessibility::decoration(m_browser->viewport()); // the text's own interface reads it

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setAccessibleName(QStringLiteral("Содержание"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        platform::guarded([&] { openLocal(item->data(0, LocalRole).toString()); });
    });
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        platform::guarded([&] { openLocal(item->data(0, LocalRole).toString()); });
    });

    auto *indexPage = new QWidget(this);
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    m_indexFilter = new QLineEdit(indexPage);
    m_indexFilter->setPlaceholderText(QStringLiteral("Введите слово"));
    m_indexFilter->setClearButtonEnabled(true);
    m_index = new QListWidget(indexPage);
    m_index->setObjectName(QStringLiteral("HelpIndex"));
    m_index->setAccessibleName(QStringLiteral("Указатель"));
    m_indexFilter->setAccessibleName(QStringLiteral("Слово для указателя"));
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    connect(m_indexFilter, &QLineEdit::textChanged, this,
            [this](const QString &text) { platform::guarded([&] { filterIndex(text); }); });
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this] {
        platform::guarded([&] {
            for (int i = 0; i < m_index->count(); ++i) {
                if (!m_index->item(i)->isHidden()) {
                    openLocal(m_index->item(i)->data(LocalRole).toString());
                    return;
                }
            }
        });
    });
    connect(m_index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { platform::guarded([&] { openLocal(item->data(LocalRole).toString()); }); });
    connect(m_index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { platform::guarded([&] { openLocal(item->data(LocalRole).toString()); }); });

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_contents, QStringLiteral("Содержание"));
    m_tabs->addTab(indexPage, QStringLiteral("Указатель"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    setCentralWidget(splitter);

    auto *toolBar = addToolBar(QStringLiteral("Справка"));
    toolBar->setObjectName(QStringLiteral("HelpToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Назад"));
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    connect(m_back, &QAction::triggered, this, [this] { platform::guarded([&] { m_browser->backward(); }); });
    m_forward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Вперед"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    connect(m_forward, &QAction::triggered, this, [this] { platform::guarded([&] { m_browser->forward(); }); });
    m_home = toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Содержание"));
    connect(m_home, &QAction::triggered, this, [this] { platform::guarded([&] { openLocal(QString()); }); });

    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl &url) { platform::guarded([&] { topicChanged(url); }); });
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::showTopic(std::shared_ptr<const ChmFile> file, const QString &topic)
{
    m_file = std::move(file);
    m_browser->setHelpFile(m_file);
    fillContents();
    fillIndex();
    const QUrl url = HelpBrowser::topicUrl(topic.isEmpty() ? m_file->defaultTopic() : topic);
    const bool samePage = withoutFragment(url) == withoutFragment(m_browser->source());
    m_browser->setSource(url);
    if (samePage) {
        // The file may have changed since the page was read.
        m_browser->reload();
    }
    topicChanged(m_browser->source());
}

void HelpViewer::openLocal(const QString &local)
{
    if (!m_file) {
        return;
    }
    const QString topic = local.isEmpty() ? m_file->defaultTopic() : local;
    if (!topic.isEmpty()) {
        m_browser->setSource(HelpBrowser::topicUrl(topic));
    }
}

void HelpViewer::fillContents()
{
    m_contents->clear();
    const std::optional<QByteArray> data =
        m_file->contentsFile().isEmpty() ? std::nullopt : m_file->read(m_file->contentsFile());
    if (!data) {
        return;
    }
    std::function<void(QTreeWidgetItem *, const QList<SitemapEntry> &)> add = [&](QTreeWidgetItem *parent,
                                                                                  const QList<SitemapEntry> &entries) {
        for (const SitemapEntry &e : entries) {
            auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
            item->setText(0, e.name);
            item->setData(0, LocalRole, e.local);
            add(item, e.children);
        }
    };
    add(nullptr, parseSitemap(decodePage(*data)));
    m_contents->expandAll();
}

void HelpViewer::fillIndex()
{
    m_index->clear();
    const std::optional<QByteArray> data =
        m_file->indexFile().isEmpty() ? std::nullopt : m_file->read(m_file->indexFile());
    if (!data) {
        return;
    }
    std::function<void(const QList<SitemapEntry> &, int)> add = [&](const QList<SitemapEntry> &entries, int depth) {
        for (const SitemapEntry &e : entries) {
            auto *item = new QListWidgetItem(QString(depth * 4, QLatin1Char(' ')) + e.name, m_index);
            item->setData(LocalRole, e.local);
            add(e.children, depth + 1);
        }
    };
    add(parseSitemap(decodePage(*data)), 0);
    filterIndex(m_indexFilter->text());
}

void HelpViewer::filterIndex(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem *item = m_index->item(i);
        item->setHidden(!wanted.isEmpty() && !item->text().trimmed().startsWith(wanted, Qt::CaseInsensitive));
    }
}

void HelpViewer::topicChanged(const QUrl &current)
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(
        title.isEmpty() ? (m_file && !m_file->title().isEmpty() ? m_file->title() : QStringLiteral("Справка")) : title);
    // Keep the contents on the page shown, without following the click again.
    QTreeWidgetItem *best = nullptr;
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QUrl url = HelpBrowser::topicUrl((*it)->data(0, LocalRole).toString());
        if (url == current) {
            best = *it;
            break;
        }
        if (!best && withoutFragment(url) == withoutFragment(current)) {
            best = *it;
        }
    }
    const QSignalBlocker blocker(m_contents);
    m_contents->setCurrentItem(best);
}

} // namespace shell
