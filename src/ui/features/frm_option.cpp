// SPDX-License-Identifier: GPL-3.0-or-later
// The window itself: its controls, layout, captions and lists, and its life in the main window.
#include "frm_option.h"

#include "core/codecs.h"
#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "ui/edit_guards.h"
#include "ui/host.h"
#include "ui/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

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

} // namespace

frm_option *frm_option::Open()
{
    Host::Close_Open<frm_option>();
    auto *w = new frm_option;
    w->Form_Load();
    return w;
}

frm_option::frm_option(QWidget *parent)
    : QWidget(parent)
{
    Option_Open = True_Flag;
    setObjectName(QStringLiteral("frm_option"));
    setAttribute(Qt::WA_DeleteOnClose);
    Build_Layout();
}

void frm_option::Build_Layout()
{
    const auto group = [this](const char *name) {
        auto *g = new QGroupBox(this);
        g->setObjectName(QLatin1String(name));
        return g;
    };
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto list = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    const auto check = [this](const char *name) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->installEventFilter(this);
        return e;
    };

    Frame2 = group("Frame2");
    Frame_VOX = group("Frame_VOX");
    Frame5 = group("Frame5");
    Frame_mode = group("Frame_mode");
    Frame_PowerOn = group("Frame_PowerOn");
    Frame_vfo = group("Frame_vfo");
    Frame_Freq_range = group("Frame_Freq_range");

    Label_tot = label("Label_tot");
    Label_sql = label("Label_sql");
    Label_APO = label("Label_APO");
    Label_lamp = label("Label_lamp");
    Label_mdf = label("Label_mdf");
    Label_Scan = label("Label_Scan");
    Label_KL_Mode = label("Label_KL_Mode");
    Label_vox_Lever = label("Label_vox_Lever");
    Label_VOX_Delay_Time = label("Label_VOX_Delay_Time");
    Combo_TOT = list("Combo_TOT");
    Combo_Sql = list("Combo_Sql");
    Combo_APO = list("Combo_APO");
    Combo_Lamp = list("Combo_Lamp");
    Combo_Mdf = list("Combo_Mdf");
    Combo_Scan = list("Combo_Scan");
    Combo_KL_Mode = list("Combo_KL_Mode");
    Combo_VOX_lever = list("Combo_VOX_lever");
    Combo_VOX_Delay_Time = list("Combo_VOX_Delay_Time");
    Check_FM_STRX = check("Check_FM_STRX");
    Check_Save = check("Check_Save");
    Check_Beep = check("Check_Beep");
    Check_Menu = check("Check_Menu");
    Check_ROGER = check("Check_ROGER");
    Check_VOX_ReceStop = check("Check_VOX_ReceStop");

    Option_freq = new QRadioButton(this);
    Option_freq->setObjectName(QStringLiteral("Option_freq"));
    Option_chann = new QRadioButton(this);
    Option_chann->setObjectName(QStringLiteral("Option_chann"));
    Check_Only_Chann = check("Check_Only_Chann");
    Label_RX_freq = label("Label_RX_freq");
    Text_RX_Freq = box("Text_RX_Freq");
    Label_Decode = label("Label_Decode");
    Combo_Decode = list("Combo_Decode");
    Check_DNI = check("Check_DNI");
    Label_Encode = label("Label_Encode");
    Combo_Encode = list("Combo_Encode");
    Check_ENI = check("Check_ENI");
    Label_Step = label("Label_Step");
    Combo_Step = list("Combo_Step");
    Label_Sft_d = label("Label_Sft_d");
    Combo_Sft_d = list("Combo_Sft_d");
    Label_offset = label("Label_offset");
    Text_Offset_Freq = box("Text_Offset_Freq");
    Label_WN = label("Label_WN");
    Combo_WN = list("Combo_WN");
    Label_TXP = label("Label_TXP");
    Combo_TXP = list("Combo_TXP");
    Check_VOX_SW = check("Check_VOX_SW");
    Check_Bcl = check("Check_Bcl");
    Check_TxStop = check("Check_TxStop");
    Label_From = label("Label_From");
    Text_pvfo_d0 = box("Text_pvfo_d0");
    Label_to = label("Label_to");
    Text_pvfo_d1 = box("Text_pvfo_d1");
    Label_MHZ = label("Label_MHZ");
    Label_MHZ->setText(QStringLiteral("MHZ"));

    Label_Pon_Mode = label("Label_Pon_Mode");
    Combo_Pon_Mode = list("Combo_Pon_Mode");
    Label_Pon_msg = label("Label_Pon_msg");
    Text_Pon_Msg = box("Text_Pon_Msg");
    Check_Pon_PWD = check("Check_Pon_PWD");
    Label_Pon_PWD = label("Label_Pon_PWD");
    Text_Pon_PWD = box("Text_Pon_PWD");

    Command_Close = new QPushButton(this);
    Command_Close->setObjectName(QStringLiteral("Command_Close"));
    Command_Help = new QPushButton(this);
    Command_Help->setObjectName(QStringLiteral("Command_Help"));

    // The VOX inhibit is kept off by every fill and before every write; the user never sees it.
    Check_VOX_ReceStop->setVisible(false);
    Check_VOX_ReceStop->setEnabled(false);
    // The INV boxes only show the polarity of the picked code; the list chooses it.
    Check_DNI->setEnabled(false);
    Check_ENI->setEnabled(false);

    // These two take typed text: text naming an item chooses it when the list is left (or on Enter),
    // as a click would; any other text is undone then, so the list never shows what is not stored.
    // Every other list discards typed keys.
    Combo_VOX_lever->setEditable(true);
    Combo_Sft_d->setEditable(true);
    for (QComboBox *c : {Combo_VOX_lever, Combo_Sft_d}) {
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
    Typed_Lists = {Combo_TOT, Combo_Sql,    Combo_APO,  Combo_Lamp,  Combo_Mdf,
                   Combo_Scan, Combo_KL_Mode, Combo_VOX_Delay_Time, Combo_Decode, Combo_Encode,
                   Combo_Step, Combo_WN,     Combo_TXP,  Combo_Pon_Mode};
    for (QComboBox *c : std::as_const(Typed_Lists))
        c->installEventFilter(this);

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

    // A list measures its smallest width once, the first time a layout asks, and keeps it: filled
    // only after the page is laid out, an empty list would keep the width of seven letters.
    Fill_Lists();

    // Left column: the general lists above the VOX lists.
    auto *g2 = new QGridLayout(Frame2);
    const QList<QPair<QLabel *, QComboBox *>> general = {
        {Label_tot, Combo_TOT},   {Label_sql, Combo_Sql},   {Label_APO, Combo_APO},
        {Label_lamp, Combo_Lamp}, {Label_mdf, Combo_Mdf},   {Label_Scan, Combo_Scan},
        {Label_KL_Mode, Combo_KL_Mode}};
    for (int r = 0; r < general.size(); ++r) {
        g2->addWidget(general[r].first, r, 0);
        g2->addWidget(general[r].second, r, 1);
    }
    g2->setColumnStretch(2, 1);
    auto *gv = new QGridLayout(Frame_VOX);
    gv->addWidget(Label_vox_Lever, 0, 0);
    gv->addWidget(Combo_VOX_lever, 0, 1);
    gv->addWidget(Label_VOX_Delay_Time, 1, 0);
    gv->addWidget(Combo_VOX_Delay_Time, 1, 1);
    gv->setColumnStretch(2, 1);

    // Middle column: work mode, power-on settings, the switches.
    auto *gm = new QGridLayout(Frame_mode);
    gm->addWidget(Option_freq, 0, 0);
    gm->addWidget(Option_chann, 0, 1);
    gm->addWidget(Check_Only_Chann, 1, 0, 1, 3);
    gm->setColumnStretch(2, 1);
    auto *gp = new QGridLayout(Frame_PowerOn);
    gp->addWidget(Label_Pon_Mode, 0, 0);
    gp->addWidget(Combo_Pon_Mode, 0, 1);
    gp->addWidget(Label_Pon_msg, 1, 0);
    gp->addWidget(Text_Pon_Msg, 1, 1);
    gp->addWidget(Check_Pon_PWD, 2, 0, 1, 2);
    gp->addWidget(Label_Pon_PWD, 3, 0);
    gp->addWidget(Text_Pon_PWD, 3, 1);
    gp->setColumnStretch(2, 1);
    auto *g5 = new QVBoxLayout(Frame5);
    for (QCheckBox *c : {Check_FM_STRX, Check_Save, Check_Beep, Check_Menu, Check_ROGER, Check_VOX_ReceStop})
        g5->addWidget(c);

    // Right column: frequency mode above the working range, the buttons below.
    auto *gf = new QGridLayout(Frame_vfo);
    int r = 0;
    gf->addWidget(Label_RX_freq, r, 0);
    gf->addWidget(Text_RX_Freq, r++, 1);
    gf->addWidget(Label_Decode, r, 0);
    gf->addWidget(Combo_Decode, r, 1);
    gf->addWidget(Check_DNI, r++, 2);
    gf->addWidget(Label_Encode, r, 0);
    gf->addWidget(Combo_Encode, r, 1);
    gf->addWidget(Check_ENI, r++, 2);
    gf->addWidget(Label_Step, r, 0);
    gf->addWidget(Combo_Step, r++, 1);
    gf->addWidget(Label_Sft_d, r, 0);
    gf->addWidget(Combo_Sft_d, r++, 1);
    gf->addWidget(Label_offset, r, 0);
    gf->addWidget(Text_Offset_Freq, r++, 1);
    gf->addWidget(Label_WN, r, 0);
    gf->addWidget(Combo_WN, r++, 1);
    gf->addWidget(Label_TXP, r, 0);
    gf->addWidget(Combo_TXP, r++, 1);
    auto *flags = new QHBoxLayout;
    flags->addWidget(Check_VOX_SW);
    flags->addWidget(Check_Bcl);
    flags->addWidget(Check_TxStop);
    flags->addStretch();
    gf->addLayout(flags, r++, 0, 1, 4);
    gf->setColumnStretch(3, 1);
    auto *gr = new QHBoxLayout(Frame_Freq_range);
    gr->addWidget(Label_From);
    gr->addWidget(Text_pvfo_d0);
    gr->addSpacing(8);
    gr->addWidget(Label_to);
    gr->addWidget(Text_pvfo_d1);
    gr->addWidget(Label_MHZ);
    gr->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(Frame2);
    left->addWidget(Frame_VOX);
    left->addStretch();
    auto *middle = new QVBoxLayout;
    middle->addWidget(Frame_mode);
    middle->addWidget(Frame_PowerOn);
    middle->addWidget(Frame5);
    middle->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_Close);
    buttons->addWidget(Command_Help);
    auto *right = new QVBoxLayout;
    right->addWidget(Frame_vfo);
    right->addWidget(Frame_Freq_range);
    right->addStretch();
    right->addLayout(buttons);

    // At a large font or on a small screen the page scrolls inside the window, so that no frame,
    // row or button is lost below the window's edge.
    Page = new QWidget;
    Page->setObjectName(QStringLiteral("Page"));
    auto *columns = new QHBoxLayout(Page);
    columns->addLayout(left, 1);
    columns->addLayout(middle, 1);
    columns->addLayout(right, 1);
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
    on_list(Combo_Sql, &frm_option::Combo_Sql_Click);
    on_list(Combo_TOT, &frm_option::Combo_TOT_Click);
    on_list(Combo_APO, &frm_option::Combo_APO_Click);
    on_list(Combo_Lamp, &frm_option::Combo_Lamp_Click);
    on_list(Combo_Mdf, &frm_option::Combo_Mdf_Click);
    on_list(Combo_Scan, &frm_option::Combo_Scan_Click);
    on_list(Combo_KL_Mode, &frm_option::Combo_KL_Mode_Click);
    on_list(Combo_VOX_lever, &frm_option::Combo_VOX_lever_Click);
    on_list(Combo_VOX_Delay_Time, &frm_option::Combo_VOX_Delay_Time_Click);
    on_list(Combo_Decode, &frm_option::Combo_Decode_Click);
    on_list(Combo_Encode, &frm_option::Combo_Encode_Click);
    on_list(Combo_Step, &frm_option::Combo_Step_Click);
    on_list(Combo_TXP, &frm_option::Combo_TXP_Click);
    on_list(Combo_WN, &frm_option::Combo_WN_Click);
    on_list(Combo_Sft_d, &frm_option::Combo_Sft_d_Click);
    on_list(Combo_Pon_Mode, &frm_option::Combo_Pon_Mode_Click);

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
    on_check(Check_FM_STRX, &frm_option::Check_FM_STRX_Click);
    on_check(Check_Save, &frm_option::Check_Save_Click);
    on_check(Check_Beep, &frm_option::Check_Beep_Click);
    on_check(Check_Menu, &frm_option::Check_Menu_Click);
    on_check(Check_ROGER, &frm_option::Check_ROGER_Click);
    on_check(Check_VOX_ReceStop, &frm_option::Check_VOX_ReceStop_Click);
    on_check(Option_chann, &frm_option::Option_chann_Click);
    on_check(Option_freq, &frm_option::Option_freq_Click);
    on_check(Check_Only_Chann, &frm_option::Check_Only_Chann_Click);
    on_check(Check_TxStop, &frm_option::Check_TxStop_Click);
    on_check(Check_VOX_SW, &frm_option::Check_VOX_SW_Click);
    on_check(Check_Bcl, &frm_option::Check_Bcl_Click);
    on_check(Check_Pon_PWD, &frm_option::Check_Pon_PWD_Click);

    connect(Text_RX_Freq, &QLineEdit::textChanged, this, &frm_option::Text_RX_Freq_Change);
    connect(Text_Offset_Freq, &QLineEdit::textChanged, this, &frm_option::Text_Offset_Freq_Change);
    connect(Text_Pon_Msg, &QLineEdit::textChanged, this, &frm_option::Text_Pon_Msg_Change);
    connect(Text_Pon_PWD, &QLineEdit::textChanged, this, &frm_option::Text_Pon_PWD_Change);
    // Boxes that store as they are typed: the other windows follow each key, the undo history takes
    // one step when the box is left.
    for (QLineEdit *box : Typed_Boxes())
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (Loaded && !Closing && Fill_Depth == 0 && Handling == 0) {
                Typed_Unnamed.insert(box);
                Image_Changed(this);
            }
        });
    const QList<QPair<QWidget *, QWidget *>> labels = {
        {Combo_Sql, Label_sql}, {Combo_TOT, Label_tot}, {Combo_APO, Label_APO}, {Combo_Lamp, Label_lamp},
        {Combo_Mdf, Label_mdf}, {Combo_Scan, Label_Scan}, {Combo_KL_Mode, Label_KL_Mode},
        {Combo_VOX_lever, Label_vox_Lever}, {Combo_VOX_Delay_Time, Label_VOX_Delay_Time},
        {Combo_Decode, Label_Decode}, {Combo_Encode, Label_Encode}, {Combo_Step, Label_Step},
        {Combo_TXP, Label_TXP}, {Combo_WN, Label_WN}, {Combo_Sft_d, Label_Sft_d},
        {Combo_Pon_Mode, Label_Pon_Mode}, {Text_RX_Freq, Label_RX_freq}, {Text_Offset_Freq, Label_offset},
        {Text_pvfo_d0, Frame_Freq_range}, {Text_pvfo_d1, Frame_Freq_range}, {Text_Pon_Msg, Label_Pon_msg},
        {Text_Pon_PWD, Label_Pon_PWD}};
    for (const auto &l : labels)
        Step_Labels.insert(l.first, l.second);

    connect(Command_Close, &QPushButton::clicked, this, &frm_option::Command_Close_Click);
    connect(Command_Help, &QPushButton::clicked, this, &frm_option::Command_Help_Click);

    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, &frm_option::Image_Replaced);
    connect(Image_Notifier(), &Image_Signals::imageChanged, this, &frm_option::Image_Changed_Elsewhere);
    On_Commit_Pending(this, [this] { Commit_Pending(); }, [this] { return Pending_Step(); });
}

void frm_option::Form_Load()
{
    Set_Captions();
    // The left column's lists line up at one width, whatever the language's longest item.
    const QList<QComboBox *> column = {Combo_TOT, Combo_Sql,  Combo_APO,       Combo_Lamp,          Combo_Mdf,
                                     Combo_Scan, Combo_KL_Mode, Combo_VOX_lever, Combo_VOX_Delay_Time};
    int width = 0;
    for (QComboBox *c : column)
        width = qMax(width, c->sizeHint().width());
    for (QComboBox *c : column)
        c->setMinimumWidth(width);

    // Nearly the main window's size, at the top; never smaller than the controls need.
    const QSize main = Host::Main_Size();
    QSize size(int(main.width() / 1.04), int(main.height() / 1.25));
    const int left = qMax(0, (main.width() - size.width()) / 2 - Host::Twips(100));
    if (QMdiSubWindow *sub = Host::Show_Child(this, QRect(QPoint(left, 0), size))) {
        // Large enough to show the whole page without scrolling where the client area allows.
        const QSize chrome = sub->minimumSizeHint() - minimumSizeHint();
        Host::Fit_In_Area(sub, Page->minimumSizeHint() + chrome);
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, &frm_option::Subwindow_Activated);
    }

    Load_Options();
    Loaded = true;
    Warn_Duplex();
}

void frm_option::Set_Captions()
{
    setWindowTitle(tr("Optional Features"));
    Command_Close->setText(tr("Close"));
    Command_Help->setText(tr("Help"));

    Frame_VOX->setTitle(tr("VOX", "frame"));
    Label_tot->setText(tr("Time Out Timer[Min]"));
    Label_sql->setText(tr("Squelch Level"));
    Label_APO->setText(tr("APO[Hour]"));
    Label_lamp->setText(tr("Back Light"));
    Label_mdf->setText(tr("Channel Disp Way"));
    Label_Scan->setText(tr("Scans"));
    Label_KL_Mode->setText(tr("KeyLock Mode"));
    Label_vox_Lever->setText(tr("VOV Gain Level"));
    Label_VOX_Delay_Time->setText(tr("VOX Delay Time[S]"));
    Check_FM_STRX->setText(tr("Receiver When Radio Working"));
    Check_Save->setText(tr("Save"));
    Check_Beep->setText(tr("Beep"));
    Check_Menu->setText(tr("Manual set-up"));
    Check_ROGER->setText(tr("Roger"));
    Check_VOX_ReceStop->setText(tr("VOX Inhibit on Receive"));

    Frame_mode->setTitle(tr("Work Mode"));
    Option_freq->setText(tr("Frequncy", "work mode"));
    Option_chann->setText(tr("Channel", "work mode"));
    Check_Only_Chann->setText(tr("Only Channel Mode"));
    Frame_vfo->setTitle(tr("Frequncy Mode"));
    Label_RX_freq->setText(tr("RX Frequncy(MHZ)"));
    Label_Decode->setText(tr("Decode"));
    Label_Encode->setText(tr("Encode"));
    Check_DNI->setText(tr("INV"));
    Check_ENI->setText(tr("INV"));
    Label_Step->setText(tr("Step(KHZ)"));
    Label_Sft_d->setText(tr("Duplex"));
    Label_offset->setText(tr("Offset Frequncy(MHZ) "));
    Label_WN->setText(tr("Wide / Narrow"));
    Label_TXP->setText(tr("TX Power"));
    Check_VOX_SW->setText(tr("VOX", "switch"));
    Check_Bcl->setText(tr("BCL"));
    Check_TxStop->setText(tr("TX Stop"));
    Frame_Freq_range->setTitle(tr("Frequncy Range"));
    Label_From->setText(tr("From"));
    Label_to->setText(tr("to"));

    Frame_PowerOn->setTitle(tr("Power On"));
    Label_Pon_Mode->setText(tr("MsgMode"));
    Label_Pon_msg->setText(tr("PowerOn MSG"));
    Check_Pon_PWD->setText(tr("Radio Password"));
    Label_Pon_PWD->setText(tr("Password Pin"));
}

void frm_option::Fill_Lists()
{
    const auto numbers = [](int from, int to) {
        QStringList out;
        for (int n = from; n <= to; ++n)
            out.append(QString::number(n));
        return out;
    };
    QStringList tones;
    for (int e = 0; e <= Tone_Last; ++e)
        tones.append(Tone_List[e].trimmed());

    const QList<QPair<QComboBox *, QStringList>> lists = {
        {Combo_TOT, QStringList{tr("Off")} + numbers(1, 7)},
        {Combo_Sql, numbers(0, 9)},
        {Combo_APO, QStringList{tr("Off")} + numbers(1, 15)},
        {Combo_Lamp, {tr("Off"), tr("Key", "back light"), tr("Cont")}},
        {Combo_Mdf, {tr("Frequncy", "channel display"), tr("Name")}},
        {Combo_Scan, {tr("TO"), tr("CO"), tr("SE")}},
        {Combo_KL_Mode, {tr("Key&UPDN"), tr("PTTLock"), tr("Key", "key lock"), tr("ALL")}},
        {Combo_VOX_lever, numbers(1, 8)},
        {Combo_VOX_Delay_Time, numbers(1, 4)},
        {Combo_Decode, tones},
        {Combo_Encode, tones},
        {Combo_Step, {QStringLiteral("5K"), QStringLiteral("6.25K"), QStringLiteral("10K"),
                      QStringLiteral("12.5K"), QStringLiteral("25K"), QStringLiteral("37.5K"),
                      QStringLiteral("50K"), QStringLiteral("100K")}},
        {Combo_Sft_d, {tr("Off"), tr("Plus"), tr("Minus")}},
        {Combo_WN, {tr("Narrow"), tr("Wide")}},
        {Combo_TXP, {tr("Low"), tr("Mid"), tr("High")}},
        {Combo_Pon_Mode, {tr("Off"), tr("DC"), tr("MSG")}},
    };
    // Filling a list must not write anything: only Load_Options puts values into the lists.
    for (const auto &l : lists) {
        const QSignalBlocker block(l.first);
        l.first->clear();
        l.first->addItems(l.second);
        l.first->setCurrentIndex(-1);
    }
}

// ---------------------------------------------------------------------------------------------
// Window life

void frm_option::Image_Replaced()
{
    // What was typed belongs to the image that is gone.
    Typed_Unnamed.clear();
    if (Loaded && !Closing && Fill_Depth == 0) {
        Load_Options();
        Warn_Duplex();
    }
}

void frm_option::Image_Changed_Elsewhere(QObject *source)
{
    if (source == this || !Loaded || Closing || Fill_Depth > 0 || Leave_Depth > 0)
        return;
    for (QLineEdit *e : {Text_RX_Freq, Text_Offset_Freq, Text_pvfo_d0, Text_pvfo_d1})
        if (e->isModified())
            return;   // being typed: it is taken when the box is left, or before a save or write
    Load_Options();
    Warn_Duplex();
}

bool frm_option::event(QEvent *event)
{
    // On its own (no main window) the window is activated as a top-level window; inside the main
    // window its subwindow's activation counts instead.
    if (event->type() == QEvent::WindowActivate && isWindow() && Loaded && !Closing && Fill_Depth == 0) {
        Load_Options();
        Warn_Duplex();
    }
    return QWidget::event(event);
}

void frm_option::Subwindow_Activated(QMdiSubWindow *sub)
{
    if (sub && sub == parentWidget() && Loaded && !Closing && Fill_Depth == 0) {
        Load_Options();
        Warn_Duplex();
    }
}

void frm_option::Command_Close_Click()
{
    close();
}

void frm_option::Command_Help_Click()
{
    Show_Help(QStringLiteral("frm_option"));
}

void frm_option::closeEvent(QCloseEvent *event)
{
    Closing = true;
    Option_Open = False_Flag;
    QWidget::closeEvent(event);
}
