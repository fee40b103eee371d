// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_Comm_Read.h"

#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/prompt.h"
#include "formats/backup.h"
#include "link/link_engine.h"
#include "link/read_transfer.h"
#include "transfer_controls.h"
#include "ui/edit_guards.h"
#include "ui/host.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

Form_Comm_Read *Form_Comm_Read::Open()
{
    // A transfer under way (or waiting to try again) is never cut off by opening the window anew:
    // the running one is brought to the front instead.
    if (QPointer<Form_Comm_Read> running = Host::Find<Form_Comm_Read>(); running && running->Transfer_->Busy()) {
        Host::Bring_Forward(running);
        return running;
    }
    Host::Close_Open<Form_Comm_Read>();
    // What is still being typed in an editor is part of the image the read replaces.
    Commit_Pending_Edits();
    auto *w = new Form_Comm_Read;
    w->Form_Load();
    return w;
}

Form_Comm_Read::Form_Comm_Read(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Comm_Read"));
    setAttribute(Qt::WA_DeleteOnClose);
    Read_Open = True_Flag;

    Transfer_ = new Read_Transfer(this);

    const Transfer_Controls c = Build_Transfer_Controls(this, "Command_read");
    Label_tr_count = c.label;
    ProgressBar1 = c.bar;
    Command_read = c.start;
    Command_Cancel = c.cancel;
    Command_Help = c.help;

    connect(Command_read, &QPushButton::clicked, this, &Form_Comm_Read::Command_read_Click);
    connect(Transfer_, &Link_Transfer::Retry_Countdown, this, &Form_Comm_Read::Transfer_Retry_Countdown);
    connect(Command_Cancel, &QPushButton::clicked, this, &Form_Comm_Read::Command_Cancel_Click);
    connect(Command_Help, &QPushButton::clicked, this, [] { Show_Help(QStringLiteral("Form_Comm_Read")); });
    connect(Link()->Dialog_Timer(), &QTimer::timeout, this, &Form_Comm_Read::Timer4_Timer);
    // The bar appears with the first block; before that only the label speaks.
    connect(Transfer_, &Read_Transfer::Blocks, ProgressBar1, [this] { ProgressBar1->setVisible(true); });
    connect(Transfer_, &Read_Transfer::Progress, this, &Form_Comm_Read::Transfer_Progress);
    connect(Transfer_, &Read_Transfer::Completed, this, &Form_Comm_Read::Transfer_Completed);
    connect(Transfer_, &Read_Transfer::Failed, this, &Form_Comm_Read::Transfer_Failed);
}

Link_Engine *Form_Comm_Read::Link() const
{
    return Transfer_->Engine();
}

void Form_Comm_Read::Form_Load()
{
    setWindowTitle(tr("Read Data From Radio"));
    Command_read->setText(tr("Read"));
    Command_Cancel->setText(tr("Cancel"));
    Command_Help->setText(tr("Help"));
    Label_tr_count->clear();
    Transfer_->Set_Holder_Name(windowTitle());

    const QSize main = Host::Main_Size();
    const int w = int(main.width() / 1.6);
    const int h = main.height() / 3;
    Host::Show_Child(this, QRect((main.width() - w) / 2, int((main.height() - h) / 1.45), w, h));

    Done_ = false;
    Link()->Dialog_Timer()->start(Link_Times.read_close);
}

void Form_Comm_Read::Command_read_Click()
{
    // A completed read waits only for the dialog to close.
    if (Done_)
        return;
    if (Transfer_->Busy()) {
        Prompt(Link_Engine::Busy_Start_Text());
        return;
    }
    Transfer_->Start();
}

void Form_Comm_Read::Command_Cancel_Click()
{
    if (Transfer_->Busy()) {
        Prompt(Link_Engine::Busy_Close_Text());
        return;
    }
    Link()->Close_Port();
    close();
}

void Form_Comm_Read::Timer4_Timer()
{
    if (Done_)
        close();
}

void Form_Comm_Read::Transfer_Progress(int value, const QString &label)
{
    ProgressBar1->setValue(value);
    Label_tr_count->setText(label);
}

void Form_Comm_Read::Transfer_Retry_Countdown(int seconds_left, int retry, int retries)
{
    // The pause before a retry looks like a hang unless it says what it waits for.
    Label_tr_count->setText(Retry_Countdown_Text(seconds_left, retry, retries));
}

void Form_Comm_Read::keyPressEvent(QKeyEvent *event)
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

void Form_Comm_Read::Transfer_Completed()
{
    // The read replaces blocks 0..253 whole; the blocks past the read keep what they held.
    const QByteArray read = Transfer_->Memory();
    Image_Data image = Current_Image();
    std::copy(read.cbegin(), read.cend(), image.begin());
    // The backup is what the radio sent, byte for byte. It is taken from the new image before the
    // windows hear of it: a window that tidies what it shows (a channel table clearing a record it
    // takes for empty) must not decide what the backup holds.
    const QByteArray held(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
    Replace_Image(image, tr("read from radio"));
    Image_Stored();
    // A backup that cannot be saved costs the user nothing of the read, so it is only mentioned.
    const QString no_backup = Save_Backup(held);
    if (!no_backup.isEmpty())
        Set_Status(2, no_backup);
    Command_read->setEnabled(false);
    QPointer<Form_Comm_Read> alive(this);
    Prompt(tr("Complete reading the data from transceiver."), tr("Operate Prompt"));
    // The close timer acts only once the message has been dismissed.
    if (alive)
        Done_ = true;
}

void Form_Comm_Read::Transfer_Failed(Link_Failure why)
{
    // A port that would not open has said so in its message; the dialog stays as it was.
    if (why == Link_Failure::Port)
        return;
    ProgressBar1->setValue(0);
    Label_tr_count->setText(Link_Engine::Fault_Text());
}

void Form_Comm_Read::closeEvent(QCloseEvent *event)
{
    // As Cancel, closing by the frame waits until the transfer has ended, the pause before a retry
    // included: a read broken off there would leave the radio in programming mode.
    if (Transfer_->Busy()) {
        event->ignore();
        Prompt(Link_Engine::Busy_Close_Text());
        return;
    }
    Transfer_->Cancel();
    Read_Open = False_Flag;
    QWidget::closeEvent(event);
}
