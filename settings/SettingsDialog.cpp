// The settings dialog TForm3.
#include "settings/SettingsDialog.h"

#include "platform/Captions.h"
#include "platform/ChoiceDialogs.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "settings/MainWindowLook.h"
#include "settings/SettingsFile.h"
#include "shell/HelpTopics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// An item of the check list and the number of the main toolbar button it shows or hides.
struct ListItem {
    const char16_t *caption;
    int button;
};

const ListItem kListItems[] = {
    {u"Назад", 1},  {u"Вперед", 2}, {u"В начало", 4},   {u"Копировать", 6},  {u"Выделить", 14}, {u"Печать", 19},
    {u"Имена", 18}, {u"Поиск", 7},  {u"Настройки", 15}, {u"В интернет", 23}, {u"Справка", 11},  {u"Выход", 9},
};

// A separator stands after its group and is shown while an item of the group is checked.
struct GroupSeparator {
    int separator;
    int first;
    int last;
};

const GroupSeparator kSeparators[] = {
    {3, 0, 1}, {5, 2, 2}, {17, 3, 4}, {25, 5, 5}, {16, 6, 7}, {8, 8, 8}, {12, 9, 10},
};

const QString kCheckBox2Hint = QStringLiteral("Вы можете скрывать или показывать\r\nподсказки в строке статуса");
const QString kCheckBox3Hint = QStringLiteral("Позволяет настроить внешний вид\r\nдерева имен");
const QString kSizeMessage =
    QStringLiteral("Недопустимое значение! C") + QStringLiteral("юда разрешено вводить\r\nтолько цифры от 1 до 3");

QString checkBox1Hint(bool checked)
{
    return QStringLiteral("По желанию, Вы можете ") +
           (checked ? QStringLiteral("отключить") : QStringLiteral("включить")) +
           QStringLiteral("\r\nсохранение настроек программы, при\r\nвыходе из нее");
}

template <class W> W *named(W *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

TForm3::TForm3(settings::MainWindowLook &mainWindow, QWidget *parent, QString settingsFile,
               const settings::Settings &atStart, const QString &keyboardLayout)
    : QDialog(parent), m_main(mainWindow), m_settingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("TForm3"));
    createComponents();
    connectHandlers();
    FormCreate(atStart, keyboardLayout.isEmpty() ? platform::KeyboardLayoutName() : keyboardLayout);
}

void TForm3::createComponents()
{
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    PageControl1 = named(new QTabWidget, "PageControl1", QStringLiteral("Разделы настроек"));
    TabSheet1 = named(new QWidget, "TabSheet1", QStringLiteral("Общие"));
    TabSheet2 = named(new QWidget, "TabSheet2", QStringLiteral("Панель инструментов"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Общие"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Панель инструментов"));

    // Общие: the main switches, then the look of the catalogue.
    GroupBox1 = named(new QGroupBox(QStringLiteral("Основные")), "GroupBox1", QStringLiteral("Основные"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("Подсказки в строке статуса")), "CheckBox2",
                      QStringLiteral("Подсказки в строке статуса"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("Сохранять настройки программы")), "CheckBox1",
                      QStringLiteral("Сохранять настройки программы"));
    CheckBox3 = named(new QCheckBox(QStringLiteral("Разрешить настройку дерева имен")), "CheckBox3",
                      QStringLiteral("Разрешить настройку дерева имен"));
    CheckBox2->setChecked(true);
    CheckBox1->setChecked(true);
    auto *mainSwitches = new QVBoxLayout(GroupBox1);
    mainSwitches->addWidget(CheckBox2);
    mainSwitches->addWidget(CheckBox1);
    mainSwitches->addWidget(CheckBox3);

    GroupBox3 = named(new QGroupBox(QStringLiteral("Внешний вид дерева имен")), "GroupBox3",
                      QStringLiteral("Внешний вид дерева имен"));
    lblColor = named(new QLabel(QStringLiteral("Цвет шрифта")), "lblColor", QStringLiteral("Цвет шрифта"));
    TreeColor = named(new QLabel(QStringLiteral("Изменить...")), "TreeColor",
                      QStringLiteral("Изменить цвет шрифта дерева имен"));
    QPalette link = TreeColor->palette();
    link.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 128));
    link.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 128));
    TreeColor->setPalette(link);
    QFont linkFont = TreeColor->font();
    linkFont.setUnderline(true);
    TreeColor->setFont(linkFont);
    TreeColor->setAlignment(Qt::AlignCenter);
    TreeColor->setCursor(Qt::PointingHandCursor);
    TreeColor->installEventFilter(this);
    lblSize = named(new QLabel(QStringLiteral("Размер шрифта")), "lblSize", QStringLiteral("Размер шрифта"));
    ComboBox1 = named(new QComboBox, "ComboBox1", QStringLiteral("Размер шрифта дерева имен"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->lineEdit()->setAccessibleName(ComboBox1->accessibleName());
    ComboBox1->lineEdit()->setMaxLength(1);
    ComboBox1->setMinimumWidth(41);
    ComboBox1->setMaximumWidth(56);
    lblSize->setBuddy(ComboBox1);
    lblOforma = named(new QLabel(QStringLiteral("Цветовое оформление элементов")), "lblOforma",
                      QStringLiteral("Цветовое оформление элементов"));
    RadioButton1 = named(new QRadioButton(QStringLiteral("Серое")), "RadioButton1", QStringLiteral("Серое"));
    RadioButton2 = named(new QRadioButton(QStringLiteral("Желтое")), "RadioButton2", QStringLiteral("Желтое"));
    RadioButton3 = named(new QRadioButton(QStringLiteral("Синее")), "RadioButton3", QStringLiteral("Синее"));
    RadioButton4 = named(new QRadioButton(QStringLiteral("Зеленое")), "RadioButton4", QStringLiteral("Зеленое"));
    RadioButton1->setChecked(true);

    auto *look = new QGridLayout(GroupBox3);
    look->addWidget(lblColor, 0, 0);
    look->addWidget(TreeColor, 0, 1, Qt::AlignLeft);
    look->addWidget(lblSize, 1, 0);
    look->addWidget(ComboBox1, 1, 1, Qt::AlignLeft);
    look->addWidget(lblOforma, 2, 0, 1, 2);
    auto *sets = new QHBoxLayout;
    for (QRadioButton *b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        sets->addWidget(b);
    }
    sets->addStretch();
    look->addLayout(sets, 3, 0, 1, 2);
    look->setColumnStretch(1, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{lblColor, TreeColor, lblSize, ComboBox1, lblOforma, RadioButton1,
                                                       RadioButton2, RadioButton3, RadioButton4}) {
        w->setEnabled(false);
    }

    auto *general = new QVBoxLayout(TabSheet1);
    general->addWidget(GroupBox1);
    general->addWidget(GroupBox3);
    general->addStretch();

    // Панель инструментов: the check list, then the captions switch.
    CheckListBox1 = named(new QListWidget, "CheckListBox1", QStringLiteral("Кнопки панели инструментов"));
    QFont listFont(QStringLiteral("Microsoft Sans Serif"));
    listFont.setPointSize(9);
    CheckListBox1->setFont(listFont);
    for (const ListItem &entry : kListItems) {
        auto *item = new QListWidgetItem(QString::fromUtf16(entry.caption), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, std::max(15, QFontMetrics(listFont).height() + 2)));
    }
    CheckBox4 = named(new QCheckBox(QStringLiteral("Показывать подписи к кнопкам")), "CheckBox4",
                      QStringLiteral("Показывать подписи к кнопкам"));
    CheckBox4->setChecked(true);
    auto *toolbar = new QVBoxLayout(TabSheet2);
    toolbar->addWidget(CheckListBox1, 1);
    toolbar->addWidget(CheckBox4);

    Button1 = named(new QPushButton(QStringLiteral("Сохранить")), "Button1", QStringLiteral("Сохранить"));
    Button2 = named(new QPushButton(QStringLiteral("Выход")), "Button2", QStringLiteral("Выход"));
    for (QPushButton *b : {Button1, Button2}) {
        b->setMinimumSize(95, 25);
        b->setAutoDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 8);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(316, 325);

    HelpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    HelpKey->setContext(Qt::WindowShortcut);
}

void TForm3::connectHandlers()
{
    auto onToggle = [this](QAbstractButton *box, void (TForm3::*handler)()) {
        connect(box, &QAbstractButton::toggled, this, platform::guardedSlot(this, handler));
    };
    onToggle(CheckBox1, &TForm3::CheckBox1Click);
    onToggle(CheckBox2, &TForm3::CheckBox2Click);
    onToggle(CheckBox3, &TForm3::CheckBox3Click);
    onToggle(CheckBox4, &TForm3::CheckBox4Click);
    for (int set = 0; set < 4; ++set) {
        connect(pictureSetButton(set), &QRadioButton::toggled, this, [this, set](bool on) {
            if (on) {
                platform::guarded([this, set] { RadioButtonClick(set); });
            }
        });
    }
    // Only what the user types or picks: the program's own changes of the text run nothing.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, platform::guardedSlot(this, &TForm3::ComboBox1Change));
    connect(ComboBox1, &QComboBox::activated, this, platform::guardedSlot(this, &TForm3::ComboBox1Change));
    connect(CheckListBox1, &QListWidget::itemChanged, this,
            platform::guardedSlot(this, &TForm3::CheckListBox1ClickCheck));
    connect(Button1, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm3::Button1Click));
    connect(Button2, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm3::Button2Click));
    connect(HelpKey, &QShortcut::activated, this, platform::guardedSlot(this, &TForm3::HelpKeyPress));
}

QRadioButton *TForm3::pictureSetButton(int set) const
{
    const QRadioButton *const buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    return const_cast<QRadioButton *>(buttons[set]);
}

void TForm3::FormCreate(const settings::Settings &atStart, const QString &keyboardLayout)
{
    // Keyboard-layout rule: the colour link loses its dots and the two groups their captions.
    using platform::CaptionTable;
    using platform::UnderRule;
    std::vector<platform::Caption> captions = {
        CaptionTable::windowTitleOf(this), CaptionTable::of(PageControl1, 0),
        CaptionTable::of(PageControl1, 1), CaptionTable::of(CheckBox2),
        CaptionTable::of(CheckBox1),       CaptionTable::of(CheckBox3),
        CaptionTable::of(lblColor),        CaptionTable::of(lblSize),
        CaptionTable::of(lblOforma),       CaptionTable::of(RadioButton1),
        CaptionTable::of(RadioButton2),    CaptionTable::of(RadioButton3),
        CaptionTable::of(RadioButton4),    CaptionTable::of(TreeColor, UnderRule::Other, QStringLiteral("Изменить")),
        CaptionTable::of(Button1),         CaptionTable::of(Button2),
    };
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        captions.push_back(CaptionTable::of(CheckListBox1->item(i)));
    }
    captions.push_back(CaptionTable::of(CheckBox4));
    captions.push_back(CaptionTable::of(GroupBox1, UnderRule::Other, QString()));
    captions.push_back(CaptionTable::of(GroupBox3, UnderRule::Other, QString()));
    CaptionTable(std::move(captions)).applyLayoutRule(keyboardLayout);

    // The size box follows the catalogue's font size (9, 10, 11 points are 1, 2, 3).
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    const int size = m_main.catalogueFontSize();
    ComboBox1->setEditText(size == 9    ? QStringLiteral("1")
                           : size == 10 ? QStringLiteral("2")
                           : size == 11 ? QStringLiteral("3")
                                        : QString());

    // The check list follows the buttons, not the separators.
    {
        const QSignalBlocker fromProgram(CheckListBox1);
        const settings::ToolItems shown = m_main.toolItems();
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            const bool on = shown[settings::toolItemIndex(kListItems[i].button)];
            CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }

    // The dialog's switches as the file held them at start. The main window
    // applied the hints and the picture set then, so only the dialog's own
    // controls follow here.
    CheckBox1->setChecked(atStart.keepSettings);
    {
        const QSignalBlocker hints(CheckBox2);
        CheckBox2->setChecked(atStart.statusHints);
    }
    CheckBox3->setChecked(atStart.treeSettings);
    if (atStart.pictureSet >= 0) {
        QRadioButton *set = pictureSetButton(atStart.pictureSet);
        const QSignalBlocker applied(set);
        set->setChecked(true);
    }

    // Hints last: the saving switch's hint depends on the state just read.
    CheckBox2->setToolTip(kCheckBox2Hint);
    CheckBox3->setToolTip(kCheckBox3Hint);
    CheckBox1->setToolTip(checkBox1Hint(CheckBox1->isChecked()));

    // The main window narrowed its buttons when it started without captions.
    const QSignalBlocker captionsSwitch(CheckBox4);
    CheckBox4->setChecked(m_main.toolBarCaptions());
}

void TForm3::CheckBox1Click()
{
    CheckBox1->setToolTip(checkBox1Hint(CheckBox1->isChecked()));
}

void TForm3::CheckBox2Click()
{
    // Unticked, the hint panel is gone; ticked, it comes back narrower than designed.
    m_main.setHintPanelWidth(CheckBox2->isChecked() ? settings::kHintPanelShownWidth : settings::kHintPanelHiddenWidth);
}

void TForm3::CheckBox3Click()
{
    const bool on = CheckBox3->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1, lblSize, lblColor, TreeColor, lblOforma, RadioButton1,
                                                       RadioButton2, RadioButton3, RadioButton4}) {
        w->setEnabled(on);
    }
}

void TForm3::ComboBox1Change()
{
    const QString text = ComboBox1->currentText();
    if (text == QStringLiteral("1")) {
        m_main.setCatalogueFontSize(9);
    } else if (text == QStringLiteral("2")) {
        m_main.setCatalogueFontSize(10);
    } else if (text == QStringLiteral("3")) {
        m_main.setCatalogueFontSize(11);
    }
    const QByteArray bytes = text.toLatin1();
    if (bytes > QByteArrayView("3") || bytes < QByteArrayView("1")) {
        platform::showMessage(this, kSizeMessage, platform::applicationTitle(), platform::MessageIcon::None);
        ComboBox1->setEditText(QStringLiteral("1"));
        ComboBox1->lineEdit()->selectAll();
        m_main.setCatalogueFontSize(9);
    }
}

void TForm3::TreeColorClick()
{
    if (const auto chosen = platform::chooseColor(this, m_main.catalogueFontColor())) {
        m_main.setCatalogueFontColor(*chosen);
    }
}

void TForm3::RadioButtonClick(int pictureSet)
{
    m_main.setPictureSet(pictureSet);
}

void TForm3::CheckListBox1ClickCheck()
{
    auto checked = [this](int i) { return CheckListBox1->item(i)->checkState() == Qt::Checked; };
    settings::ToolItems shown = m_main.toolItems();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        shown[settings::toolItemIndex(kListItems[i].button)] = checked(i);
    }
    for (const GroupSeparator &s : kSeparators) {
        bool on = false;
        for (int i = s.first; i <= s.last; ++i) {
            on = on || checked(i);
        }
        shown[settings::toolItemIndex(s.separator)] = on;
    }
    m_main.setToolItems(shown);
}

void TForm3::CheckBox4Click()
{
    const bool shown = CheckBox4->isChecked();
    m_main.setToolBarCaptions(shown);
    if (!shown) {
        m_main.setToolBarButtonWidth(settings::kCaptionlessButtonWidth);
    }
}

void TForm3::Button1Click()
{
    // A failed write throws before the dialog closes, so it stays open.
    settings::Settings values;
    values.keepSettings = CheckBox1->isChecked();
    values.statusHints = CheckBox2->isChecked();
    values.treeSettings = CheckBox3->isChecked();
    values.pictureSet = -1;
    for (int set = 0; set < 4; ++set) {
        if (pictureSetButton(set)->isChecked()) {
            values.pictureSet = set;
        }
    }
    settings::writeSettings(m_settingsFile, values, settings::Writer::Dialog);
    accept();
}

void TForm3::Button2Click()
{
    reject();
}

void TForm3::HelpKeyPress()
{
    ShowHelpTopic(this, QStringLiteral("opt.htm"));
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeColor && event->type() == QEvent::MouseButtonRelease && TreeColor->isEnabled() &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        platform::guarded([this] { TreeColorClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
