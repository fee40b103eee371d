// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Optional features: the radio-wide settings of the option block, the frequency-mode record, the
// working range and the power-on display and password. Every control writes its setting into the
// image the moment it changes; there is no OK or Cancel.
#include "core/decode.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <variant>

class QCheckBox;
struct Field_Def;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QScrollArea;

class frm_option : public QWidget
{
    Q_OBJECT

public:
    // Closes an open instance and loads a fresh one, shown as a child of the main window.
    static frm_option *Open();

    // Fills every control from the image. Runs at load, on every activation and after the edits
    // that change several settings at once.
    void Load_Options();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // general settings
    void Combo_Sql_Click(int index);
    void Combo_TOT_Click(int index);
    void Combo_APO_Click(int index);
    void Combo_Lamp_Click(int index);
    void Combo_Mdf_Click(int index);
    void Combo_Scan_Click(int index);
    void Combo_KL_Mode_Click(int index);
    void Combo_VOX_lever_Click(int index);
    void Combo_VOX_Delay_Time_Click(int index);
    void Check_FM_STRX_Click(bool checked);
    void Check_Save_Click(bool checked);
    void Check_Beep_Click(bool checked);
    void Check_Menu_Click(bool checked);
    void Check_ROGER_Click(bool checked);
    void Check_VOX_ReceStop_Click(bool checked);

    // work mode, frequency mode and working range
    void Option_chann_Click(bool checked);
    void Option_freq_Click(bool checked);
    void Check_Only_Chann_Click(bool checked);
    void Combo_Decode_Click(int index);
    void Combo_Encode_Click(int index);
    void Combo_Step_Click(int index);
    void Combo_TXP_Click(int index);
    void Combo_WN_Click(int index);
    void Combo_Sft_d_Click(int index);
    void Check_TxStop_Click(bool checked);
    void Check_VOX_SW_Click(bool checked);
    void Check_Bcl_Click(bool checked);
    void Text_RX_Freq_Change();
    void Text_Offset_Freq_Change();

    // power-on display and password
    void Combo_Pon_Mode_Click(int index);
    void Check_Pon_PWD_Click(bool checked);
    void Text_Pon_Msg_Change();
    void Text_Pon_PWD_Change();

    void Command_Close_Click();
    void Command_Help_Click();
    void Subwindow_Activated(QMdiSubWindow *sub);
    void Image_Replaced();
    void Image_Changed_Elsewhere(QObject *source);
    void Commit_Pending();

private:
    // The window's controls as a table: the layout, the captions, the lists and the wiring walk it.
    // Each frame (or unframed line of controls) is an area; each control has a cell in one.
    enum class Area { General, VOX, Mode, Power_On, Switches, Vfo, Vfo_Flags, Range, Buttons };
    enum class Shape { Grid, Column, Line, Line_Right };   // Line_Right: pushed to the right edge
    // A text of the window, to be translated in its context (QT_TRANSLATE_NOOP3 fills both).
    struct Caption
    {
        const char *text = nullptr;
        const char *comment = nullptr;
    };
    struct Frame
    {
        Area area;
        const char *name;              // null for a line without a frame
        QGroupBox *frm_option::*box;
        Caption title;
        Shape shape;
        int stretch;                   // a grid's column that takes the spare width
        int column;                    // column of the page (0..2), or -1: inside the area below
        Area parent;                   // where an area inside another sits, and in which cell
        int row, col, span;
    };
    // The member that holds a control; none (nullptr) for a check box of a switch that the window
    // knows by its name alone: the field table stores and shows it, no handler of its own is needed.
    using Member = std::variant<QComboBox *frm_option::*, QCheckBox *frm_option::*, QRadioButton *frm_option::*,
                                QLineEdit *frm_option::*, QLabel *frm_option::*, QPushButton *frm_option::*,
                                std::nullptr_t>;
    using Handler = std::variant<std::monostate, void (frm_option::*)(int), void (frm_option::*)(bool),
                                 void (frm_option::*)()>;
    // The setting or switch a control edits, or the field table's entry of a value it edits by other
    // means (a frequency, a tone, a text).
    using Field = std::variant<std::monostate, Setting, Switch, const Field_Def *>;
    // Its entry in the field table, or null.
    static const Field_Def *Def_Of(const Field &field);
    enum Look {
        Plain = 0,
        Editable = 1,       // a list that takes typed text naming one of its items
        Hidden = 2,         // kept in the image's terms but never shown
        Shows_Only = 4,     // shows what another control chose; not for the user to change
        Fixed_Text = 8,     // its caption is the same in every language
        Step_By_Frame = 16, // its undo step is named after its frame, not its label
        Off_Item = 32,      // its caption is its switch's first item (the work mode's two buttons)
        On_Item = 64        // its caption is its switch's second item
    };
    struct Control
    {
        const char *name;
        Member member;
        Area area;
        int row, col, span;            // its cell in a grid; a line or column takes the table's order
        const char *label;             // the label drawn before it, or null
        QLabel *frm_option::*label_member;
        Caption caption;               // its label's text, or its own; none: its field's label
        Field field;                   // the setting or switch it edits, where it edits one
        Handler handler;
        QStringList (*items)();        // a list's items, in the window's language; none: its setting's
        int look;
        int gap;                       // space before it (and its label) in a line
    };
    static const QList<Frame> Frame_Table;
    static const QList<Control> Control_Table;
    struct Control;
    static QWidget *Widget_Of(const frm_option *w, const Control &c);
    QGroupBox *Frame_Of(Area area) const;

    explicit frm_option(QWidget *parent = nullptr);
    void Form_Load();
    void Build_Layout();
    void Make_Controls();
    void Set_Box_Rules();
    void Place_Controls();
    void Wire_Controls();
    void Set_Captions();
    void Fill_Lists();

    // Key handlers: false discards the key.
    bool List_KeyPress(QKeyEvent *key);
    bool Text_RX_Freq_KeyPress(QKeyEvent *key);
    bool Text_Offset_Freq_KeyPress(QKeyEvent *key);
    bool Text_Range_KeyPress(QKeyEvent *key);
    bool Text_Pon_Msg_KeyPress(QKeyEvent *key);
    bool Text_Pon_PWD_KeyPress(QKeyEvent *key);

    // Leave handlers of the boxes that check what was typed. They run when a box the user changed
    // is left, and on Enter (forced: what the box shows is taken even when unchanged).
    void Text_RX_Freq_LostFocus(bool forced = false);
    void Text_Offset_Freq_LostFocus();
    void Text_pvfo_d0_LostFocus();
    void Text_pvfo_d1_LostFocus();
    void Text_Pon_PWD_LostFocus();

    void Save_Freq_Range();
    void Recheck_Ranges();

    // Shows a stored value in a list: past its end shows the last item (a write sends it as that).
    void Put_List(QComboBox *list, int value);
    // True when the image holds what picking item index of list would store.
    bool Holds(QComboBox *list, int index) const;
    // After a fill that shows the image anew (load, activation, a change made elsewhere): a duplex
    // shift that takes the frequency mode's transmit frequency out of the band is warned of, once
    // for each such record, and left as it is; the write refuses it.
    void Warn_Duplex();
    void Put_Tone(QComboBox *list, QCheckBox *inv, int type, int index);
    void Store_Tone(int index, int byte, QCheckBox *inv);
    // The low byte of one cell of the image.
    static int Cell(int block, int byte);
    // True when the transmit frequency of the direction shown lies outside the band; warns and puts
    // the direction back to "Off" in that case.
    bool Check_Tx();
    void Store_Offset(const QString &text);
    void Refocus(QLineEdit *box);
    // Runs the leave handler of box (one of the four frequency boxes); true when it has one.
    bool Leave_Box(QObject *box, bool forced);
    bool Take_Box(QObject *box, bool forced);
    // Tells the other windows, and the undo history under the name of the control.
    void Announce(QObject *control);
    // The undo step's name of a change made with control: "option Time Out Timer[Min]".
    QString Step_Name(QObject *control) const;
    // The step a commit of what is being typed would make now, or the empty text.
    QString Pending_Step() const;
    // Announces a box that stores at each key, when something was typed in it since its last step.
    void Announce_Typed(QLineEdit *box);
    // The boxes that store at each key.
    QList<QLineEdit *> Typed_Boxes() const;

    QScrollArea *Scroll_Page;   // the frames and buttons, scrolled when the window is too small
    QWidget *Page;
    QGroupBox *Frame2;
    QGroupBox *Frame_VOX;
    QGroupBox *Frame5;
    QGroupBox *Frame_mode;
    QGroupBox *Frame_PowerOn;
    QGroupBox *Frame_vfo;
    QGroupBox *Frame_Freq_range;

    QLabel *Label_tot;
    QLabel *Label_sql;
    QLabel *Label_APO;
    QLabel *Label_lamp;
    QLabel *Label_mdf;
    QLabel *Label_Scan;
    QLabel *Label_KL_Mode;
    QLabel *Label_vox_Lever;
    QLabel *Label_VOX_Delay_Time;
    QComboBox *Combo_TOT;
    QComboBox *Combo_Sql;
    QComboBox *Combo_APO;
    QComboBox *Combo_Lamp;
    QComboBox *Combo_Mdf;
    QComboBox *Combo_Scan;
    QComboBox *Combo_KL_Mode;
    QComboBox *Combo_VOX_lever;
    QComboBox *Combo_VOX_Delay_Time;
    QCheckBox *Check_FM_STRX;
    QCheckBox *Check_Save;
    QCheckBox *Check_Beep;
    QCheckBox *Check_Menu;
    QCheckBox *Check_ROGER;
    QCheckBox *Check_VOX_ReceStop;

    QRadioButton *Option_freq;
    QRadioButton *Option_chann;
    QCheckBox *Check_Only_Chann;
    QLabel *Label_RX_freq;
    QLineEdit *Text_RX_Freq;
    QLabel *Label_Decode;
    QComboBox *Combo_Decode;
    QCheckBox *Check_DNI;
    QLabel *Label_Encode;
    QComboBox *Combo_Encode;
    QCheckBox *Check_ENI;
    QLabel *Label_Step;
    QComboBox *Combo_Step;
    QLabel *Label_Sft_d;
    QComboBox *Combo_Sft_d;
    QLabel *Label_offset;
    QLineEdit *Text_Offset_Freq;
    QLabel *Label_WN;
    QComboBox *Combo_WN;
    QLabel *Label_TXP;
    QComboBox *Combo_TXP;
    QCheckBox *Check_VOX_SW;
    QCheckBox *Check_Bcl;
    QCheckBox *Check_TxStop;
    QLabel *Label_From;
    QLineEdit *Text_pvfo_d0;
    QLabel *Label_to;
    QLineEdit *Text_pvfo_d1;
    QLabel *Label_MHZ;

    QLabel *Label_Pon_Mode;
    QComboBox *Combo_Pon_Mode;
    QLabel *Label_Pon_msg;
    QLineEdit *Text_Pon_Msg;
    QCheckBox *Check_Pon_PWD;
    QLabel *Label_Pon_PWD;
    QLineEdit *Text_Pon_PWD;

    QPushButton *Command_Close;
    QPushButton *Command_Help;

    QList<QComboBox *> Typed_Lists;   // lists whose typed characters are discarded
    QString Shown_Rx;                 // receive text as the last fill put it
    int Handling = 0;                 // a control's handler runs: its own step follows it
    QSet<QObject *> Typed_Unnamed;    // boxes typed into whose step is not yet named
    QHash<QObject *, QWidget *> Step_Labels;   // the label naming a list's or box's step
    QByteArray Duplex_Told;           // the frequency-mode record last warned of for its duplex shift
    int Fill_Depth = 0;               // Load_Options runs (they nest through the duplex list)
    int Leave_Depth = 0;              // a leave handler is moving the focus back
    bool Loaded = false;
    bool Closing = false;
    bool Committing = false;          // a save or write takes the pending edits: the focus stays put
};
