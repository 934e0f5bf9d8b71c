// TForm1's search bar and the text view's clipboard and pop-up commands.
#include "app/Pictures.h"
#include "app/Unit1.h"
#include "platform/Guard.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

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
    Image1->setPixmap(pictures::searchBar());
    ToolBar2->addWidget(Image1);

    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedSize(147, 24);
    Edit1->setMaxLength(35);
    QFont editFont(QStringLiteral("MS Sans Serif"));
    editFont.setPixelSize(13);
    Edit1->setFont(editFont);
    ToolBar2->addWidget(Edit1);

    Button1 = new QPushButton(QStringLiteral("Найти"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(64, 24);
    ToolBar2->addWidget(Button1);

    auto *gap = new QWidget;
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

    connect(Button1, &QPushButton::clicked, this, [this] { platform::guarded([this] { Button1Click(); }); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { platform::guarded([this] { Edit1Change(); }); });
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
            N6Click();
        }
        Edit1->setFocus();
    }
    RichEdit1->viewport()->update();
}

void TForm1::Edit1Change() {}

void TForm1::Edit1KeyPress(QChar key)
{
    if (key == QChar(13)) {
        Button1Click();
    }
}

void TForm1::Edit1Click() {}

void TForm1::RadioButton1Click() {}

void TForm1::Button1Click() {}

void TForm1::N49Click() {}

void TForm1::PopupMenu4Popup() {}

void TForm1::RichEdit1ContextMenu(const QPoint &pos)
{
    QMenu *menu = RichEdit1->textCursor().hasSelection() ? PopupMenu4 : PopupMenu1;
    menu->popup(RichEdit1->viewport()->mapToGlobal(pos));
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
