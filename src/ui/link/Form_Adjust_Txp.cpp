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
    Label_Differs = make_label("Label_Differs");
    Label_Differs->setWordWrap(true);
    Label_Differs->hide();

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
    outer->addWidget(Label_Differs);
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
    On_Commit_Pending(this, [this] { Announce_Levels(); }, [this] { return Moved_ ? tr("power adjust") : QString(); });
    // The sliders show the radio. Levels brought into the image by an undo, a file or a read move
    // no slider and send nothing (the radio has not changed); the window only says that they differ.
    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, &Form_Adjust_Txp::Take_Image_Levels);
    connect(Image_Notifier(), &Image_Signals::imageChanged, this, &Form_Adjust_Txp::Take_Image_Levels);
    connect(Transfer_, &Power_Transfer::Acknowledged, this, [this] {
        // Only once every frame has been answered do the levels sent stand for the radio's.
        if (Link()->Acks_Due() > 0 || Link()->Send_Timer()->isActive())
            return;
        std::copy(Sent_, Sent_ + 3, Radio_);
        Show_Difference();
    });
}

Link_Engine *Form_Adjust_Txp::Link() const
{
    return Transfer_->Engine();
}

void Form_Adjust_Txp::Form_Load()
{
    setWindowTitle(tr("Power Adjust"));
    Transfer_->Set_Holder_Name(windowTitle());
    // The link starts at once: the radio's answer carries the values the sliders start from. A port
    // that would not open (or that another window of ours holds) has said so in its own message.
    Told_ = !Transfer_->Start();

    for (QScrollBar *s : {HScroll_L, HScroll_M, HScroll_H}) {
        s->setRange(0, 255);
        s->setSingleStep(1);
        s->setPageStep(16);
    }
    Take_Image_Levels();
    Show_Levels(Image_);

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
    // The link has put the radio's levels into block 240: a change of the image when it held others.
    // As a movement would, the level of the last slider that changes becomes "the level last
    // adjusted" in byte 3, which the first power frame hands back with the radio's own levels.
    const int levels[3] = {low, mid, high};
    const QScrollBar *slider[3] = {HScroll_L, HScroll_M, HScroll_H};
    for (int k = 0; k < 3; ++k)
        if (slider[k]->value() != levels[k])
            Radio_Data[Power_Block][3] = Integer(k);
    std::copy(levels, levels + 3, Radio_);
    std::copy(levels, levels + 3, Sent_);
    if (!std::equal(levels, levels + 3, Image_)) {
        Moved_ = true;
        Image_Changed(this);
    }
    Show_Levels(levels);
    Show_Difference();
}

void Form_Adjust_Txp::Show_Levels(const int levels[3])
{
    Showing_ = true;
    QScrollBar *slider[3] = {HScroll_L, HScroll_M, HScroll_H};
    QLabel *label[3] = {Label_L, Label_M, Label_H};
    for (int k = 0; k < 3; ++k) {
        slider[k]->setValue(levels[k]);
        label[k]->setText(QString::number(slider[k]->value()));
    }
    Showing_ = false;
}

void Form_Adjust_Txp::Take_Image_Levels()
{
    for (int k = 0; k < 3; ++k)
        Image_[k] = Radio_Data[Power_Block][k] & 0xFF;
    Show_Difference();
}

void Form_Adjust_Txp::Show_Difference()
{
    // The image's levels reach a radio only through this window (a write stops short of their
    // block), so levels that differ from the radio's are worth a word, not a silent send.
    const bool differs = Transfer_->Linked() && Radio_[0] >= 0 && !std::equal(Image_, Image_ + 3, Radio_);
    Label_Differs->setText(differs ? tr("The programming in the program holds other levels (Low %1, Mid %2, High %3) "
                                        "than the radio; a write does not send them, only a slider move here "
                                        "changes the radio.")
                                         .arg(Image_[0])
                                         .arg(Image_[1])
                                         .arg(Image_[2])
                                   : QString());
    Label_Differs->setVisible(differs);
}

void Form_Adjust_Txp::Slider_Update(int level, int value)
{
    QLabel *label[3] = {Label_L, Label_M, Label_H};
    label[level]->setText(QString::number(value));
    if (Showing_)
        return;
    // The image takes the level moved and which one it was; the frame carries the three levels
    // the sliders show (the radio's own for the two not touched), whatever the image holds there.
    Radio_Data[Power_Block][level] = Integer(value);
    Radio_Data[Power_Block][3] = Integer(level);
    Moved_ = true;
    // The mark shows at once; the session becomes one step when it is named.
    Image_Changed(this);
    const QScrollBar *slider[3] = {HScroll_L, HScroll_M, HScroll_H};
    QByteArray block;
    for (int i = 0; i < Block_Bytes; ++i)
        block += char(Radio_Data[Power_Block][i] & 0xFF);
    for (int k = 0; k < 3; ++k) {
        block[k] = char(slider[k]->value());
        Sent_[k] = slider[k]->value();
    }
    Transfer_->Send_Block(block);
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
