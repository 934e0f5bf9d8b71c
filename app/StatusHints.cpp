// The hint panel: pointer moves over the main window's controls show what
// they do in panel 2 of the status bar.
#include "app/CatalogueView.h"
#include "app/HintPanel.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <functional>
#include <map>

void HintPanel::show(const QString &text)
{
    if (m_enabled && m_panel) {
        m_panel->setText(text);
    }
}

void HintPanel::clear()
{
    if (m_panel) {
        m_panel->clear();
    }
}

QString HintPanel::text() const
{
    return m_panel ? m_panel->text() : QString();
}

namespace {

class HintFilter : public QObject {
public:
    using Text = std::function<QString()>;

    HintFilter(TForm1 *form) : QObject(form), m_form(form) {}

    void add(QWidget *w, Text text)
    {
        if (!w) {
            return;
        }
        w->setMouseTracking(true);
        w->installEventFilter(this);
        m_hints[w] = std::move(text);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            auto *w = static_cast<QWidget *>(watched);
            auto it = m_hints.find(w);
            if (it != m_hints.end() && !overHintedChild(w, static_cast<QMouseEvent *>(event)) && it->second) {
                m_form->hints().show(it->second());
            }
        }
        return false;
    }

private:
    // A move a child did not take travels on to its parent: the child has
    // answered it already.
    bool overHintedChild(QWidget *w, const QMouseEvent *event) const
    {
        for (QWidget *c = w->childAt(event->position().toPoint()); c && c != w; c = c->parentWidget()) {
            if (m_hints.count(c)) {
                return true;
            }
        }
        return false;
    }

    TForm1 *m_form;
    std::map<QWidget *, Text> m_hints;
};

HintFilter::Text fixed(const QString &text)
{
    return [text] { return text; };
}

} // namespace

void TForm1::installStatusHints()
{
    auto *hints = new HintFilter(this);
    auto button = [this](QToolBar *bar, QAction *a) { return bar->widgetForAction(a); };
    hints->add(button(ToolBar1, ToolButton1), fixed(QStringLiteral("Назад по списку")));
    hints->add(button(ToolBar1, ToolButton2), fixed(QStringLiteral("Далее по списку")));
    hints->add(button(ToolBar1, ToolButton4), fixed(QStringLiteral("В начало раздела (Ctrl+H)")));
    hints->add(button(ToolBar1, ToolButton6), fixed(QStringLiteral("Скопировать текст (Ctrl+C)")));
    hints->add(button(ToolBar1, ToolButton14), fixed(QStringLiteral("Выделить весь текст (Ctrl+A)")));
    hints->add(button(ToolBar1, ToolButton19), fixed(QStringLiteral("Распечатать текст (Ctrl+P)")));
    hints->add(button(ToolBar1, ToolButton18), [this] {
        return N6->isChecked() ? QStringLiteral("Скрыть список имен (Ctrl+D)")
                               : QStringLiteral("Показать список имен (Ctrl+D)");
    });
    hints->add(button(ToolBar1, ToolButton7), fixed(QStringLiteral("Поиск имени в базе (Ctrl+F)")));
    hints->add(button(ToolBar1, ToolButton15), fixed(QStringLiteral("Настройки программы (Ctrl+O)")));
    hints->add(button(ToolBar1, ToolButton23), fixed(QStringLiteral("Постетить домашнюю страницу")));
    hints->add(button(ToolBar1, ToolButton11), fixed(QStringLiteral("Прочитать справку программы (F1)")));
    hints->add(button(ToolBar1, ToolButton9), fixed(QStringLiteral("Выход из программы (Ctrl+Q)")));
    hints->add(ToolBar1, fixed({}));
    hints->add(ToolBar2, fixed({}));
    hints->add(Button1, [this] {
        if (RadioButton2->isChecked() && !RadioButton1->isChecked()) {
            Button1->setToolTip(QStringLiteral("Поиск слова"));
            return QStringLiteral("Начать поиск слова по документу!");
        }
        if (RadioButton1->isChecked()) {
            Button1->setToolTip(QStringLiteral("Поиск имени"));
            return QStringLiteral("Начать поиск имени в списке!");
        }
        return m_hints.text();
    });
    // The search field and the bar's picture leave the panel as it is.
    hints->add(Edit1, nullptr);
    hints->add(Image1, nullptr);
    hints->add(RadioButton1, fixed(QStringLiteral("Выбрать поиск имени в списке")));
    hints->add(RadioButton2, fixed(QStringLiteral("Выбрать поиск слова по документу")));
    hints->add(TreeView1->viewport(), fixed(QStringLiteral("Выбор имени из списка")));
    hints->add(RichEdit1->viewport(), fixed({}));
    hints->add(StatusBar1, fixed({}));
    // The panels and the size grip lie on the bar; a move over them is one over the bar.
    for (QWidget *part : StatusBar1->findChildren<QWidget *>()) {
        hints->add(part, fixed({}));
    }
    hints->add(button(ToolBar3, ToolButton10), fixed(QStringLiteral("Нажмите для получения информации")));
    hints->add(button(ToolBar3, ToolButton21), fixed(QStringLiteral("Узнайте число выбранного имени!")));
    hints->add(button(ToolBar3, ToolButton24), fixed(QStringLiteral("Узнать число дня рождения")));
    hints->add(button(ToolBar3, ToolButton27), fixed(QStringLiteral("Подробный анализ по каждой букве")));
}
