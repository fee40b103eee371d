// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live adjustment of the radio's three transmit-power alignment values. The dialog links to the radio
// as it opens, shows the radio's own values on three sliders and sends image block 240 to the radio
// whenever a slider moves. When the image's levels change while it is open (undo, a file, a read),
// the sliders show them and nothing is sent until a slider moves. A watchdog closes it whenever the
// link is not up, saying why.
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
    void Follow_Image();

private:
    explicit Form_Adjust_Txp(QWidget *parent = nullptr);
    void Form_Load();
    void Slider_Update(int level, int value);

    Power_Transfer *Transfer_;
    bool Told_ = false;   // the user has been told why the link is down
    bool Following_ = false;   // the sliders are taking the image's levels, not the user's
    bool Moved_ = false;       // a slider moved since the levels were last named as a step
    QLabel *Label_Low;
    QLabel *Label_Mid;
    QLabel *Label_High;
    QScrollBar *HScroll_L;
    QScrollBar *HScroll_M;
    QScrollBar *HScroll_H;
    QLabel *Label_L;
    QLabel *Label_M;
    QLabel *Label_H;
    QPushButton *Command_Close;
    QPushButton *Command_Help;
};
