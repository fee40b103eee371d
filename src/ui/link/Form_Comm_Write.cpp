// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_Comm_Write.h"

#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "formats/setting_words.h"
#include "core/prompt.h"
#include "link/link_engine.h"
#include "transfer_controls.h"
#include "ui/edit_guards.h"
#include "ui/host.h"
#include "link/write_transfer.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

Form_Comm_Write *Form_Comm_Write::Open()
{
    // A transfer under way (or waiting to try again) is never cut off by opening the window anew:
    // the running one is brought to the front instead.
    if (QPointer<Form_Comm_Write> running = Host::Find<Form_Comm_Write>(); running && running->Transfer_->Busy()) {
        Host::Bring_Forward(running);
        return running;
    }
    Host::Close_Open<Form_Comm_Write>();
    // What is still being typed in an editor must reach the radio with the rest.
    Commit_Pending_Edits();
    auto *w = new Form_Comm_Write;
    w->Form_Load();
    return w;
}

Form_Comm_Write::Form_Comm_Write(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Comm_Write"));
    setAttribute(Qt::WA_DeleteOnClose);
    Write_Open = True_Flag;

    Transfer_ = new Write_Transfer(this);
    Link()->Dialog_Timer()->setSingleShot(true);

    const Transfer_Controls c = Build_Transfer_Controls(this, "Command_Write");
    Label_tr_count = c.label;
    ProgressBar1 = c.bar;
    Command_Write = c.start;
    Command_Cancel = c.cancel;
    Command_Help = c.help;

    // Off unless the user asks: then the write behaves exactly as it always has.
    Check_Verify = new QCheckBox(this);
    Check_Verify->setObjectName(QStringLiteral("Check_Verify"));
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->insertWidget(outer->indexOf(ProgressBar1) + 1, Check_Verify, 0, Qt::AlignHCenter);

    connect(Command_Write, &QPushButton::clicked, this, &Form_Comm_Write::Command_Write_Click);
    connect(Transfer_, &Link_Transfer::Retry_Countdown, this, &Form_Comm_Write::Transfer_Retry_Countdown);
    connect(Command_Cancel, &QPushButton::clicked, this, &Form_Comm_Write::Command_Cancel_Click);
    connect(Command_Help, &QPushButton::clicked, this, [] { Show_Help(QStringLiteral("Form_Comm_Write")); });
    connect(Link()->Dialog_Timer(), &QTimer::timeout, this, &Form_Comm_Write::Timer4_Timer);
    // The bar appears with the first acknowledged block; before that only the label speaks.
    connect(Transfer_, &Write_Transfer::Blocks, ProgressBar1, [this] { ProgressBar1->setVisible(true); });
    connect(Transfer_, &Write_Transfer::Progress, this, &Form_Comm_Write::Transfer_Progress);
    connect(Transfer_, &Write_Transfer::Completed, this, &Form_Comm_Write::Transfer_Completed);
    // Differences are named as the windows name each setting, with the file's and the radio's values.
    Transfer_->Set_Describer(Describe_Setting_Differences);
    connect(Transfer_, &Write_Transfer::Verified, this, &Form_Comm_Write::Transfer_Verified);
    connect(Transfer_, &Write_Transfer::Failed, this, &Form_Comm_Write::Transfer_Failed);
}

Link_Engine *Form_Comm_Write::Link() const
{
    return Transfer_->Engine();
}

void Form_Comm_Write::Form_Load()
{
    setWindowTitle(tr("Write Data to Radio"));
    Command_Write->setText(tr("Write"));
    Command_Cancel->setText(tr("Cancel"));
    Command_Help->setText(tr("Help"));
    Check_Verify->setText(tr("Verify after writing"));
    Label_tr_count->clear();
    Transfer_->Set_Holder_Name(windowTitle());

    const QSize main = Host::Main_Size();
    const int w = int(main.width() / 1.6);
    const int h = main.height() / 3;
    Host::Show_Child(this, QRect((main.width() - w) / 2, int((main.height() - h) / 1.45), w, h));

    Done_ = false;
    Link()->Dialog_Timer()->stop();
}

void Form_Comm_Write::Command_Write_Click()
{
    // A completed write waits only for the dialog to close: a new one would be cut off by it.
    if (Done_ || !Command_Write->isEnabled())
        return;
    if (Transfer_->Busy()) {
        Prompt(Link_Engine::Busy_Start_Text());
        return;
    }
    // Another window of ours on the same port: said before the image is prepared for nothing.
    const QString held = Transfer_->Port_Held_Text();
    if (!held.isEmpty()) {
        Prompt(held);
        return;
    }
    // Derives the summary blocks and checks the band; a failed check has shown its message. What
    // the preparation changed in the image can be undone like any other change.
    const bool prepared = Write_Transfer::Prepare();
    Image_Changed(this, tr("changes before writing"));
    if (!prepared)
        return;
    Transfer_->Set_Verify(Check_Verify->isChecked());
    Written = Image_Snapshot();
    Transfer_->Start(Written);
}

void Form_Comm_Write::Command_Cancel_Click()
{
    if (Transfer_->Busy()) {
        Prompt(Link_Engine::Busy_Close_Text());
        return;
    }
    Transfer_->Cancel();
    close();
}

void Form_Comm_Write::Timer4_Timer()
{
    Link()->Dialog_Timer()->stop();
    close();
}

void Form_Comm_Write::Transfer_Progress(int value, const QString &label)
{
    ProgressBar1->setValue(value);
    Label_tr_count->setText(label);
}

void Form_Comm_Write::Transfer_Retry_Countdown(int seconds_left, int retry, int retries)
{
    // The pause before a retry looks like a hang unless it says what it waits for.
    Label_tr_count->setText(Retry_Countdown_Text(seconds_left, retry, retries));
}

void Form_Comm_Write::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel here, refused with Cancel's own words while a transfer runs or waits to
    // retry; it must not reach the window's frame, which would close the window under the transfer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command_Cancel_Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form_Comm_Write::Finish()
{
    Link()->Dialog_Timer()->start(Link_Times.write_close);
    Done_ = true;
}

void Form_Comm_Write::Transfer_Completed()
{
    Label_tr_count->setText(tr("Complete writing Data "));
    // The radio now holds the image, unless it was changed (an undo, say) while the write ran.
    if (Image_Snapshot() == Written)
        Image_Stored();
    // Nothing new may start while the dialog is about to close or the read-back is to come.
    Command_Write->setEnabled(false);
    // With verify on, the read-back runs next and decides when the dialog closes.
    if (!Transfer_->Verify())
        Finish();
}

void Form_Comm_Write::Transfer_Verified(const QStringList &differences)
{
    QPointer<Form_Comm_Write> alive(this);
    if (differences.isEmpty()) {
        Label_tr_count->setText(tr("Verified: the radio holds what was written."));
        Prompt(tr("Verified: the radio holds what was written."));
        if (alive)
            Finish();
        return;
    }
    // The dialog stays open so the user can write again at once.
    Command_Write->setEnabled(true);
    Label_tr_count->setText(tr("The radio differs from what was written."));
    Prompt(tr("The radio differs from what was written in:") + QLatin1Char('\n')
           + differences.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
           + tr("Write again; if the differences stay, the radio does not keep these settings."));
}

void Form_Comm_Write::Transfer_Failed(Link_Failure why)
{
    // A read-back that failed leaves the written radio unchecked: the user may write again.
    Command_Write->setEnabled(true);
    // A port that would not open has said so in its message; the dialog stays as it was.
    if (why == Link_Failure::Port)
        return;
    ProgressBar1->setValue(0);
    const QString half = Half_Written_Text();
    Label_tr_count->setText(half.isEmpty() ? Link_Engine::Fault_Text()
                                           : Link_Engine::Fault_Text() + QLatin1Char('\n') + half);
}

QString Form_Comm_Write::Half_Written_Text() const
{
    if (!Transfer_->Partly_Written())
        return QString();
    return tr("The radio now holds part of the new programming (%1 of %2 blocks written). Write again "
              "before using it.")
        .arg(Transfer_->Blocks_Written())
        .arg(Write_Blocks);
}

void Form_Comm_Write::closeEvent(QCloseEvent *event)
{
    // A write cut off by closing its window (its frame, Ctrl+F4) would leave the radio half old,
    // half new and in programming mode; as Cancel, the close waits until the transfer has ended,
    // the pause before a retry included.
    if (Transfer_->Busy()) {
        event->ignore();
        Prompt(Link_Engine::Busy_Close_Text());
        return;
    }
    Transfer_->Cancel();
    Write_Open = False_Flag;
    QWidget::closeEvent(event);
}
