// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as a table, and what walks it: making the controls, their rules for typed
// text, the layout, the wiring to the handlers, the captions and the lists.
#include "frm_option.h"

#include "core/codecs.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"
#include "ui/edit_guards.h"
#include "ui/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <type_traits>

namespace {

// Power-on message characters: the radio's character set, lower-case letters taken as capitals (so
// that pasted text is stored as it is shown).
class Message_Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        for (QChar c : std::as_const(input))
            if (Cov_Char2Code(QString(c)) == 11 && c != QLatin1Char(' '))
                return Invalid;
        return Acceptable;
    }
};

// The tone lists offer the tone table; every other list offers its setting's items (the field table).
QStringList Tone_Items()
{
    QStringList tones;
    for (int e = 0; e <= Tone_Last; ++e)
        tones.append(Tone_List[e].trimmed());
    return tones;
}

} // namespace

// A member and its objectName, spelt once.
#define NAMED(member) #member, &frm_option::member
#define NO_LABEL nullptr, nullptr

// The page: three columns of frames, the buttons under the right one. The table's order is the
// order of the frames in their columns.
//   area, frame, title, shape, stretching column, page column (or -1), and for an area inside
//   another: that area and the cell there
const QList<frm_option::Frame> frm_option::Frame_Table = {
    {Area::General, NAMED(Frame2), {}, Shape::Grid, 2, 0, Area::General, 0, 0, 0},
    {Area::VOX, NAMED(Frame_VOX), QT_TRANSLATE_NOOP3("frm_option", "VOX", "frame"),
     Shape::Grid, 2, 0, Area::General, 0, 0, 0},
    {Area::Mode, NAMED(Frame_mode), {QT_TRANSLATE_NOOP("frm_option", "Work Mode")},
     Shape::Grid, 2, 1, Area::General, 0, 0, 0},
    {Area::Power_On, NAMED(Frame_PowerOn), {QT_TRANSLATE_NOOP("frm_option", "Power On")},
     Shape::Grid, 2, 1, Area::General, 0, 0, 0},
    {Area::Switches, NAMED(Frame5), {}, Shape::Column, 0, 1, Area::General, 0, 0, 0},
    {Area::Vfo, NAMED(Frame_vfo), {QT_TRANSLATE_NOOP("frm_option", "Frequncy Mode")},
     Shape::Grid, 3, 2, Area::General, 0, 0, 0},
    {Area::Vfo_Flags, NO_LABEL, {}, Shape::Line, 0, -1, Area::Vfo, 8, 0, 4},
    {Area::Range, NAMED(Frame_Freq_range), {QT_TRANSLATE_NOOP("frm_option", "Frequncy Range")},
     Shape::Line, 0, 2, Area::General, 0, 0, 0},
    {Area::Buttons, NO_LABEL, {}, Shape::Line_Right, 0, 2, Area::General, 0, 0, 0},
};

// Every control, in the order it is made. A list's label sits in the cell before it.
//   control, area, row, column, span, label;
//   caption (the label's, or the control's own);
//   setting or switch, handler, list items, look, space before it in a line
const QList<frm_option::Control> frm_option::Control_Table = {
    // general settings
    {NAMED(Combo_TOT), Area::General, 0, 1, 1, NAMED(Label_tot),
     {},
     Setting::TOT, &frm_option::Combo_TOT_Click, nullptr, Plain, 0},
    {NAMED(Combo_Sql), Area::General, 1, 1, 1, NAMED(Label_sql),
     {},
     Setting::Sql, &frm_option::Combo_Sql_Click, nullptr, Plain, 0},
    {NAMED(Combo_APO), Area::General, 2, 1, 1, NAMED(Label_APO),
     {},
     Setting::APO, &frm_option::Combo_APO_Click, nullptr, Plain, 0},
    {NAMED(Combo_Lamp), Area::General, 3, 1, 1, NAMED(Label_lamp),
     {},
     Setting::Lamp, &frm_option::Combo_Lamp_Click, nullptr, Plain, 0},
    {NAMED(Combo_Mdf), Area::General, 4, 1, 1, NAMED(Label_mdf),
     {},
     Setting::Mdf, &frm_option::Combo_Mdf_Click, nullptr, Plain, 0},
    {NAMED(Combo_Scan), Area::General, 5, 1, 1, NAMED(Label_Scan),
     {},
     Setting::Scan, &frm_option::Combo_Scan_Click, nullptr, Plain, 0},
    {NAMED(Combo_KL_Mode), Area::General, 6, 1, 1, NAMED(Label_KL_Mode),
     {},
     Setting::KL_Mode, &frm_option::Combo_KL_Mode_Click, nullptr, Plain, 0},
    {NAMED(Combo_VOX_lever), Area::VOX, 0, 1, 1, NAMED(Label_vox_Lever),
     {},
     Setting::VOX_Level, &frm_option::Combo_VOX_lever_Click, nullptr, Editable, 0},
    {NAMED(Combo_VOX_Delay_Time), Area::VOX, 1, 1, 1, NAMED(Label_VOX_Delay_Time),
     {},
     Setting::VOX_Delay, &frm_option::Combo_VOX_Delay_Time_Click, nullptr, Plain, 0},
    {NAMED(Check_FM_STRX), Area::Switches, 0, 0, 1, NO_LABEL,
     {},
     Switch::FM_STRX, &frm_option::Check_FM_STRX_Click, nullptr, Plain, 0},
    {NAMED(Check_Save), Area::Switches, 0, 0, 1, NO_LABEL,
     {},
     Switch::Save, &frm_option::Check_Save_Click, nullptr, Plain, 0},
    {NAMED(Check_Beep), Area::Switches, 0, 0, 1, NO_LABEL,
     {},
     Switch::Beep, &frm_option::Check_Beep_Click, nullptr, Plain, 0},
    {NAMED(Check_Menu), Area::Switches, 0, 0, 1, NO_LABEL,
     {},
     Switch::Menu, &frm_option::Check_Menu_Click, nullptr, Plain, 0},
    {NAMED(Check_ROGER), Area::Switches, 0, 0, 1, NO_LABEL,
     {},
     Switch::Roger, &frm_option::Check_ROGER_Click, nullptr, Plain, 0},
    // The VOX inhibit is kept off by every fill and before every write; the user never sees it.
    {NAMED(Check_VOX_ReceStop), Area::Switches, 0, 0, 1, NO_LABEL,
     {},
     &Opt::Vox_Rece_Stop,
     &frm_option::Check_VOX_ReceStop_Click, nullptr, Hidden, 0},

    // work mode (the frequency button is the channel-mode switch's other side)
    {NAMED(Option_freq), Area::Mode, 0, 0, 1, NO_LABEL,
     {},
     Switch::Chann_Mode, &frm_option::Option_freq_Click, nullptr, Off_Item, 0},
    {NAMED(Option_chann), Area::Mode, 0, 1, 1, NO_LABEL,
     {},
     Switch::Chann_Mode, &frm_option::Option_chann_Click, nullptr, On_Item, 0},
    {NAMED(Check_Only_Chann), Area::Mode, 1, 0, 3, NO_LABEL,
     {},
     Switch::Only_Chann, &frm_option::Check_Only_Chann_Click, nullptr, Plain, 0},

    // frequency mode; the INV boxes only show the polarity of the picked code, the list chooses it
    {NAMED(Text_RX_Freq), Area::Vfo, 0, 1, 1, NAMED(Label_RX_freq),
     {},
     &Vfo::Rx,
     &frm_option::Text_RX_Freq_Change, nullptr, Plain, 0},
    {NAMED(Combo_Decode), Area::Vfo, 1, 1, 1, NAMED(Label_Decode),
     {},
     &Vfo::Decode,
     &frm_option::Combo_Decode_Click, Tone_Items, Plain, 0},
    {NAMED(Check_DNI), Area::Vfo, 1, 2, 1, NO_LABEL,
     {QT_TRANSLATE_NOOP("frm_option", "INV")},
     {}, {}, nullptr, Shows_Only, 0},
    {NAMED(Combo_Encode), Area::Vfo, 2, 1, 1, NAMED(Label_Encode),
     {},
     &Vfo::Encode,
     &frm_option::Combo_Encode_Click, Tone_Items, Plain, 0},
    {NAMED(Check_ENI), Area::Vfo, 2, 2, 1, NO_LABEL,
     {QT_TRANSLATE_NOOP("frm_option", "INV")},
     {}, {}, nullptr, Shows_Only, 0},
    {NAMED(Combo_Step), Area::Vfo, 3, 1, 1, NAMED(Label_Step),
     {},
     Setting::Vfo_Step, &frm_option::Combo_Step_Click, nullptr, Plain, 0},
    {NAMED(Combo_Sft_d), Area::Vfo, 4, 1, 1, NAMED(Label_Sft_d),
     {},
     Setting::Vfo_Shift, &frm_option::Combo_Sft_d_Click, nullptr, Editable, 0},
    {NAMED(Text_Offset_Freq), Area::Vfo, 5, 1, 1, NAMED(Label_offset),
     {},
     &Vfo::Offset,
     &frm_option::Text_Offset_Freq_Change, nullptr, Plain, 0},
    {NAMED(Combo_WN), Area::Vfo, 6, 1, 1, NAMED(Label_WN),
     {},
     Setting::Vfo_Wide, &frm_option::Combo_WN_Click, nullptr, Plain, 0},
    {NAMED(Combo_TXP), Area::Vfo, 7, 1, 1, NAMED(Label_TXP),
     {},
     Setting::Vfo_Power, &frm_option::Combo_TXP_Click, nullptr, Plain, 0},
    {NAMED(Check_VOX_SW), Area::Vfo_Flags, 0, 0, 1, NO_LABEL,
     {},
     Switch::Vfo_VOX, &frm_option::Check_VOX_SW_Click, nullptr, Plain, 0},
    {NAMED(Check_Bcl), Area::Vfo_Flags, 0, 0, 1, NO_LABEL,
     {},
     Switch::Vfo_Bcl, &frm_option::Check_Bcl_Click, nullptr, Plain, 0},
    {NAMED(Check_TxStop), Area::Vfo_Flags, 0, 0, 1, NO_LABEL,
     {},
     Switch::Vfo_TxStop, &frm_option::Check_TxStop_Click, nullptr, Plain, 0},

    // working range: taken when a box is left, named after the frame
    {NAMED(Text_pvfo_d0), Area::Range, 0, 0, 1, NAMED(Label_From),
     {QT_TRANSLATE_NOOP("frm_option", "From")},
     {}, {}, nullptr, Step_By_Frame, 0},
    {NAMED(Text_pvfo_d1), Area::Range, 0, 0, 1, NAMED(Label_to),
     {QT_TRANSLATE_NOOP("frm_option", "to")},
     {}, {}, nullptr, Step_By_Frame, 8},
    {NAMED(Label_MHZ), Area::Range, 0, 0, 1, NO_LABEL,
     {"MHZ"},
     {}, {}, nullptr, Fixed_Text, 0},

    // power-on display and password
    {NAMED(Combo_Pon_Mode), Area::Power_On, 0, 1, 1, NAMED(Label_Pon_Mode),
     {},
     Setting::Pon_Mode, &frm_option::Combo_Pon_Mode_Click, nullptr, Plain, 0},
    {NAMED(Text_Pon_Msg), Area::Power_On, 1, 1, 1, NAMED(Label_Pon_msg),
     {},
     &Opt::Pon_Message,
     &frm_option::Text_Pon_Msg_Change, nullptr, Plain, 0},
    {NAMED(Check_Pon_PWD), Area::Power_On, 2, 0, 2, NO_LABEL,
     {},
     Switch::Pon_PWD, &frm_option::Check_Pon_PWD_Click, nullptr, Plain, 0},
    {NAMED(Text_Pon_PWD), Area::Power_On, 3, 1, 1, NAMED(Label_Pon_PWD),
     {},
     &Opt::Pon_Password,
     &frm_option::Text_Pon_PWD_Change, nullptr, Plain, 0},

    {NAMED(Command_Close), Area::Buttons, 0, 0, 1, NO_LABEL,
     {QT_TRANSLATE_NOOP("frm_option", "Close")},
     {}, &frm_option::Command_Close_Click, nullptr, Plain, 0},
    {NAMED(Command_Help), Area::Buttons, 0, 0, 1, NO_LABEL,
     {QT_TRANSLATE_NOOP("frm_option", "Help")},
     {}, &frm_option::Command_Help_Click, nullptr, Plain, 0},
};

#undef NAMED
#undef NO_LABEL

QWidget *frm_option::Widget_Of(const frm_option *w, const Control &c)
{
    return std::visit(
        [w, &c](auto member) -> QWidget * {
            if constexpr (std::is_same_v<decltype(member), std::nullptr_t>)
                return w->findChild<QCheckBox *>(QLatin1String(c.name));   // once placed, inside its frame
            else
                return w->*member;
        },
        c.member);
}

void frm_option::Build_Layout()
{
    Make_Controls();
    Set_Box_Rules();
    // A list measures its smallest width once, the first time a layout asks, and keeps it: filled
    // only after the page is laid out, an empty list would keep the width of seven letters.
    Fill_Lists();
    Place_Controls();
    Wire_Controls();
}

void frm_option::Make_Controls()
{
    for (const Frame &f : Frame_Table)
        if (f.box) {
            this->*f.box = new QGroupBox(this);
            (this->*f.box)->setObjectName(QLatin1String(f.name));
        }
    for (const Control &c : Control_Table) {
        if (c.label) {
            this->*c.label_member = new QLabel(this);
            (this->*c.label_member)->setObjectName(QLatin1String(c.label));
        }
        std::visit(
            [this, &c](auto member) {
                if constexpr (std::is_same_v<decltype(member), std::nullptr_t>) {
                    (new QCheckBox(this))->setObjectName(QLatin1String(c.name));
                } else {
                    using W = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                    W *w = new W(this);
                    w->setObjectName(QLatin1String(c.name));
                    if constexpr (std::is_same_v<W, QComboBox>)
                        w->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                    if constexpr (std::is_same_v<W, QLineEdit>)
                        w->installEventFilter(this);
                    this->*member = w;
                }
            },
            c.member);
    }

    for (const Control &c : Control_Table) {
        QWidget *w = Widget_Of(this, c);
        if (c.look & Hidden) {
            w->setVisible(false);
            w->setEnabled(false);
        }
        if (c.look & Shows_Only)
            w->setEnabled(false);
    }

    // The editable lists take typed text: text naming an item chooses it when the list is left (or
    // on Enter), as a click would; any other text is undone then, so the list never shows what is
    // not stored. Every other list discards typed keys.
    QList<QComboBox *> editable;
    for (const Control &c : Control_Table)
        if (c.look & Editable)
            editable.append(qobject_cast<QComboBox *>(Widget_Of(this, c)));
    for (QComboBox *c : std::as_const(editable)) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [c] {
            if (c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex()))
                c->setEditText(c->itemText(c->currentIndex()));
        });
    }
    // The wheel over a list scrolls the window until the user clicks the list.
    for (QComboBox *c : findChildren<QComboBox *>())
        Wheel_Needs_Click(c);
    Typed_Lists.clear();
    for (const Control &c : Control_Table)
        if (auto *list = qobject_cast<QComboBox *>(Widget_Of(this, c)); list && !list->isEditable())
            Typed_Lists.append(list);
    for (QComboBox *c : std::as_const(Typed_Lists))
        c->installEventFilter(this);
}

void frm_option::Set_Box_Rules()
{
    // Pasting bypasses the key rules; these keep pasted text to what typing could give. A comma is
    // a decimal point, typed or pasted: the box turns it into one.
    const QRegularExpression freq(QStringLiteral("[0-9.,]*"));
    Text_RX_Freq->setValidator(new QRegularExpressionValidator(freq, Text_RX_Freq));
    Text_pvfo_d0->setValidator(new QRegularExpressionValidator(freq, Text_pvfo_d0));
    Text_pvfo_d1->setValidator(new QRegularExpressionValidator(freq, Text_pvfo_d1));
    Text_Offset_Freq->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*[.,]?[0-9]*")), Text_Offset_Freq));
    for (QLineEdit *e : {Text_RX_Freq, Text_Offset_Freq, Text_pvfo_d0, Text_pvfo_d1})
        Decimal_Comma(e);
    Text_Pon_PWD->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text_Pon_PWD));
    Text_Pon_PWD->setMaxLength(4);
    Text_Pon_Msg->setValidator(new Message_Validator(Text_Pon_Msg));
    Text_Pon_Msg->setMaxLength(5);
    // Each box holds its longest value at the font in use; the range boxes stay that narrow.
    Text_Fit::Fit_Box(Text_RX_Freq, QStringLiteral("000.00000"));
    Text_Fit::Fit_Box(Text_Offset_Freq, QStringLiteral("000.00000"));
    Text_Fit::Fit_Box(Text_Pon_Msg, QString(Text_Pon_Msg->maxLength(), QLatin1Char('W')));
    Text_Fit::Fit_Box(Text_Pon_PWD, QString(Text_Pon_PWD->maxLength(), QLatin1Char('0')));
    for (QLineEdit *e : {Text_pvfo_d0, Text_pvfo_d1})
        Text_Fit::Fit_Box(e, QStringLiteral("0000.000"), true);
}

void frm_option::Place_Controls()
{
    // Each area's layout, then the areas inside others, then the controls in their cells.
    QMap<Area, QLayout *> layouts;
    for (const Frame &f : Frame_Table) {
        QWidget *box = f.box ? this->*f.box : nullptr;
        QLayout *l = nullptr;
        if (f.shape == Shape::Grid)
            l = new QGridLayout(box);
        else if (f.shape == Shape::Column)
            l = new QVBoxLayout(box);
        else
            l = new QHBoxLayout(box);
        if (f.shape == Shape::Line_Right)
            static_cast<QHBoxLayout *>(l)->addStretch();
        layouts.insert(f.area, l);
    }
    for (const Control &c : Control_Table) {
        QLayout *l = layouts.value(c.area);
        QWidget *w = Widget_Of(this, c);
        QLabel *label = c.label ? this->*c.label_member : nullptr;
        if (auto *grid = qobject_cast<QGridLayout *>(l)) {
            if (label)
                grid->addWidget(label, c.row, c.col - 1);
            grid->addWidget(w, c.row, c.col, 1, c.span);
            continue;
        }
        auto *box = static_cast<QBoxLayout *>(l);
        if (c.gap)
            box->addSpacing(c.gap);
        if (label)
            box->addWidget(label);
        box->addWidget(w);
    }

    // The page's columns: their frames top to bottom, spare height below them, then unframed lines
    // (the buttons).
    QVBoxLayout *columns_of[3] = {new QVBoxLayout, new QVBoxLayout, new QVBoxLayout};
    for (const Frame &f : Frame_Table) {
        QLayout *l = layouts.value(f.area);
        if (f.shape == Shape::Grid)
            static_cast<QGridLayout *>(l)->setColumnStretch(f.stretch, 1);
        else if (f.shape == Shape::Line)
            static_cast<QHBoxLayout *>(l)->addStretch();
        if (f.column < 0)
            static_cast<QGridLayout *>(layouts.value(f.parent))->addLayout(l, f.row, f.col, 1, f.span);
        else if (f.box)
            columns_of[f.column]->addWidget(this->*f.box);
    }
    for (QVBoxLayout *column : columns_of)
        column->addStretch();
    for (const Frame &f : Frame_Table)
        if (f.column >= 0 && !f.box)
            columns_of[f.column]->addLayout(layouts.value(f.area));

    // At a large font or on a small screen the page scrolls inside the window, so that no frame,
    // row or button is lost below the window's edge.
    Page = new QWidget;
    Page->setObjectName(QStringLiteral("Page"));
    auto *columns = new QHBoxLayout(Page);
    for (QVBoxLayout *column : columns_of)
        columns->addLayout(column, 1);
    Scroll_Page = new QScrollArea(this);
    Scroll_Page->setObjectName(QStringLiteral("Scroll_Page"));
    Scroll_Page->setFrameShape(QFrame::NoFrame);
    Scroll_Page->setWidgetResizable(true);
    // Tab goes to the controls; the area scrolls the one that takes the focus into view.
    Scroll_Page->setFocusPolicy(Qt::NoFocus);
    Scroll_Page->setWidget(Page);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Scroll_Page);
}

void frm_option::Wire_Controls()
{
    // A fill only shows the image: the handlers store what the user changes, and what a handler
    // changes on its way (a new receive frequency resets the duplex list), never what a fill puts
    // into a control. A value past the end of its list, or a bit no control shows, stays as stored
    // until a write sends it as shown. Each change the user makes is an undo step named after its
    // control; one a handler makes on its way belongs to the handler's step.
    const auto on_list = [this](QComboBox *c, void (frm_option::*slot)(int)) {
        const auto handle = [this, c, slot](int index) {
            ++Handling;
            (this->*slot)(index);
            --Handling;
            Announce(c);
        };
        connect(c, &QComboBox::currentIndexChanged, this, [this, handle](int index) {
            if (Fill_Depth == 0)
                handle(index);
        });
        // Picking the item a list already shows stores it when the image holds another value that
        // shows as it (one past the list's end, a tone pair off its list). A pick the handler has
        // just turned back (a duplex out of the band) is no longer what the list shows.
        connect(c, &QComboBox::activated, this, [this, c, handle](int index) {
            if (Fill_Depth == 0 && index == c->currentIndex() && !Holds(c, index))
                handle(index);
        });
    };
    const auto on_check = [this](QAbstractButton *b, void (frm_option::*slot)(bool)) {
        connect(b, &QAbstractButton::toggled, this, [this, b, slot](bool checked) {
            if (Fill_Depth > 0)
                return;
            ++Handling;
            (this->*slot)(checked);
            --Handling;
            Announce(b);
        });
    };
    for (const Control &c : Control_Table) {
        QWidget *w = Widget_Of(this, c);
        if (auto pick = std::get_if<void (frm_option::*)(int)>(&c.handler))
            on_list(qobject_cast<QComboBox *>(w), *pick);
        else if (auto tick = std::get_if<void (frm_option::*)(bool)>(&c.handler))
            on_check(qobject_cast<QAbstractButton *>(w), *tick);
        else if (const Field_Def *def = Def_Of(c.field); std::holds_alternative<std::monostate>(c.handler) && def
                 && def->Items() == 0 && qobject_cast<QCheckBox *>(w))
            // a switch with no handler of its own: the table says where its bit is
            connect(qobject_cast<QCheckBox *>(w), &QAbstractButton::toggled, this, [this, w, def](bool checked) {
                if (Fill_Depth > 0)
                    return;
                Put_Field_On(def->block, *def, checked);
                Announce(w);
            });
        else if (auto plain = std::get_if<void (frm_option::*)()>(&c.handler)) {
            if (auto *box = qobject_cast<QLineEdit *>(w))
                connect(box, &QLineEdit::textChanged, this, *plain);
            else
                connect(qobject_cast<QPushButton *>(w), &QPushButton::clicked, this, *plain);
        }
        // The label (or frame) whose text names the control's undo step.
        if (c.look & Step_By_Frame)
            Step_Labels.insert(w, Frame_Of(c.area));
        else if (c.label)
            Step_Labels.insert(w, this->*c.label_member);
    }

    // Boxes that store as they are typed: the other windows follow each key, the undo history takes
    // one step when the box is left.
    for (QLineEdit *box : Typed_Boxes())
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (Loaded && !Closing && Fill_Depth == 0 && Handling == 0) {
                Typed_Unnamed.insert(box);
                Image_Changed(this);
            }
        });

    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, &frm_option::Image_Replaced);
    connect(Image_Notifier(), &Image_Signals::imageChanged, this, &frm_option::Image_Changed_Elsewhere);
    On_Commit_Pending(this, [this] { Commit_Pending(); }, [this] { return Pending_Step(); });
}

QGroupBox *frm_option::Frame_Of(Area area) const
{
    for (const Frame &f : Frame_Table)
        if (f.area == area && f.box)
            return this->*f.box;
    return nullptr;
}

const Field_Def *frm_option::Def_Of(const Field &field)
{
    if (const Setting *s = std::get_if<Setting>(&field))
        return &Field_Of(*s);
    if (const Switch *b = std::get_if<Switch>(&field))
        return &Field_Of(*b);
    if (const Field_Def *const *d = std::get_if<const Field_Def *>(&field))
        return *d;
    return nullptr;
}

void frm_option::Set_Captions()
{
    setWindowTitle(tr("Optional Features"));
    for (const Frame &f : Frame_Table)
        if (f.box && f.title.text)
            (this->*f.box)->setTitle(tr(f.title.text, f.title.comment));
    for (const Control &c : Control_Table) {
        const Field_Def *def = Def_Of(c.field);
        const QString text = c.look & (Off_Item | On_Item) ? Field_Item(*def, c.look & On_Item ? 1 : 0)
                             : !c.caption.text && def ? Text_Of(def->label)
                             : c.look & Fixed_Text  ? QString::fromLatin1(c.caption.text)
                                                    : tr(c.caption.text, c.caption.comment);
        QWidget *shown = c.label ? this->*c.label_member : Widget_Of(this, c);
        if (auto *label = qobject_cast<QLabel *>(shown))
            label->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(shown))
            button->setText(text);
    }
}

void frm_option::Fill_Lists()
{
    // Filling a list must not write anything: only Load_Options puts values into the lists.
    for (const Control &c : Control_Table) {
        const Setting *setting = std::get_if<Setting>(&c.field);
        if (!c.items && !setting)
            continue;
        auto *list = qobject_cast<QComboBox *>(Widget_Of(this, c));
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(c.items ? c.items() : Field_Items(Field_Of(*setting)));
        list->setCurrentIndex(-1);
    }
}

bool frm_option::Holds(QComboBox *list, int index) const
{
    if (list == Combo_Decode || list == Combo_Encode) {
        const Field_Def &f = list == Combo_Decode ? Vfo::Decode : Vfo::Encode;
        int type, code;
        Cov_Tone2Code(index, type, code);
        return Cell(f.block, f.byte) == type && Cell(f.block, f.byte + 1) == code;
    }
    for (const Control &c : Control_Table)
        if (Widget_Of(this, c) == list)
            if (const Setting *s = std::get_if<Setting>(&c.field))
                return Setting_Field(*s) == index;
    return true;
}
