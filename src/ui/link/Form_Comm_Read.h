// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the radio's memory, blocks 0..253, into the image. The read itself is a Read_Transfer; this
// dialog shows what it reports and replaces the image only when the last block has arrived, so a
// failed or abandoned read leaves the image as it was.
#include <QWidget>

class Link_Engine;
enum class Link_Failure;
class Read_Transfer;
class QLabel;
class QProgressBar;
class QPushButton;

class Form_Comm_Read : public QWidget
{
    Q_OBJECT

public:
    // Closes an open instance, commits a channel name still being typed, and loads a fresh dialog.
    static Form_Comm_Read *Open();

    Link_Engine *Link() const;
    // The transfer has completed and the dialog only waits to close.
    bool Done() const { return Done_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void Command_read_Click();
    void Command_Cancel_Click();
    void Timer4_Timer();
    void Transfer_Progress(int value, const QString &label);
    void Transfer_Retry_Countdown(int seconds_left, int retry, int retries);
    void Transfer_Completed();
    void Transfer_Failed(Link_Failure why);

private:
    explicit Form_Comm_Read(QWidget *parent = nullptr);
    void Form_Load();

    Read_Transfer *Transfer_;
    bool Done_ = false;
    QLabel *Label_tr_count;
    QProgressBar *ProgressBar1;
    QPushButton *Command_read;
    QPushButton *Command_Cancel;
    QPushButton *Command_Help;
};
