// TForm1's search bar and the text view's clipboard and pop-up commands.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/Accessibility.h"
#include "app/Pictures.h"
#include "app/MainWindow.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/Desktop.h"
#include "platform/Guard.h"
#include "search/SearchRules.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

using vornel::CatalogueNode;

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
    SearchFieldFilter(TForm1 *form, QLineEdit *field) : QObject(field), m_form(form), m_field(field) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Copy and select-all act on the text view, as the main menu says.
            auto *key = static_cast<QKeyEvent *>(event);
            const QKeySequence pressed(key->keyCombination());
            if (pressed == m_form->N2->shortcut() || pressed == m_form->N16->shortcut()) {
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
                platform::guarded([this] { m_form->Edit1Click(); });
            }
            return true;
        }
        return false;
    }

private:
    TForm1 *m_form;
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

void TForm1::createSearchBar()
{
    ToolBar2 = new QToolBar(QStringLiteral("ToolBar2"), this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setFixedHeight(27);
    ToolBar2->setContextMenuPolicy(Qt::CustomContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar2);

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(32, 24);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(pictures::searchBar());
    ToolBar2->addWidget(Image1);

    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedSize(147, 24);
    Edit1->setMaxLength(vornel::kSearchFieldMaxLength);
    QFont editFont(QStringLiteral("MS Sans Serif"));
    editFont.setPixelSize(13);
    Edit1->setFont(AdjustResolution::FittedFont(editFont, platform::screenWidth()));
    Edit1->installEventFilter(new SearchFieldFilter(this, Edit1));
    ToolBar2->addWidget(Edit1);

    // The bar's captions use the window's designed font, 8 points of "MS Sans Serif".
    QFont barFont(QStringLiteral("MS Sans Serif"));
    barFont.setPixelSize(11);
    ToolBar2->setFont(AdjustResolution::FittedFont(barFont, platform::screenWidth()));

    Button1 = new QPushButton(QStringLiteral("Найти"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(64, 24);
    ToolBar2->addWidget(Button1);

    auto *gap = new QWidget;
    accessibility::decoration(gap);
    gap->setFixedWidth(10);
    ToolBar2->addWidget(gap);

    RadioButton1 = new QRadioButton(QStringLiteral("Поиск имени в списке"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setFixedWidth(155);
    RadioButton1->setChecked(true);
    ToolBar2->addWidget(RadioButton1);
    RadioButton2 = new QRadioButton(QStringLiteral("Поиск по документу"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setFixedWidth(160);
    ToolBar2->addWidget(RadioButton2);

    ToolBar2->hide();

    connect(Button1, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm1::Button1Click));
    // A pasted or dropped text ends at its first line break before the rules see it.
    auto fieldText = std::make_shared<QString>();
    connect(Edit1, &QLineEdit::textChanged, this, [this, fieldText](const QString &text) {
        qsizetype caret = 0;
        const QString kept = vornel::cutInsertionAtLineBreak(*fieldText, text, &caret);
        if (kept != text) {
            Edit1->setText(kept); // a change of its own, which the rules see
            Edit1->setCursorPosition(int(caret));
            return;
        }
        *fieldText = text;
        platform::guarded([this] { Edit1Change(); });
    });
    connect(Edit1, &QLineEdit::returnPressed, this,
            [this] { platform::guarded([this] { Edit1KeyPress(QChar(13)); }); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            platform::guarded([this] { RadioButton1Click(); });
        }
    });
    connect(ToolBar2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(ToolBar2->mapToGlobal(pos)); });
}

void TForm1::N15Click()
{
    N15->setChecked(!N15->isChecked());
    ToolBar2->setVisible(N15->isChecked());
    if (N15->isChecked()) {
        if (RadioButton1->isChecked() && !N6->isChecked()) {
            clickMenuItem(N6);
        }
        Edit1->setFocus();
    }
    RichEdit1->viewport()->update();
}

void TForm1::Edit1Change()
{
    const QString text = Edit1->text();
    switch (vornel::checkSearchInput(text)) {
    case vornel::SearchInputVerdict::Forbidden:
        clearField(Edit1); // runs these rules again for the empty text
        platform::showMessage(this, QStringLiteral("Не следует пытаться вводить недопустимые символы в строку поиска"),
                              kCarefulCaption, platform::MessageIcon::Warning);
        Edit1->setFocus(); // the box took it
        return;
    case vornel::SearchInputVerdict::TooLong:
        if (RadioButton1->isChecked()) {
            platform::showMessage(this, QStringLiteral("В этой программе нет таких длинных имен!"), kCarefulCaption,
                                  platform::MessageIcon::Information);
        } else if (RadioButton2->isChecked()) {
            platform::showMessage(this, QStringLiteral("Нету здесь таких длинных слов!"), kCarefulCaption,
                                  platform::MessageIcon::Information);
        }
        clearField(Edit1);
        return;
    case vornel::SearchInputVerdict::Accept:
        break;
    }
    setFieldColor(Edit1, text.isEmpty() ? kInactiveCaptionText : kMoneyGreen);
}

void TForm1::Edit1KeyPress(QChar key)
{
    if (key == QChar(13)) {
        Button1Click();
    }
}

void TForm1::Edit1Click()
{
    if (!EditSelectAllToggle) {
        Edit1->selectAll();
        EditSelectAllToggle = true;
    } else {
        const int start = Edit1->hasSelectedText() ? Edit1->selectionStart() : Edit1->cursorPosition();
        Edit1->setCursorPosition(start);
        EditSelectAllToggle = false;
    }
}

void TForm1::RadioButton1Click()
{
    if (!N6->isChecked()) {
        clickMenuItem(N6);
    }
    if (vornel::firstForbiddenSearchChar(Edit1->text()) >= 0) {
        clearField(Edit1);
    }
}

void TForm1::Button1Click()
{
    if (RadioButton1->isChecked()) {
        searchName();
    } else if (RadioButton2->isChecked()) {
        searchWord();
    }
    if (Edit1->text().isEmpty()) {
        platform::showMessage(this, QStringLiteral("Вам необходимо заполнить поле ввода!"),
                              QStringLiteral("Поле ввода пусто"), platform::MessageIcon::Warning);
        setFieldColor(Edit1, kRed);
    }
}

void TForm1::searchName()
{
    if (Edit1->text().isEmpty()) {
        return;
    }
    if (TreeView1->isHidden()) {
        clickMenuItem(N6);
    }
    const QString name = vornel::normaliseName(Edit1->text());
    if (name != Edit1->text()) {
        Edit1->setText(name);
    }
    const CatalogueNode *found = m_catalogue.FindNodeByText(cp1251::encodeLossy(name));
    if (!found) {
        platform::showMessage(this, QStringLiteral("Имя \"") + name + QStringLiteral("\" не найдено в списке!"),
                              kFinishedCaption, platform::MessageIcon::Information);
        setFieldColor(Edit1, kRed);
        return;
    }
    select(found, SelectionCause::NameSearch);
    TreeView1->setFocus();
    // Leave some rows of context above the found node. The rule counts rows
    // of the design's 30 pixels; rows of a scaled font are taller, so at most
    // the rows in view less the found one go above it.
    QTreeWidgetItem *top = TreeView1->itemOf(found);
    const int above = std::min(vornel::rowsAboveFoundNode(TreeView1->height()), TreeView1->fullRowsInView() - 1);
    for (int i = above; i > 0; --i) {
        QTreeWidgetItem *above = TreeView1->itemAbove(top);
        if (!above) {
            break;
        }
        top = above;
    }
    TreeView1->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void TForm1::searchWord()
{
    const QString pattern = Edit1->text();
    QTextCursor cursor = RichEdit1->textCursor();
    const int lineBefore = visualLine(RichEdit1, cursor.selectionEnd());
    const qsizetype found = vornel::findText(RichEdit1->document()->toPlainText(), pattern, WordFindPos);
    if (found >= 0) {
        RichEdit1->setFocus();
        cursor.setPosition(int(found));
        cursor.setPosition(int(found + pattern.size()), QTextCursor::KeepAnchor);
        RichEdit1->setTextCursor(cursor); // scrolls the caret into view
        const int foundLine = visualLine(RichEdit1, cursor.position());
        const int k = foundLine - lineBefore;
        if (k > 0) {
            // k lines further down, but never past the occurrence: it stays in view.
            QScrollBar *bar = RichEdit1->verticalScrollBar();
            bar->setValue(std::min(bar->value() + k, std::max(bar->value(), foundLine)));
        }
        WordFindPos = int(vornel::nextFindStart(found, pattern.size()));
        return;
    }
    if (WordFindPos == 0) {
        if (pattern.isEmpty()) {
            return; // the empty-field check speaks for it
        }
        platform::showMessage(this,
                              QStringLiteral("Слово \"") + pattern + QStringLiteral("\" не найдено в этом тексте!"),
                              kFinishedCaption, platform::MessageIcon::Information);
        return;
    }
    if (!pattern.isEmpty()) { // an empty field gets the empty-field message instead
        platform::showMessage(this, QStringLiteral("Слово \"") + pattern + QStringLiteral("\" больше не найдено!"),
                              kFinishedCaption, platform::MessageIcon::Warning);
    }
    RichEdit1->verticalScrollBar()->setValue(0);
    WordFindPos = 0;
}

void TForm1::N49Click()
{
    if (ToolBar2->isHidden()) {
        ToolBar2->show();
    }
    N15->setChecked(!ToolBar2->isHidden());
    if (RadioButton1->isChecked()) {
        RadioButton2->setChecked(true);
    }
    Edit1->setText(RichEdit1->textCursor().selectedText());
}

QMenu *TForm1::RichEdit1PopupMenu()
{
    const QString selected = RichEdit1->textCursor().selectedText();
    if (selected.isEmpty()) {
        return PopupMenu1;
    }
    N49->setEnabled(vornel::isSearchableSelection(selected));
    return PopupMenu4;
}

void TForm1::PopupMenu4Popup()
{
    const CatalogueNode *node = selectedNode();
    const bool isName = node && RichEdit1->textCursor().selectedText() == node->displayText();
    for (QAction *a : {N46, N52, N50}) {
        a->setVisible(isName);
    }
    N49->setVisible(!isName);
    // Only one group follows N51, so N33 would stand last or beside N51.
    N33->setVisible(false);
}

void TForm1::RichEdit1ContextMenu(const QPoint &pos)
{
    RichEdit1PopupMenu()->popup(RichEdit1->viewport()->mapToGlobal(pos));
}

void TForm1::N2Click()
{
    RichEdit1->copy();
}

void TForm1::N16Click()
{
    RichEdit1->setFocus();
    RichEdit1->selectAll();
}

void TForm1::N34Click()
{
    QTextCursor c = RichEdit1->textCursor();
    c.setPosition(c.selectionStart());
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
}
