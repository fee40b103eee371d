// SPDX-License-Identifier: GPL-3.0-or-later
// Channel table window: construction, header and rows drawn from the image, caption, buttons, activation.
#include "frm_chann.h"

#include "chann_record.h"
#include "chann_rows_menu.h"
#include "chann_windows.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "ui/edit_guards.h"
#include "ui/host.h"
#include "ui/text_fit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

using namespace Chann_Freq;
using namespace Chann_Record;

namespace {

constexpr int Grid_Rows = 129;   // row 0 is the header row, row n is channel n
constexpr int Grid_Cols = 8;

// The grid reports keyboard moves once they are complete, and never jumps to a cell because the user
// typed its first letters. Arriving in a cell by a key opens no editor there, so the arrow keys,
// Home, End and the page keys move from cell to cell and never change a value; F2, Enter, Alt+Down
// and typing open the current cell's editor, as a click does.
class Chann_Grid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;
    std::function<void()> key_moved;   // the current cell changed by a key
    std::function<void()> open_cell;   // the current cell's editor is asked for

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        const QModelIndex before = currentIndex();
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        const bool open_key = (e->key() == Qt::Key_F2 || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                              && mods == Qt::NoModifier;
        const bool list_key = e->key() == Qt::Key_Down && mods == Qt::AltModifier;
        const QString typed = e->text();
        const bool typing = !typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isSpace()
                            && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (open_key || list_key || typing) {
            e->accept();
            if (open_cell)
                open_cell();
            QWidget *editor = QApplication::focusWidget();
            if (!editor || editor == this || !viewport()->isAncestorOf(editor))
                return;   // this cell has no editor (an empty channel's tone, say)
            if (list_key) {
                if (auto *list = qobject_cast<QComboBox *>(editor))
                    list->showPopup();
            } else if (typing) {
                // The key goes on to the editor it opened: it is the first character typed there.
                QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
                QApplication::sendEvent(editor, &again);
            }
            return;
        }
        QTableWidget::keyPressEvent(e);
        if (currentIndex() != before && key_moved)
            key_moved();
    }
    void keyboardSearch(const QString &) override {}
    // The channel-number column selects whole channels (click, Shift and Ctrl as in any table);
    // the other columns select their cell, as before.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        QItemSelectionModel::SelectionFlags f = QTableWidget::selectionCommand(index, event);
        if (index.column() == 0 && f != QItemSelectionModel::NoUpdate)
            f |= QItemSelectionModel::Rows;
        return f;
    }
};

// Every change of the current cell, by the user or the program, passes here: the cell being left is
// handed to the window before the cursor moves.
class Leave_Model : public QItemSelectionModel
{
public:
    Leave_Model(QAbstractItemModel *model, QObject *parent, std::function<void(int, int)> leave)
        : QItemSelectionModel(model, parent), leave(std::move(leave))
    {
    }

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override
    {
        if (index.isValid() && index.row() == 0)
            return;   // the header row never holds the cursor
        const QModelIndex old = currentIndex();
        if (old.isValid() && index != old && !leaving) {
            leaving = true;
            leave(old.row(), old.column());
            leaving = false;
        }
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    std::function<void(int, int)> leave;
    bool leaving = false;
};

} // namespace

frm_chann *frm_chann::Open()
{
    Host::Close_Open<frm_chann>();
    auto *w = new frm_chann;
    w->Form_Load();
    return w;
}

frm_chann::frm_chann(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_chann"));
    setAttribute(Qt::WA_DeleteOnClose);
    Chann_Open = True_Flag;

    auto *grid = new Chann_Grid(Grid_Rows, Grid_Cols, this);
    MSF_chann = grid;
    MSF_chann->setObjectName(QStringLiteral("MSF_chann"));
    QItemSelectionModel *plain = MSF_chann->selectionModel();
    MSF_chann->setSelectionModel(new Leave_Model(MSF_chann->model(), MSF_chann,
                                                 [this](int r, int c) { MSF_chann_LeaveCell(r, c); }));
    delete plain;
    grid->key_moved = [this] { Cell_Reached(); };
    grid->open_cell = [this] { MSF_chann_Click(); };

    MSF_chann->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows, F2 and Enter work the cells; Tab leaves the grid for the buttons, so that every
    // button of the window can be reached from the keyboard.
    MSF_chann->setTabKeyNavigation(false);
    MSF_chann->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MSF_chann->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSF_chann->setWordWrap(false);
    MSF_chann->setCornerButtonEnabled(false);
    MSF_chann->verticalHeader()->hide();
    MSF_chann->horizontalHeader()->setHighlightSections(false);
    MSF_chann->horizontalHeader()->setSectionsClickable(false);
    for (int r = 0; r < Grid_Rows; ++r) {
        for (int c = 0; c < Grid_Cols; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(r == 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            MSF_chann->setItem(r, c, item);
        }
    }
    // Row 0 carries the header texts; the view's own header shows them and stays in place on scroll.
    MSF_chann->setRowHidden(0, true);
    MSF_chann->setCurrentCell(1, 0);

    Text_Edit = new QLineEdit(MSF_chann->viewport());
    Text_Edit->setObjectName(QStringLiteral("Text_Edit"));
    Text_Edit->hide();
    Text_Edit->installEventFilter(this);
    // The editors take the focus when a cell opens, never by Tab: Tab passes from the grid to the
    // buttons.
    Text_Edit->setFocusPolicy(Qt::ClickFocus);
    Decimal_Comma(Text_Edit, [this] { return Open_Col == 1 || Open_Col == 2; });

    Combo_edit = new QComboBox(MSF_chann->viewport());
    Combo_edit->setObjectName(QStringLiteral("Combo_edit"));
    Combo_edit->setEditable(true);
    Combo_edit->setInsertPolicy(QComboBox::NoInsert);
    Combo_edit->setCompleter(nullptr);
    Combo_edit->setFocusPolicy(Qt::ClickFocus);
    Combo_edit->setMaxVisibleItems(20);
    Combo_edit->hide();
    Combo_edit->installEventFilter(this);
    // The wheel over the drop-down scrolls the table until the user clicks the drop-down itself.
    Wheel_Needs_Click(Combo_edit);
    Combo_Height = Combo_edit->sizeHint().height();

    MSF_chann->verticalHeader()->setMinimumSectionSize(qMin(Combo_Height, Text_Edit->sizeHint().height()));
    MSF_chann->verticalHeader()->setDefaultSectionSize(Combo_Height);
    MSF_chann->viewport()->installEventFilter(this);

    Command_Clear = new QPushButton(this);
    Command_Clear->setObjectName(QStringLiteral("Command_Clear"));
    Command_Edit = new QPushButton(this);
    Command_Edit->setObjectName(QStringLiteral("Command_Edit"));
    Command_Close = new QPushButton(this);
    Command_Close->setObjectName(QStringLiteral("Command_Close"));
    Command_Help = new QPushButton(this);
    Command_Help->setObjectName(QStringLiteral("Command_Help"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command_Clear);
    buttons->addWidget(Command_Edit);
    buttons->addStretch();
    buttons->addWidget(Command_Help);
    buttons->addWidget(Command_Close);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(MSF_chann, 1);
    outer->addLayout(buttons);

    connect(MSF_chann, &QTableWidget::cellPressed, this, &frm_chann::MSF_chann_Click);
    connect(MSF_chann->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &frm_chann::MSF_chann_Scroll);
    connect(MSF_chann->horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &frm_chann::MSF_chann_Scroll);
    // However the cells move (scroll, column or row resize), an open editor stays over its cell.
    connect(MSF_chann->verticalScrollBar(), &QAbstractSlider::valueChanged, this, &frm_chann::Place_Editors);
    connect(MSF_chann->horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            &frm_chann::Place_Editors);
    connect(MSF_chann->horizontalHeader(), &QHeaderView::sectionResized, this, &frm_chann::Place_Editors);
    connect(MSF_chann->verticalHeader(), &QHeaderView::sectionResized, this, &frm_chann::Place_Editors);

    connect(Combo_edit->lineEdit(), &QLineEdit::textEdited, this, &frm_chann::Combo_edit_Change);
    connect(Combo_edit, &QComboBox::activated, this, &frm_chann::Combo_edit_Click);
    connect(Command_Clear, &QPushButton::clicked, this, &frm_chann::Command_Clear_Click);
    connect(Command_Edit, &QPushButton::clicked, this, &frm_chann::Command_Edit_Click);
    // Channel Edit on the current row from the keyboard, wherever the focus is in this window.
    auto *edit_key = new QAction(this);
    edit_key->setObjectName(QStringLiteral("Edit_Key"));
    edit_key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    edit_key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(edit_key);
    connect(edit_key, &QAction::triggered, this, &frm_chann::Command_Edit_Click);
    Command_Edit->setToolTip(edit_key->shortcut().toString(QKeySequence::NativeText));
    connect(Command_Close, &QPushButton::clicked, this, &frm_chann::Command_Close_Click);
    connect(Command_Help, &QPushButton::clicked, this, &frm_chann::Command_Help_Click);

    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, &frm_chann::Image_Replaced);
    connect(Image_Notifier(), &Image_Signals::imageChanged, this, &frm_chann::Image_Changed_Elsewhere);
    // The edit dialog moved to another channel: the caption names it.
    connect(Chann_Windows::Notifier(), &Chann_Signals::channelShown, this, &frm_chann::Set_Caption);
    On_Commit_Pending(this, [this] { Commit_Pending(); },
                      [this] { return Closed || !Text_Pending() ? QString() : Cell_Step(Open_Row, Open_Col); });
    new Chann_Rows_Menu(this, MSF_chann);   // copy, cut, paste, clear, insert, delete of rows
}

void frm_chann::Form_Load()
{
    // Header texts and column widths come from one format string per language: "|" separates the
    // columns, "^" centres a header, and a column is as wide as its header text (the blanks in
    // " TX Power " widen it), never narrower than its editor needs to show a value.
    const QString format = tr("^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|"
                              "^ TX Power |^  W/N  |^  Name  ");
    const QStringList heads = format.split(QLatin1Char('|'));
    QHeaderView *header = MSF_chann->horizontalHeader();
    header->ensurePolished();   // its font and style as it will be drawn
    const QFontMetrics cell_fm = MSF_chann->fontMetrics();

    Tone_Items.clear();
    Tone_Items.append(tr("OFF"));
    for (int e = 1; e <= Tone_Last; ++e)
        Tone_Items.append(Tone_List[e].trimmed());
    Power_Items = Field_Items(Rec::Power);
    Bw_Items = Field_Items(Rec::Wide);

    // Each column holds its widest value in the editor that opens over it, at the font in use.
    const auto list = [this, &cell_fm](const QStringList &texts) {
        int w = 0;
        for (const QString &t : texts)
            w = qMax(w, cell_fm.horizontalAdvance(t));
        return Text_Fit::Combo_Width(Combo_edit, w);
    };
    // a cell's text keeps the focus frame's margin and a pixel on each side
    const int cell_margin = 2 * (MSF_chann->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, MSF_chann) + 1);
    const int content[Grid_Cols] = {
        cell_fm.horizontalAdvance(QStringLiteral("128")) + cell_margin,
        Text_Fit::Box_Width(Text_Edit, QStringLiteral("000.000000")),
        Text_Fit::Box_Width(Text_Edit, QStringLiteral("000.000000")),
        list(Tone_Items),
        list(Tone_Items),
        list(Power_Items),
        list(Bw_Items),
        Text_Fit::Box_Width(Text_Edit, QStringLiteral("WWWWW")),
    };
    int columns = 0;
    for (int c = 0; c < Grid_Cols; ++c) {
        QString head = heads.value(c);
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (head.startsWith(QLatin1Char('^'))) {
            head.remove(0, 1);
            align = Qt::AlignCenter;
        }
        auto *h = new QTableWidgetItem(head);
        h->setTextAlignment(align);
        MSF_chann->setHorizontalHeaderItem(c, h);
        MSF_chann->item(0, c)->setText(head);
        MSF_chann->setColumnWidth(c, qMax(header->sectionSizeHint(c), content[c]));
        columns += MSF_chann->columnWidth(c);
    }
    // The table shows every column beside its row numbers and scroll bar where the client area
    // allows; where it does not, the table scrolls sideways.
    const int table = columns + MSF_chann->verticalHeader()->sizeHint().width()
                      + MSF_chann->verticalScrollBar()->sizeHint().width() + 2 * MSF_chann->frameWidth();

    Command_Clear->setText(tr("Clear"));
    Command_Close->setText(tr("Close"));
    Command_Edit->setText(tr("Channel Edit"));
    Command_Help->setText(tr("Help"));

    const QSize main = Host::Main_Size();
    const QSize inner = Host::Inner_Size();
    const int w = int(main.width() / 1.2);
    const int h = int(main.height() / 1.3);
    const int top = qMax(0, (inner.height() - h) / 8);
    const int left = qMax(0, (inner.width() - w) / 2);
    Frame = Host::Show_Child(this, QRect(left, top, w, h));
    if (Frame) {
        const QMargins m = layout()->contentsMargins();
        const int chrome = Frame->minimumSizeHint().width() - minimumSizeHint().width();
        Host::Fit_In_Area(Frame, QSize(table + m.left() + m.right() + chrome, 0));
    }
    if (Frame)
        connect(Frame, &QMdiSubWindow::aboutToActivate, this, &frm_chann::Form_Activate);

    Text_Edit->hide();
    for (int n = 1; n <= Chann_Count; ++n)
        Set_Cell(n, 0, QString::number(n));
    Cur_Chann = 1;
    Redraw_All();
    Set_Caption();
    MSF_chann->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Drawing

QString frm_chann::Cell(int row, int col) const
{
    const QTableWidgetItem *item = MSF_chann->item(row, col);
    return item ? item->text() : QString();
}

void frm_chann::Set_Cell(int row, int col, const QString &text)
{
    if (QTableWidgetItem *item = MSF_chann->item(row, col))
        item->setText(text);   // an unchanged text costs nothing: the item ignores it
}

int frm_chann::Cur_Row() const
{
    return MSF_chann->currentRow();
}

int frm_chann::Cur_Col() const
{
    return MSF_chann->currentColumn();
}

void frm_chann::Fill_Chann_Row(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    const Integer *b = Radio_Data[n];
    if (b[0] == 0xFF) {
        // An empty channel shows only its number. Whatever else its record holds stays as the file
        // or the radio had it: drawing a row writes nothing.
        for (int c = 1; c <= 7; ++c)
            Set_Cell(n, c, QString());
        return;
    }

    // A tone pair that selects no entry leaves the cell's previous text.
    const auto tone_text = [this](int type, int index) {
        const int entry = Cov_Code2Tone(type, index);
        if (entry < 0)
            return QString();
        return entry == 0 ? tr("OFF") : Tone_List[entry];
    };

    Set_Cell(n, 1, Cov_Bcd2Freq(b[0], b[1], b[2], b[3]));

    const QString decode = tone_text(b[8], b[9]);
    if (!decode.isNull())
        Set_Cell(n, 3, decode);

    Set_Cell(n, 2, Tx_Display_Text(Tx_Steps(n)));

    const QString encode = tone_text(b[10], b[11]);
    if (!encode.isNull())
        Set_Cell(n, 4, encode);

    // A power past the list (3) is no such power: the cell keeps what it showed.
    const int power = Field_Value(n, Rec::Power);
    if (power < Rec::Power.Items())
        Set_Cell(n, 5, Field_Item(Rec::Power, power));
    Set_Cell(n, 6, Field_Item(Rec::Wide, Field_Value(n, Rec::Wide)));

    for (int i = 0; i < 640; ++i)
        Name_Buf[i] = Integer(Name_Byte(i));
    Set_Cell(n, 7, Chann_Name(n));
}

void frm_chann::Clear_Chann(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    for (int c = 3; c <= 7; ++c)
        Set_Cell(n, c, QString());
    for (int i = 0; i < Block_Bytes; ++i)
        Radio_Data[n][i] = 0xFF;
}

void frm_chann::Redraw_All()
{
    for (int n = 1; n <= Chann_Count; ++n)
        Fill_Chann_Row(n);
    // The cell under an open editor changed elsewhere: the editor's text is of the old image and must
    // never be committed over the new one.
    if (Open_Row >= 1 && Open_Row <= Chann_Count && Cell(Open_Row, Open_Col) != Open_Text)
        Close_Editors();
}

void frm_chann::Set_Caption()
{
    setWindowTitle(tr("Channel Information [ Channel - ") + Num_Text(Cur_Chann) + QStringLiteral(" ]"));
}

void frm_chann::Image_Replaced()
{
    // A new image (file, radio): nothing an editor shows of the old one may be committed.
    if (Closed)
        return;
    Close_Editors();
    Redraw_All();
}

void frm_chann::Image_Changed_Elsewhere(QObject *source)
{
    // The table's own commits are drawn already; one running now finishes before anything else.
    if (Closed || Busy || source == this)
        return;
    Redraw_All();
}

void frm_chann::Command_Clear_Click()
{
    Old_Text.clear();
    Close_Editors();
    for (int b = Name_Block; b < Name_Block + 40; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = 0xFF;
    for (int n = 1; n <= Chann_Count; ++n) {
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[n][i] = 0xFF;
        Fill_Chann_Row(n);
    }
    Announce_Change(tr("clear all channels"));
}

void frm_chann::Command_Edit_Click()
{
    // The dialog opens on the channel of the row the cursor is on.
    const int r = Cur_Row();
    if (r >= 1 && r <= Chann_Count) {
        Cur_Chann = Integer(r);
        Set_Caption();
    }
    Chann_Windows::Open_Edit();
}

void frm_chann::Command_Close_Click()
{
    close();
    // The edit dialog and the channel-file dialogs belong to this table's work too. (Only this
    // button takes them along: a table reloaded for a language switch leaves the dialog open.)
    Host::Close_Open_Named("Form_Chann_Edit");
    Host::Close_Open_Named("Form_open_chann");
    Host::Close_Open_Named("Form_save_chann");
}

void frm_chann::Command_Help_Click()
{
    Show_Help(QStringLiteral("frm_chann"));
}

void frm_chann::Form_Activate()
{
    // Other windows change the image (edit dialog, file open, radio read): show what it holds now.
    Redraw_All();
}

void frm_chann::closeEvent(QCloseEvent *event)
{
    Busy = true;   // an edit still open is dropped with the window
    Closed = true;
    Chann_Open = False_Flag;
    QWidget::closeEvent(event);
}

bool frm_chann::event(QEvent *event)
{
    // As a child window, activation comes from its frame (aboutToActivate); on its own it is the
    // window system's activation.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow *>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}
