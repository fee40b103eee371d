// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_Adjust_Txp.h"

#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "core/prompt.h"
#include "link/link_engine.h"
#include "link/power_transfer.h"
#include "ui/edit_guards.h"
#include "ui/host.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

Form_Adjust_Txp *Form_Adjust_Txp::Open()
{
    Host::Close_Open<Form_Adjust_Txp>();
    auto *w = new Form_Adjust_Txp;
    w->Form_Load();
    return w;
}

Form_Adjust_Txp::Form_Adjust_Txp(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Adjust_Txp"));
    setAttribute(Qt::WA_DeleteOnClose);
    Adjust_Open = True_Flag;

    Transfer_ = new Power_Transfer(this);

    const auto make_label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    const auto make_slider = [this](const char *name) {
        auto *s = new QScrollBar(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(name));
        s->setMinimumWidth(160);
        // Right makes the value larger.
        s->setInvertedControls(false);
        // Reached by Tab and moved by the arrow, Page and Home/End keys: each key a move, as a drag.
        s->setFocusPolicy(Qt::StrongFocus);
        return s;
    };
    Label_Low = make_label("Label_Low");
    Label_Mid = make_label("Label_Mid");
    Label_High = make_label("Label_High");
    HScroll_L = make_slider("HScroll_L");
    HScroll_M = make_slider("HScroll_M");
    HScroll_H = make_slider("HScroll_H");
    Label_L = make_label("Label_L");
    Label_M = make_label("Label_M");
    Label_H = make_label("Label_H");
    for (QLabel *l : {Label_L, Label_M, Label_H}) {
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setText(QStringLiteral("0"));
    }

    Command_Close = new QPushButton(this);
    Command_Close->setObjectName(QStringLiteral("Command_Close"));
    Command_Help = new QPushButton(this);
    Command_Help->setObjectName(QStringLiteral("Command_Help"));

    auto *grid = new QGridLayout;
    const struct
    {
        QLabel *caption;
        QScrollBar *slider;
        QLabel *value;
    } rows[] = {{Label_Low, HScroll_L, Label_L}, {Label_Mid, HScroll_M, Label_M},
                {Label_High, HScroll_H, Label_H}};
    int r = 0;
    for (const auto &row : rows) {
        grid->addWidget(row.caption, r, 0);
        grid->addWidget(row.slider, r, 1);
        grid->addWidget(row.value, r, 2);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(16);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_Close);
    buttons->addWidget(Command_Help);
    buttons->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->addStretch();
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);

    connect(HScroll_L, &QScrollBar::valueChanged, this, &Form_Adjust_Txp::HScroll_L_Change);
    connect(HScroll_M, &QScrollBar::valueChanged, this, &Form_Adjust_Txp::HScroll_M_Change);
    connect(HScroll_H, &QScrollBar::valueChanged, this, &Form_Adjust_Txp::HScroll_H_Change);
    connect(Command_Close, &QPushButton::clicked, this, &Form_Adjust_Txp::Command_Close_Click);
    connect(Command_Help, &QPushButton::clicked, this, [] { Show_Help(QStringLiteral("Form_Adjust_Txp")); });
    connect(Link()->Dialog_Timer(), &QTimer::timeout, this, &Form_Adjust_Txp::Timer4_Timer);
    connect(Transfer_, &Power_Transfer::Linked_Up, this, &Form_Adjust_Txp::Transfer_Linked_Up);
    connect(Transfer_, &Power_Transfer::Failed, this, &Form_Adjust_Txp::Transfer_Failed);
    // The levels change at every move of a slider; the session is one undo step, named when the
    // window closes or when the image is saved, written or undone meanwhile.
    On_Commit_Pending(this, [this] { Announce_Levels(); });
    // Levels brought by an undo, a file or a read are shown at once, so the next movement sends
    // what the sliders show rather than a mix of old positions and new image values.
    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, &Form_Adjust_Txp::Follow_Image);
    connect(Image_Notifier(), &Image_Signals::imageChanged, this, [this](QObject *source) {
        if (source != this)
            Follow_Image();
    });
}

Link_Engine *Form_Adjust_Txp::Link() const
{
    return Transfer_->Engine();
}

void Form_Adjust_Txp::Form_Load()
{
    // The link starts at once: the radio's answer carries the values the sliders start from.
    Transfer_->Start();
    // A port that would not open has said so in its own message.
    Told_ = Port_Error == -1;

    for (QScrollBar *s : {HScroll_L, HScroll_M, HScroll_H}) {
        s->setRange(0, 255);
        s->setSingleStep(1);
        s->setPageStep(16);
    }
    // Until the radio answers with its own levels, the sliders show the image's.
    Follow_Image();

    setWindowTitle(tr("Power Adjust"));
    Command_Close->setText(tr("Close"));
    Command_Help->setText(tr("Help"));
    Label_Low->setText(tr("Low Power"));
    Label_Mid->setText(tr("Mid Power"));
    Label_High->setText(tr("High Power"));

    const QSize main = Host::Main_Size();
    const int w = int(main.width() / 1.8);
    const int h = main.height() / 2;
    Host::Show_Child(this, QRect((main.width() - w) / 2, (main.height() - h) / 3, w, h));

    Link()->Dialog_Timer()->start(Link_Times.watchdog);
}

void Form_Adjust_Txp::Transfer_Linked_Up(int low, int mid, int high)
{
    HScroll_L->setValue(low);
    HScroll_M->setValue(mid);
    HScroll_H->setValue(high);
}

void Form_Adjust_Txp::Follow_Image()
{
    // The sliders take the image's levels; that is no movement of the user's, so nothing is stored
    // and nothing is sent until a slider moves.
    Following_ = true;
    HScroll_L->setValue(Radio_Data[Power_Block][0] & 0xFF);
    HScroll_M->setValue(Radio_Data[Power_Block][1] & 0xFF);
    HScroll_H->setValue(Radio_Data[Power_Block][2] & 0xFF);
    Following_ = false;
}

void Form_Adjust_Txp::Slider_Update(int level, int value)
{
    QLabel *label[3] = {Label_L, Label_M, Label_H};
    label[level]->setText(QString::number(value));
    if (Following_)
        return;
    // The frame is built from block 240: all three levels go in as the sliders show them.
    const QScrollBar *slider[3] = {HScroll_L, HScroll_M, HScroll_H};
    for (int k = 0; k < 3; ++k)
        Radio_Data[Power_Block][k] = Integer(slider[k]->value());
    Radio_Data[Power_Block][3] = Integer(level);
    Moved_ = true;
    // The mark shows at once; the session becomes one step when it is named.
    Image_Changed(this);
    Transfer_->Send();
}

void Form_Adjust_Txp::HScroll_L_Change(int value)
{
    Slider_Update(0, value);
}

void Form_Adjust_Txp::HScroll_M_Change(int value)
{
    Slider_Update(1, value);
}

void Form_Adjust_Txp::HScroll_H_Change(int value)
{
    Slider_Update(2, value);
}

void Form_Adjust_Txp::Timer4_Timer()
{
    // Without a link there is nothing to adjust: a radio that did not answer, or stopped answering.
    // A lost port is being reported by the link itself, which closes the dialog after.
    if ((Link()->Port_Open() && Transfer_->Linked()) || Link()->Port_Lost_Pending())
        return;
    Transfer_->End();
    Link()->Dialog_Timer()->stop();
    if (!Told_) {
        // The dialog never goes away without a word about why.
        Told_ = true;
        QPointer<Form_Adjust_Txp> alive(this);
        Prompt(Link_Engine::Fail_Text());
        if (!alive)
            return;
    }
    close();
}

void Form_Adjust_Txp::Transfer_Failed(Link_Failure why)
{
    // The link has told the user. A port that would not open leaves the closing to the watchdog.
    Told_ = true;
    if (why == Link_Failure::Port)
        return;
    Transfer_->End();
    Link()->Dialog_Timer()->stop();
    close();
}

void Form_Adjust_Txp::Command_Close_Click()
{
    Transfer_->End();
    close();
}

void Form_Adjust_Txp::Announce_Levels()
{
    // Only a session in which a slider moved is a step: naming one otherwise would put another
    // window's change under this name.
    if (!Moved_)
        return;
    Moved_ = false;
    Image_Changed(this, tr("power adjust"));
}

void Form_Adjust_Txp::closeEvent(QCloseEvent *event)
{
    Announce_Levels();
    // However the dialog closes, the radio is told that the adjustment is over.
    Transfer_->End();
    Link()->Dialog_Timer()->stop();
    Adjust_Open = False_Flag;
    QWidget::closeEvent(event);
}
