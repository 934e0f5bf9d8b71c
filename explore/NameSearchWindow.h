// The window "Поиск по всем именам": search as you type in every document,
// with filters by gender, origin and name days.
#pragma once

#include "explore/FullTextIndex.h"
#include "explore/NameDayCalendar.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace explore {

// Opens a chosen name in the main window with the first match of the query
// selected in its text.
using ShowMatch = std::function<void(const QString &name, const QString &query)>;

class NameSearchWindow : public QWidget {
    Q_OBJECT

public:
    // settingsFile: vornel.ini, where the query and its history are kept in a
    // section of their own; empty keeps nothing.
    NameSearchWindow(const FullTextIndex &index, SelectName select, QWidget *parent = nullptr, ShowMatch show = {},
                     QString settingsFile = {});
    ~NameSearchWindow() override;

    QLineEdit *queryField() const { return m_query; }
    // The editable drop-down the field belongs to: the recent queries.
    QComboBox *historyBox() const { return m_history; }
    QStringList history() const;
    // The line above the list when the typed query found nothing.
    QLabel *correctionLabel() const { return m_correction; }
    // Extra commands of a result row's pop-up menu, such as the shortlist's.
    void setRowCommand(const QString &caption, SelectName command);
    // Opens a related name (the link of a result row) as a chosen name.
    void openRelated(const QString &name);
    QComboBox *genderBox() const { return m_gender; }
    QListWidget *results() const { return m_results; }
    QLabel *summary() const { return m_summary; }
    // Names of the shown results, best first.
    QStringList resultNames() const;
    // What a result row shows: heading and snippet, as HTML.
    QString rowHtml(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void runSearch();
    void choose(QListWidgetItem *item);
    void remember();
    void readSettings();
    void writeSettings() const;

    const FullTextIndex &m_index;
    SelectName m_select;
    ShowMatch m_show;
    QString m_settingsFile;
    SearchResults m_found;
    QString m_rowCaption;
    SelectName m_rowCommand;
    QComboBox *m_history = nullptr;
    QLabel *m_correction = nullptr;
    QLineEdit *m_query = nullptr;
    QComboBox *m_gender = nullptr;
    QComboBox *m_origin = nullptr;
    QCheckBox *m_nameDays = nullptr;
    QListWidget *m_results = nullptr;
    QLabel *m_summary = nullptr;
};

} // namespace explore
