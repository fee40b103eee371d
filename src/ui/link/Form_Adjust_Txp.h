// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live adjustment of the radio's three transmit-power alignment values. The dialog links to the radio
// as it opens and is a view of the radio from then on: the sliders start from the radio's own values
// and show what the radio acknowledged. A slider move stores that level in image block 240 and sends
// the block with the three levels the sliders show. The image's levels may change meanwhile (undo, a
// file, a read): that moves no slider and sends nothing, and a line says that the image's levels
// are not the radio's. A watchdog closes it whenever the link is not up, saying why.
#include <QWidget>

class Link_Engine;
enum class Link_Failure;
class Power_Transfer;
class QLabel;
class QPushButton;
class QScrollBar;

class Form_Adjust_Txp : public QWidget
{
    Q_OBJECT

public:
    // Closes an open instance (ending its link) and loads a fresh one, which links at once.
    static Form_Adjust_Txp *Open();

    Link_Engine *Link() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void Announce_Levels();
    void HScroll_L_Change(int value);
    void HScroll_M_Change(int value);
    void HScroll_H_Change(int value);
    void Command_Close_Click();
    void Timer4_Timer();
    void Transfer_Linked_Up(int low, int mid, int high);
    void Transfer_Failed(Link_Failure why);
    void Show_Difference();

private:
    explicit Form_Adjust_Txp(QWidget *parent = nullptr);
    void Form_Load();
    void Slider_Update(int level, int value);
    void Show_Levels(const int levels[3]);
    void Take_Image_Levels();

    Power_Transfer *Transfer_;
    bool Told_ = false;   // the user has been told why the link is down
    bool Showing_ = false;     // the sliders are being set by the program, not moved by the user
    bool Moved_ = false;       // a slider moved since the levels were last named as a step
    int Radio_[3] = {-1, -1, -1};   // what the radio holds: its answer, then each acknowledged frame
    int Sent_[3] = {-1, -1, -1};    // the levels of the frame last sent
    int Image_[3] = {-1, -1, -1};   // the image's levels as this window last saw them
    QLabel *Label_Low;
    QLabel *Label_Mid;
    QLabel *Label_High;
    QScrollBar *HScroll_L;
    QScrollBar *HScroll_M;
    QScrollBar *HScroll_H;
    QLabel *Label_L;
    QLabel *Label_M;
    QLabel *Label_H;
    QLabel *Label_Differs;
    QPushButton *Command_Close;
    QPushButton *Command_Help;
};
