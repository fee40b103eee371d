// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_Chann_Edit.h"

#include "chann_record.h"
#include "chann_windows.h"
#include "key_ascii.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "core/prompt.h"
#include "ui/edit_guards.h"
#include "ui/host.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Chann_Freq;

Form_Chann_Edit *Form_Chann_Edit::Open()
{
    Host::Close_Open<Form_Chann_Edit>();
    auto *w = new Form_Chann_Edit;
    w->Form_Load();
    return w;
}

QWidget *Chann_Windows::Open_Edit()
{
    return Form_Chann_Edit::Open();
}

Form_Chann_Edit::Form_Chann_Edit(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Chann_Edit"));
    setAttribute(Qt::WA_DeleteOnClose);
    Make_Controls();
    Place_Controls();
    Wire_Controls();
}

void Form_Chann_Edit::Make_Controls()
{
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->installEventFilter(this);
        return e;
    };
    const auto list = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setMaxVisibleItems(20);
        c->installEventFilter(this);
        Wheel_Needs_Click(c);   // the wheel scrolls the window until the list is clicked
        return c;
    };
    const auto check = [this](const char *name) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };

    Label_CHN = label("Label_CHN");
    Text_CHN = box("Text_CHN");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setFixedHeight(Text_CHN->sizeHint().height());
    Label_RX_freq = label("Label_RX_freq");
    Text_RX_Freq = box("Text_RX_Freq");
    Label_TX_freq = label("Label_TX_freq");
    Text_TX_Freq = box("Text_TX_Freq");
    Decimal_Comma(Text_RX_Freq);
    Decimal_Comma(Text_TX_Freq);
    Label_Decode = label("Label_Decode");
    Combo_Decode = list("Combo_Decode");
    Label_Encode = label("Label_Encode");
    Combo_Encode = list("Combo_Encode");
    Label_TXP = label("Label_TXP");
    Combo_TXP = list("Combo_TXP");
    Label_WN = label("Label_WN");
    Combo_WN = list("Combo_WN");
    Label_Name = label("Label_Name");
    Text_Name = box("Text_Name");
    Check_VOX = check("Check_VOX");
    Check_Bcl = check("Check_Bcl");
    Check_Scan = check("Check_Scan");
    Check_TxStop = check("Check_TxStop");
    Command_Close = new QPushButton(this);
    Command_Close->setObjectName(QStringLiteral("Command_Close"));
    Command_Help = new QPushButton(this);
    Command_Help->setObjectName(QStringLiteral("Command_Help"));
}

void Form_Chann_Edit::Place_Controls()
{
    auto *number = new QHBoxLayout;
    number->setSpacing(2);
    number->addWidget(Text_CHN);
    number->addWidget(VScroll1);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(Label_CHN, 0, 0);
    grid->addLayout(number, 0, 1);
    grid->addWidget(Label_RX_freq, 1, 0);
    grid->addWidget(Text_RX_Freq, 1, 1);
    grid->addWidget(Label_TX_freq, 1, 2);
    grid->addWidget(Text_TX_Freq, 1, 3);
    grid->addWidget(Label_Decode, 2, 0);
    grid->addWidget(Combo_Decode, 2, 1);
    grid->addWidget(Label_Encode, 2, 2);
    grid->addWidget(Combo_Encode, 2, 3);
    grid->addWidget(Label_TXP, 3, 0);
    grid->addWidget(Combo_TXP, 3, 1);
    grid->addWidget(Label_WN, 3, 2);
    grid->addWidget(Combo_WN, 3, 3);
    grid->addWidget(Label_Name, 4, 0);
    grid->addWidget(Text_Name, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *checks = new QHBoxLayout;
    for (QCheckBox *c : {Check_VOX, Check_Bcl, Check_Scan, Check_TxStop})
        checks->addWidget(c);
    checks->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_Help);
    buttons->addWidget(Command_Close);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addSpacing(12);
    outer->addLayout(checks);
    outer->addStretch();
    outer->addLayout(buttons);
}

void Form_Chann_Edit::Wire_Controls()
{
    connect(Text_CHN, &QLineEdit::textChanged, this, &Form_Chann_Edit::Text_CHN_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form_Chann_Edit::VScroll1_Change);
    connect(Text_RX_Freq, &QLineEdit::textChanged, this, &Form_Chann_Edit::Text_RX_Freq_Change);
    // A list writes only when the user picks from it: showing a channel must not rewrite its
    // tones, also where the stored pair shows as a neighbouring entry.
    connect(Combo_Decode, &QComboBox::activated, this, &Form_Chann_Edit::Combo_Decode_Click);
    connect(Combo_Encode, &QComboBox::activated, this, &Form_Chann_Edit::Combo_Encode_Click);
    connect(Combo_TXP, &QComboBox::activated, this, &Form_Chann_Edit::Combo_TXP_Click);
    connect(Combo_WN, &QComboBox::activated, this, &Form_Chann_Edit::Combo_WN_Click);
    connect(Check_VOX, &QCheckBox::toggled, this, &Form_Chann_Edit::Check_VOX_Click);
    connect(Check_Bcl, &QCheckBox::toggled, this, &Form_Chann_Edit::Check_Bcl_Click);
    connect(Check_Scan, &QCheckBox::toggled, this, &Form_Chann_Edit::Check_Scan_Click);
    connect(Check_TxStop, &QCheckBox::toggled, this, &Form_Chann_Edit::Check_TxStop_Click);
    // The name is stored as the user edits it; showing a channel writes nothing (a name with a
    // leading blank, or a code without a character, stays as stored).
    connect(Text_Name, &QLineEdit::textEdited, this, &Form_Chann_Edit::Text_Name_Change);
    connect(Command_Close, &QPushButton::clicked, this, &Form_Chann_Edit::Command_Close_Click);
    connect(Command_Help, &QPushButton::clicked, this, &Form_Chann_Edit::Command_Help_Click);

    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, &Form_Chann_Edit::Image_Replaced);
    connect(Image_Notifier(), &Image_Signals::imageChanged, this, &Form_Chann_Edit::Image_Changed_Elsewhere);
    On_Commit_Pending(this, [this] { Commit_Pending(); }, [this] {
        // Commit_Pending takes the name, then the receive and the transmit frequency: the last one
        // pending is the step Undo takes back.
        if (Closing || Busy)
            return QString();
        if (Text_TX_Freq->isModified())
            return Chann_Record::Cell_Step(Cur_Chann, 2);
        if (Text_RX_Freq->isModified())
            return Chann_Record::Cell_Step(Cur_Chann, 1);
        if (Name_Typed)
            return Chann_Record::Cell_Step(Cur_Chann, 7);
        return QString();
    });
}

void Form_Chann_Edit::Form_Load()
{
    setWindowTitle(tr("Channel Edit"));
    Label_CHN->setText(tr("Channel"));
    Label_RX_freq->setText(tr("Receive Frequency "));
    Label_TX_freq->setText(tr("Transmit Frequency"));
    Label_Decode->setText(tr("QT/DQT Decode"));
    Label_Encode->setText(tr("QT/DQT Encode"));
    Label_TXP->setText(tr("TX Power"));
    Label_WN->setText(tr("Wide/Narror"));
    Label_Name->setText(tr("Channel Name"));
    Check_VOX->setText(Text_Of(Rec::Vox.label));
    Check_Bcl->setText(Text_Of(Rec::Bcl.label));
    Check_Scan->setText(Text_Of(Rec::Scan.label));
    Check_TxStop->setText(Text_Of(Rec::Tx_Stop.label));
    Command_Close->setText(tr("Close"));
    Command_Help->setText(tr("Help"));

    const QSize main = Host::Main_Size();
    const int w = int(main.width() / 1.5);
    const int h = int(main.height() / 1.25);
    Frame = Host::Show_Child(this, QRect((main.width() - w) / 2, 0, w, h));
    if (Frame)
        connect(Frame, &QMdiSubWindow::aboutToActivate, this, &Form_Chann_Edit::Form_Activate);

    VScroll1->setRange(0, 129);
    const int n = (Cur_Chann >= 1 && Cur_Chann <= Chann_Count) ? Cur_Chann : 1;
    if (VScroll1->value() == n)
        VScroll1_Change(n);
    else
        VScroll1->setValue(n);
}

// ---------------------------------------------------------------------------------------------
// Showing a channel

bool Form_Chann_Edit::Chann_Exists() const
{
    return Cur_Chann >= 1 && Cur_Chann <= Chann_Count && Radio_Data[Cur_Chann][Ch_Rx] != 0xFF;
}

void Form_Chann_Edit::Fill_Lists()
{
    QStringList tones{tr("OFF")};
    for (int e = 1; e <= Tone_Last; ++e)
        tones.append(Tone_List[e].trimmed());
    for (QComboBox *c : {Combo_Decode, Combo_Encode}) {
        c->clear();
        c->addItems(tones);
    }
    Combo_TXP->clear();
    Combo_TXP->addItems(Field_Items(Rec::Power));
    Combo_WN->clear();
    Combo_WN->addItems(Field_Items(Rec::Wide));
}

void Form_Chann_Edit::Enable_Fields(bool on)
{
    // Fields that cannot be used yet take the button-face background, as disabled fields should.
    const auto paint = [on](QWidget *w) {
        QPalette p = w->palette();
        const QPalette normal = QApplication::palette(w);
        p.setColor(QPalette::Base, normal.color(on ? QPalette::Base : QPalette::Button));
        w->setPalette(p);
        w->setEnabled(on);
    };
    for (QWidget *w : std::initializer_list<QWidget *>{Text_TX_Freq, Combo_Decode, Combo_Encode, Combo_TXP,
                                                       Combo_WN, Text_Name})
        paint(w);
    for (QCheckBox *c : {Check_VOX, Check_Bcl, Check_Scan, Check_TxStop})
        c->setEnabled(on);
}

void Form_Chann_Edit::Show_Chann(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    const bool busy = Busy;
    Busy = true;
    Show_Fields(n);
    Busy = busy;
}

void Form_Chann_Edit::Show_Fields(int n)
{
    const Integer *b = Radio_Data[n];
    if (b[Ch_Rx] == 0xFF) {
        Clear_Chann(n, false);
        return;
    }
    Fill_Lists();
    Enable_Fields(true);
    Text_RX_Freq->setText(Cov_Bcd2Freq(b[0], b[1], b[2], b[3]));
    Combo_Decode->setCurrentIndex(Cov_Code2Tone(b[8], b[9]));

    // Shown as stored, also a transmit frequency the shift takes out of the band: the write's check
    // names the channel, and the user decides what it should be.
    Text_TX_Freq->setText(Tx_Display_Text(Tx_Steps(n)));

    Combo_Encode->setCurrentIndex(Cov_Code2Tone(b[10], b[11]));
    // Power code 3 is no entry of the list: it shows no selection and stays as stored.
    const int power = Field_Value(n, Rec::Power);
    Combo_TXP->setCurrentIndex(power < Rec::Power.Items() ? power : -1);
    Combo_WN->setCurrentIndex(Field_Value(n, Rec::Wide));
    Check_VOX->setChecked(Chann_Switch_On(n, Chann_Switch::VOX));
    Check_Bcl->setChecked(Chann_Switch_On(n, Chann_Switch::Bcl));
    Check_Scan->setChecked(Chann_Switch_On(n, Chann_Switch::Scan));
    Check_TxStop->setChecked(Chann_Switch_On(n, Chann_Switch::TxStop));

    Text_Name->setText(Chann_Name(n));
}

void Form_Chann_Edit::Clear_Chann(int n, bool erase)
{
    // Showing an empty channel writes nothing: the rest of its record and its name stay as they are
    // (the table keeps the names of deleted channels). Only erasing the receive frequency here
    // empties the record and the name.
    if (erase && n >= 1 && n <= Chann_Count) {
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[n][i] = 0xFF;
        Chann_Record::Store_Name(QString(), n);
    }

    // Disabling the field that has the focus moves the focus on; no box is "left" by that.
    const bool busy = Busy;
    Busy = true;
    // setText, not clear(): a cleared box would count as changed by the user.
    Text_RX_Freq->setText(QString());
    Text_TX_Freq->setText(QString());
    Text_Name->setText(QString());
    for (QComboBox *c : {Combo_Decode, Combo_Encode, Combo_TXP, Combo_WN})
        c->clear();
    Enable_Fields(false);
    Text_RX_Freq->setEnabled(true);
    Busy = busy;
}

// ---------------------------------------------------------------------------------------------
// Channel selection

void Form_Chann_Edit::Go_To(int n)
{
    Commit_Pending();
    Cur_Chann = Integer(n);
    Chann_Windows::Update_Caption();
    {
        // The scroll bar steps on from the channel typed here.
        const QSignalBlocker block(VScroll1);
        VScroll1->setValue(n);
    }
    Show_Chann(n);
}

void Form_Chann_Edit::Text_CHN_Change()
{
    if (Setting_Number)
        return;
    const QString t = Text_CHN->text().trimmed();
    const double v = Val(t);
    if (t.isEmpty() || v < 1 || v > Chann_Count) {
        Text_CHN->setFocus();
        return;
    }
    Go_To(int(v));
}

void Form_Chann_Edit::Text_CHN_LostFocus()
{
    const QString t = Text_CHN->text().trimmed();
    const double v = Val(t);
    if (t.isEmpty() || v < 1 || v > Chann_Count) {
        // Not a channel: the box shows the channel on display again instead of holding the focus
        // hostage (the window could not even be closed with its button).
        Text_CHN->setText(QString::number(Cur_Chann));
        return;
    }
    Go_To(int(v));
}

// The text a typed character would leave in a box: it replaces the selection, if any, at the cursor.
static QString After_Key(const QLineEdit *box, QChar ch)
{
    QString text = box->text();
    int at = box->cursorPosition();
    if (box->hasSelectedText()) {
        at = box->selectionStart();
        text.remove(at, box->selectedText().size());
    }
    return text.insert(at, ch);
}

void Form_Chann_Edit::Text_CHN_KeyPress(int &KeyAscii)
{
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        if (Val(After_Key(Text_CHN, QChar(KeyAscii)).trimmed()) > Chann_Count)
            KeyAscii = 0;
        return;
    }
    KeyAscii = 0;   // digits only, Backspace included in the refusal
}

void Form_Chann_Edit::VScroll1_Change(int value)
{
    // The scroll bar takes no focus: a frequency still being typed belongs to the channel shown,
    // and is stored before another one is.
    Commit_Pending();
    // Stepping wraps around: below channel 1 comes 128, above 128 comes 1.
    if (value <= 0) {
        VScroll1->setValue(Chann_Count);
        return;
    }
    if (value > Chann_Count) {
        VScroll1->setValue(1);
        return;
    }
    Cur_Chann = Integer(value);
    Chann_Windows::Update_Caption();
    {
        const bool old = Setting_Number;
        Setting_Number = true;
        Text_CHN->setText(QString::number(value));
        Setting_Number = old;
    }
    Show_Chann(value);
}

// ---------------------------------------------------------------------------------------------
// Frequencies

long long Form_Chann_Edit::Checked_Freq(QLineEdit *box, const QString &warning)
{
    // Outside the band, or a text Put_Freq would not store as the value it reads as: warn, and the
    // lower band limit takes its place.
    QString text = box->text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    long long steps = Typed_Steps(text);
    if (!In_Band_Steps(steps)) {
        Prompt(warning);
        box->setText(Band_Low_Text());
        steps = Band_Low_Steps();
    }
    return steps;
}

bool Form_Chann_Edit::Freq_Pending() const
{
    return Text_RX_Freq->isModified() || Text_TX_Freq->isModified();
}

void Form_Chann_Edit::Announce_Change(const QString &step)
{
    if (!Busy)
        Image_Changed(this, step);
}

void Form_Chann_Edit::Text_RX_Freq_KeyPress(int &KeyAscii)
{
    // A comma is a decimal point too; the box shows it as one.
    if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == ',' || KeyAscii == 8))
        KeyAscii = 0;
}

void Form_Chann_Edit::Text_TX_Freq_KeyPress(int &KeyAscii)
{
    Text_RX_Freq_KeyPress(KeyAscii);
}

void Form_Chann_Edit::Text_RX_Freq_Change()
{
    const bool on = !Text_RX_Freq->text().trimmed().isEmpty();
    QPalette p = Text_TX_Freq->palette();
    p.setColor(QPalette::Base, QApplication::palette(Text_TX_Freq).color(on ? QPalette::Base : QPalette::Button));
    Text_TX_Freq->setPalette(p);
    Text_TX_Freq->setEnabled(on);
}

void Form_Chann_Edit::Text_RX_Freq_LostFocus()
{
    const int n = Cur_Chann;
    if (n < 1 || n > Chann_Count)
        return;
    if (Text_RX_Freq->text().trimmed().isEmpty()) {
        Clear_Chann(n, true);
        Announce_Change(Chann_Record::Cell_Step(n, 1));
        return;
    }
    const long long rx = Checked_Freq(Text_RX_Freq, tr("Over the range of receive frequency ."));
    Integer *b = Radio_Data[n];
    if (b[Ch_Rx] == 0xFF) {
        Put_Steps(rx, n, Ch_Rx);
        Fill_Lists();
        Enable_Fields(true);
        // A new channel: simplex, tones off, high power, out of scanning, narrow, no name.
        static const int fresh[12] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x00, 0xFF, 0xFF};
        for (int i = 0; i < 12; ++i)
            b[Ch_Offset + i] = Integer(fresh[i]);
        Chann_Record::Store_Name(QString(), n);
    } else {
        // The transmit frequency stays where it is (showing the channel made it the one shown).
        const long long tx = Tx_Steps(n);
        Put_Steps(rx, n, Ch_Rx);
        Put_Steps(tx, n, Ch_Offset);
        Chann_Record::Set_Shift(n);
    }
    Show_Chann(n);
    Announce_Change(Chann_Record::Cell_Step(n, 1));
}

void Form_Chann_Edit::Text_TX_Freq_LostFocus()
{
    const int n = Cur_Chann;
    if (!Chann_Exists()) {
        Show_Chann(n);
        return;
    }
    if (!Text_TX_Freq->text().trimmed().isEmpty()) {
        const long long tx = Checked_Freq(Text_TX_Freq, tr("Over the range of Transmit frequency ."));
        Put_Steps(tx, n, Ch_Offset);
        Chann_Record::Set_Shift(n);
    } else {
        Chann_Record::Clear_Shift(n);
    }
    Show_Chann(n);
    Announce_Change(Chann_Record::Cell_Step(n, 2));
}

// ---------------------------------------------------------------------------------------------
// Lists, switches and name

void Form_Chann_Edit::Combo_Decode_Click(int index)
{
    if (!Chann_Exists() || index < 0)
        return;
    int type, idx;
    Cov_Tone2Code(index, type, idx);
    Radio_Data[Cur_Chann][Ch_Decode] = Integer(type);
    Radio_Data[Cur_Chann][Ch_Decode + 1] = Integer(idx);
    Announce_Change(Chann_Record::Cell_Step(Cur_Chann, 3));
}

void Form_Chann_Edit::Combo_Encode_Click(int index)
{
    if (!Chann_Exists() || index < 0)
        return;
    int type, idx;
    Cov_Tone2Code(index, type, idx);
    Radio_Data[Cur_Chann][Ch_Encode] = Integer(type);
    Radio_Data[Cur_Chann][Ch_Encode + 1] = Integer(idx);
    Announce_Change(Chann_Record::Cell_Step(Cur_Chann, 4));
}

void Form_Chann_Edit::Combo_TXP_Click(int index)
{
    if (!Chann_Exists() || index < 0 || index >= Rec::Power.Items())
        return;
    Put_Field(Cur_Chann, Rec::Power, index);
    Announce_Change(Chann_Record::Cell_Step(Cur_Chann, 5));
}

void Form_Chann_Edit::Combo_WN_Click(int index)
{
    if (!Chann_Exists() || index < 0)
        return;
    Store_Field(Rec::Wide, index > 0 ? 1 : 0, Chann_Record::Cell_Step(Cur_Chann, 6));
}

void Form_Chann_Edit::Store_Field(const Field_Def &f, int value, const QString &step)
{
    if (!Chann_Exists())
        return;
    const int before = Field_Value(Cur_Chann, f);
    Put_Field(Cur_Chann, f, value);
    if (Field_Value(Cur_Chann, f) != before)
        Announce_Change(step);
}

QString Form_Chann_Edit::Switch_Step(const QString &what) const
{
    return tr("channel %1 %2").arg(int(Cur_Chann)).arg(what);
}

void Form_Chann_Edit::Check_VOX_Click(bool checked)
{
    Store_Field(Rec::Vox, checked != Rec::Vox.inverted, Switch_Step(tr("VOX")));
}

void Form_Chann_Edit::Check_Bcl_Click(bool checked)
{
    Store_Field(Rec::Bcl, checked != Rec::Bcl.inverted, Switch_Step(tr("BCL")));
}

void Form_Chann_Edit::Check_Scan_Click(bool checked)
{
    Store_Field(Rec::Scan, checked != Rec::Scan.inverted, Switch_Step(tr("scan")));
}

void Form_Chann_Edit::Check_TxStop_Click(bool checked)
{
    Store_Field(Rec::Tx_Stop, checked != Rec::Tx_Stop.inverted, Switch_Step(tr("TX stop")));
}

void Form_Chann_Edit::Text_Name_KeyPress(int &KeyAscii)
{
    // Five characters at most. A typed character counts what it leaves (it replaces a selection);
    // Backspace is refused in a full box like any other key.
    const int length = KeyAscii == 8 ? int(Text_Name->text().size())
                                     : int(After_Key(Text_Name, QChar(KeyAscii)).size()) - 1;
    if (length > 4)
        KeyAscii = 0;
}

void Form_Chann_Edit::Text_Name_Change()
{
    // Stored at each key; the name becomes one undo step when the box is left.
    Chann_Record::Store_Name(Text_Name->text(), Cur_Chann);
    Name_Typed = true;
    Announce_Change(QString());
}

void Form_Chann_Edit::Announce_Name()
{
    // Only a name typed here is a step of this window: otherwise the step would carry, under this
    // name, whatever another window has stored without naming it yet.
    if (!Name_Typed)
        return;
    Name_Typed = false;
    Announce_Change(Chann_Record::Cell_Step(Cur_Chann, 7));
}

void Form_Chann_Edit::Text_Name_LostFocus()
{
    Announce_Name();
    Show_Chann(Cur_Chann);
}

void Form_Chann_Edit::Command_Close_Click()
{
    close();
}

void Form_Chann_Edit::Command_Help_Click()
{
    Show_Help(QStringLiteral("Form_Chann_Edit"));
}

// ---------------------------------------------------------------------------------------------
// Window events

void Form_Chann_Edit::Form_Activate()
{
    // The table or another window may have changed the channel meanwhile.
    if (Closing || Cur_Chann < 1 || Cur_Chann > Chann_Count)
        return;
    {
        const bool old = Setting_Number;
        Setting_Number = true;
        Text_CHN->setText(QString::number(Cur_Chann));
        Setting_Number = old;
    }
    {
        const QSignalBlocker block(VScroll1);
        VScroll1->setValue(Cur_Chann);
    }
    Show_Chann(Cur_Chann);
}

void Form_Chann_Edit::Image_Replaced()
{
    // A new image: the fields show it, whatever they held of the old one.
    Form_Activate();
}

void Form_Chann_Edit::Image_Changed_Elsewhere(QObject *source)
{
    // A frequency being typed here is committed when its box is left (or before a save or write);
    // redrawing now would throw it away.
    if (source == this || Busy || Freq_Pending())
        return;
    Form_Activate();
}

void Form_Chann_Edit::Commit_Pending()
{
    if (Closing || Busy)
        return;
    Announce_Name();   // a name typed so far
    if (Text_RX_Freq->isModified())
        Text_RX_Freq_LostFocus();
    if (Text_TX_Freq->isModified())
        Text_TX_Freq_LostFocus();
}

void Form_Chann_Edit::closeEvent(QCloseEvent *event)
{
    if (!Closing)
        Announce_Name();   // a name typed so far
    Closing = true;
    QWidget::closeEvent(event);
}

bool Form_Chann_Edit::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow *>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}

bool Form_Chann_Edit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        int k = Key_Ascii(key);
        if (watched == Combo_Decode || watched == Combo_Encode || watched == Combo_TXP || watched == Combo_WN) {
            // Typing never picks an entry; the arrow keys and the list still do.
            return k != 0 && k != 13 && k != ' ';
        }
        if (k == 0)
            return QWidget::eventFilter(watched, event);
        if (k == 13 && (watched == Text_RX_Freq || watched == Text_TX_Freq)) {
            // Enter is a deliberate act: it stores what the box shows, changed or not.
            if (!Closing && !Busy) {
                if (watched == Text_RX_Freq)
                    Text_RX_Freq_LostFocus();
                else
                    Text_TX_Freq_LostFocus();
            }
            return true;
        }
        if (watched == Text_CHN)
            Text_CHN_KeyPress(k);
        else if (watched == Text_RX_Freq)
            Text_RX_Freq_KeyPress(k);
        else if (watched == Text_TX_Freq)
            Text_TX_Freq_KeyPress(k);
        else if (watched == Text_Name)
            Text_Name_KeyPress(k);
        if (k == 0)
            return true;
    } else if (event->type() == QEvent::FocusOut && !Closing && !Busy) {
        // Leaving a box is a move inside the program; the window losing its activation (a message
        // box, another program) is not.
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            // A frequency box left as it was shown stores nothing and warns of nothing.
            if (watched == Text_CHN)
                Text_CHN_LostFocus();
            else if (watched == Text_RX_Freq && Text_RX_Freq->isModified())
                Text_RX_Freq_LostFocus();
            else if (watched == Text_TX_Freq && Text_TX_Freq->isModified())
                Text_TX_Freq_LostFocus();
            else if (watched == Text_Name)
                Text_Name_LostFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}
