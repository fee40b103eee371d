// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes blocks 0..239 of the image into the radio, after preparing the image and checking its
// frequencies against the band. The write itself is a Write_Transfer; this dialog shows what it
// reports and, when asked, what the read-back after the write found.
#include <QByteArray>
#include <QStringList>
#include <QWidget>

class Link_Engine;
enum class Link_Failure;
class Write_Transfer;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

class Form_Comm_Write : public QWidget
{
    Q_OBJECT

public:
    // Closes an open instance, commits a channel name still being typed, and loads a fresh dialog.
    static Form_Comm_Write *Open();

    Link_Engine *Link() const;
    // The transfer has completed and the dialog only waits to close.
    bool Done() const { return Done_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void Command_Write_Click();
    void Command_Cancel_Click();
    void Timer4_Timer();
    void Transfer_Progress(int value, const QString &label);
    void Transfer_Retry_Countdown(int seconds_left, int retry, int retries);
    void Transfer_Completed();
    void Transfer_Verified(const QStringList &differences);
    void Transfer_Failed(Link_Failure why);

private:
    explicit Form_Comm_Write(QWidget *parent = nullptr);
    void Form_Load();
    void Finish();
    // Said when a write stops part-way: how far it got and what to do; empty when nothing was sent.
    QString Half_Written_Text() const;

    Write_Transfer *Transfer_;
    bool Done_ = false;
    QByteArray Written;   // the image the running write sends
    QLabel *Label_tr_count;
    QProgressBar *ProgressBar1;
    QCheckBox *Check_Verify;
    QPushButton *Command_Write;
    QPushButton *Command_Cancel;
    QPushButton *Command_Help;
};
