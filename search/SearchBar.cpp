// The main window's search bar.
#include "search/SearchBar.h"

#include "app/Accessibility.h"
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/Command.h"
#include "app/Pictures.h"
#include "app/Selection.h"
#include "platform/Cp1251.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "search/SearchRules.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <utility>

using catalogue::CatalogueNode;

namespace {

const QColor kMoneyGreen(192, 220, 192);
// Linux has no caption colours; this is the classic scheme's inactive caption text.
const QColor kInactiveCaptionText(212, 208, 200);
const QColor kRed(255, 0, 0);

const QString kCarefulCaption = QStringLiteral("Будьте внимательны");
const QString kFinishedCaption = QStringLiteral("Поиск завершен");

void setFieldColor(QLineEdit *field, const QColor &color)
{
    QPalette p = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, color);
    }
    field->setPalette(p);
}

// Empties the field for good: a refused text must not come back with Undo.
void clearField(QLineEdit *field)
{
    field->setText(QString()); // unlike clear(), drops the undo history
}

// Clicks into the field, and the menu shortcuts that must win over the field's own keys.
class SearchFieldFilter : public QObject {
public:
    SearchFieldFilter(search::SearchBar *bar, QAction *copy, QAction *selectAll, QLineEdit *field)
        : QObject(field), m_bar(bar), m_copy(copy), m_selectAll(selectAll), m_field(field)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Copy and select-all act on the text view, as the main menu says.
            auto *key = static_cast<QKeyEvent *>(event);
            const QKeySequence pressed(key->keyCombination());
            if (pressed == m_copy->shortcut() || pressed == m_selectAll->shortcut()) {
                event->ignore();
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The second press of a double-click: its release is no click of its own.
            m_doubleClick = true;
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton) {
                return false;
            }
            if (std::exchange(m_doubleClick, false)) {
                return false;
            }
            // The field places the caret first, then the click acts on top of it.
            const bool inside = m_field->rect().contains(mouse->position().toPoint());
            static_cast<QObject *>(m_field)->event(event);
            if (inside) {
                platform::guarded([this] { m_bar->fieldClicked(); });
            }
            return true;
        }
        return false;
    }

private:
    search::SearchBar *m_bar;
    QAction *m_copy;
    QAction *m_selectAll;
    QLineEdit *m_field;
    bool m_doubleClick = false;
};

// Line of the text view that holds a position, counting wrapped lines as the view shows them.
int visualLine(QPlainTextEdit *view, int position)
{
    QTextDocument *doc = view->document();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const QTextBlock target = doc->findBlock(position);
    int line = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b); // lays the block out
        if (b == target) {
            const QTextLine l = b.layout()->lineForTextPosition(position - b.position());
            return line + (l.isValid() ? l.lineNumber() : 0);
        }
        line += std::max(b.lineCount(), 1);
    }
    return line;
}

} // namespace

namespace search {

SearchBar::SearchBar(const Parts &parts) : QObject(parts.window), m_parts(parts)
{
    m_bar = new QToolBar(QStringLiteral("ToolBar2"), m_parts.window);
    m_bar->setObjectName(QStringLiteral("ToolBar2"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setFixedHeight(27);
    m_bar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_parts.window->addToolBar(Qt::TopToolBarArea, m_bar);

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setFixedSize(32, 24);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setPixmap(app::pictures::searchBar());
    m_bar->addWidget(m_picture);

    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("Edit1"));
    m_field->setFixedSize(147, 24);
    m_field->setMaxLength(search::kSearchFieldMaxLength);
    QFont editFont(QStringLiteral("MS Sans Serif"));
    editFont.setPixelSize(13);
    m_field->setFont(app::AdjustResolution::FittedFont(editFont, platform::screenWidth()));
    m_field->installEventFilter(new SearchFieldFilter(this, m_parts.copy, m_parts.selectAll, m_field));
    m_bar->addWidget(m_field);

    // The bar's captions use the window's designed font, 8 points of "MS Sans Serif".
    QFont barFont(QStringLiteral("MS Sans Serif"));
    barFont.setPixelSize(11);
    m_bar->setFont(app::AdjustResolution::FittedFont(barFont, platform::screenWidth()));

    m_find = new QPushButton(QStringLiteral("Найти"));
    m_find->setObjectName(QStringLiteral("Button1"));
    m_find->setFixedSize(64, 24);
    m_bar->addWidget(m_find);

    auto *gap = new QWidget;
    app::accessibility::decoration(gap);
    gap->setFixedWidth(10);
    m_bar->addWidget(gap);

    m_nameMode = new QRadioButton(QStringLiteral("Поиск имени в списке"));
    m_nameMode->setObjectName(QStringLiteral("RadioButton1"));
    m_nameMode->setFixedWidth(155);
    m_nameMode->setChecked(true);
    m_bar->addWidget(m_nameMode);
    m_wordMode = new QRadioButton(QStringLiteral("Поиск по документу"));
    m_wordMode->setObjectName(QStringLiteral("RadioButton2"));
    m_wordMode->setFixedWidth(160);
    m_bar->addWidget(m_wordMode);

    m_bar->hide();

    connect(m_find, &QPushButton::clicked, this, platform::guardedSlot(this, &SearchBar::find));
    // A pasted or dropped text ends at its first line break before the rules see it.
    auto fieldText = std::make_shared<QString>();
    connect(m_field, &QLineEdit::textChanged, this, [this, fieldText](const QString &text) {
        qsizetype caret = 0;
        const QString kept = search::cutInsertionAtLineBreak(*fieldText, text, &caret);
        if (kept != text) {
            m_field->setText(kept); // a change of its own, which the rules see
            m_field->setCursorPosition(int(caret));
            return;
        }
        *fieldText = text;
        platform::guarded([this] { fieldChanged(); });
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { platform::guarded([this] { keyPressed(QChar(13)); }); });
    connect(m_nameMode, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            platform::guarded([this] { nameModeChosen(); });
        }
    });
}

void SearchBar::toggle()
{
    m_parts.searchItem->setChecked(!m_parts.searchItem->isChecked());
    m_bar->setVisible(m_parts.searchItem->isChecked());
    if (m_parts.searchItem->isChecked()) {
        if (m_nameMode->isChecked() && !m_parts.showCatalogue->isChecked()) {
            runIfEnabled(m_parts.showCatalogue);
        }
        m_field->setFocus();
    }
    m_parts.text->viewport()->update();
}

void SearchBar::fieldChanged()
{
    const QString text = m_field->text();
    switch (search::checkSearchInput(text)) {
    case search::SearchInputVerdict::Forbidden:
        clearField(m_field); // runs these rules again for the empty text
        platform::showMessage(m_parts.window,
                              QStringLiteral("Не следует пытаться вводить недопустимые символы в строку поиска"),
                              kCarefulCaption, platform::MessageIcon::Warning);
        m_field->setFocus(); // the box took it
        return;
    case search::SearchInputVerdict::TooLong:
        if (m_nameMode->isChecked()) {
            platform::showMessage(m_parts.window, QStringLiteral("В этой программе нет таких длинных имен!"),
                                  kCarefulCaption, platform::MessageIcon::Information);
        } else if (m_wordMode->isChecked()) {
            platform::showMessage(m_parts.window, QStringLiteral("Нету здесь таких длинных слов!"), kCarefulCaption,
                                  platform::MessageIcon::Information);
        }
        clearField(m_field);
        return;
    case search::SearchInputVerdict::Accept:
        break;
    }
    setFieldColor(m_field, text.isEmpty() ? kInactiveCaptionText : kMoneyGreen);
}

void SearchBar::keyPressed(QChar key)
{
    if (key == QChar(13)) {
        find();
    }
}

void SearchBar::fieldClicked()
{
    if (!m_selectAllToggle) {
        m_field->selectAll();
        m_selectAllToggle = true;
    } else {
        const int start = m_field->hasSelectedText() ? m_field->selectionStart() : m_field->cursorPosition();
        m_field->setCursorPosition(start);
        m_selectAllToggle = false;
    }
}

void SearchBar::nameModeChosen()
{
    if (!m_parts.showCatalogue->isChecked()) {
        runIfEnabled(m_parts.showCatalogue);
    }
    if (search::firstForbiddenSearchChar(m_field->text()) >= 0) {
        clearField(m_field);
    }
}

void SearchBar::find()
{
    if (m_nameMode->isChecked()) {
        searchName();
    } else if (m_wordMode->isChecked()) {
        searchWord();
    }
    if (m_field->text().isEmpty()) {
        platform::showMessage(m_parts.window, QStringLiteral("Вам необходимо заполнить поле ввода!"),
                              QStringLiteral("Поле ввода пусто"), platform::MessageIcon::Warning);
        setFieldColor(m_field, kRed);
    }
}

void SearchBar::searchName()
{
    if (m_field->text().isEmpty()) {
        return;
    }
    if (m_parts.catalogue->isHidden()) {
        runIfEnabled(m_parts.showCatalogue);
    }
    const QString name = search::normaliseName(m_field->text());
    if (name != m_field->text()) {
        m_field->setText(name);
    }
    const CatalogueNode *found = m_parts.selection->catalogue().FindNodeByText(platform::cp1251::encodeLossy(name));
    if (!found) {
        platform::showMessage(m_parts.window,
                              QStringLiteral("Имя \"") + name + QStringLiteral("\" не найдено в списке!"),
                              kFinishedCaption, platform::MessageIcon::Information);
        setFieldColor(m_field, kRed);
        return;
    }
    m_parts.selection->select(found, SelectionCause::NameSearch);
    m_parts.catalogue->setFocus();
    // Leave some rows of context above the found node. The rule counts rows
    // of the design's 30 pixels; rows of a scaled font are taller, so at most
    // the rows in view less the found one go above it.
    QTreeWidgetItem *top = m_parts.catalogue->itemOf(found);
    const int above =
        std::min(search::rowsAboveFoundNode(m_parts.catalogue->height()), m_parts.catalogue->fullRowsInView() - 1);
    for (int i = above; i > 0; --i) {
        QTreeWidgetItem *above = m_parts.catalogue->itemAbove(top);
        if (!above) {
            break;
        }
        top = above;
    }
    m_parts.catalogue->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void SearchBar::searchWord()
{
    const QString pattern = m_field->text();
    QTextCursor cursor = m_parts.text->textCursor();
    const int lineBefore = visualLine(m_parts.text, cursor.selectionEnd());
    const qsizetype found = search::findText(m_parts.text->document()->toPlainText(), pattern, m_wordFindPos);
    if (found >= 0) {
        m_parts.text->setFocus();
        cursor.setPosition(int(found));
        cursor.setPosition(int(found + pattern.size()), QTextCursor::KeepAnchor);
        m_parts.text->setTextCursor(cursor); // scrolls the caret into view
        const int foundLine = visualLine(m_parts.text, cursor.position());
        const int k = foundLine - lineBefore;
        if (k > 0) {
            // k lines further down, but never past the occurrence: it stays in view.
            QScrollBar *bar = m_parts.text->verticalScrollBar();
            bar->setValue(std::min(bar->value() + k, std::max(bar->value(), foundLine)));
        }
        m_wordFindPos = int(search::nextFindStart(found, pattern.size()));
        return;
    }
    if (m_wordFindPos == 0) {
        if (pattern.isEmpty()) {
            return; // the empty-field check speaks for it
        }
        platform::showMessage(m_parts.window,
                              QStringLiteral("Слово \"") + pattern + QStringLiteral("\" не найдено в этом тексте!"),
                              kFinishedCaption, platform::MessageIcon::Information);
        return;
    }
    if (!pattern.isEmpty()) { // an empty field gets the empty-field message instead
        platform::showMessage(m_parts.window,
                              QStringLiteral("Слово \"") + pattern + QStringLiteral("\" больше не найдено!"),
                              kFinishedCaption, platform::MessageIcon::Warning);
    }
    m_parts.text->verticalScrollBar()->setValue(0);
    m_wordFindPos = 0;
}

void SearchBar::findSelectedWord()
{
    if (m_bar->isHidden()) {
        m_bar->show();
    }
    m_parts.searchItem->setChecked(!m_bar->isHidden());
    if (m_nameMode->isChecked()) {
        m_wordMode->setChecked(true);
    }
    m_field->setText(m_parts.text->textCursor().selectedText());
}

} // namespace search
