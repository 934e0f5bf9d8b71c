// The help viewer window.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <memory>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

namespace shell {

class ChmFile;

// Shows the pages of a help file; links, pictures and style sheets are read
// from the same file, never from outside it.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);
    void setHelpFile(std::shared_ptr<const ChmFile> file);
    QVariant loadResource(int type, const QUrl &name) override;

    // The address of a topic of the help file: "chm:/digit.htm#table".
    static QUrl topicUrl(const QString &topic);

private:
    void follow(const QUrl &link);
    std::shared_ptr<const ChmFile> m_file;
};

// The help window: contents and index on the left, the topic on the right,
// back and forward. One window serves every help call of the program.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);
    ~HelpViewer() override;

    // Shows topic ("digit.htm", "article.htm#calendar"; empty for the file's
    // default topic) of an open help file. The caller has made sure both exist.
    void showTopic(std::shared_ptr<const ChmFile> file, const QString &topic);

    HelpBrowser *browser() const { return m_browser; }
    QTreeWidget *contents() const { return m_contents; }
    QListWidget *index() const { return m_index; }

private:
    void fillContents();
    void fillIndex();
    void filterIndex(const QString &text);
    void openLocal(const QString &local);
    void topicChanged(const QUrl &current);

    std::shared_ptr<const ChmFile> m_file;
    HelpBrowser *m_browser = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTreeWidget *m_contents = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    QListWidget *m_index = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_home = nullptr;
};

} // namespace shell
