// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_setup.h"

#include "core/globals.h"
#include "core/prompt.h"
#include "link/port_map.h"
#include "ui/contrast.h"
#include "ui/host.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// One setup window at a time: the previous one closes first, then Form_Load fills the new one,
// places it and shows it.
Form_setup *Form_setup::Open()
{
    Host::Close_Open<Form_setup>();
    auto *w = new Form_setup;
    w->Form_Load();
    return w;
}

Form_setup::Form_setup(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_setup"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Setup_Open stays True_Flag from construction until closeEvent, whichever button or frame
    // action closes the window.
    Setup_Open = True_Flag;

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option_Group = new QButtonGroup(this);
    auto *grid = new QGridLayout(Frame1);
    for (int i = 0; i < Port_Count; ++i) {
        Option[i] = new QRadioButton(QStringLiteral("COM") + QString::number(i + 1), Frame1);
        Option[i]->setObjectName(QStringLiteral("Option") + QString::number(i + 1));
        // Button ids are the port numbers 1..Port_Count rather than indexes, so checkedId() yields
        // a port number directly and -1 when nothing is checked.
        Option_Group->addButton(Option[i], i + 1);
        Label_Device[i] = new QLabel(Frame1);
        Label_Device[i]->setObjectName(QStringLiteral("Label_Device") + QString::number(i + 1));
        Label_Device[i]->setTextFormat(Qt::PlainText);
        // Two columns of four, COM1..COM4 on the left.
        const int row = i % 4;
        // For example i = 5 (COM6) gives row 5 % 4 = 1 and col (5 / 4) * 2 = 2: the second row of
        // the right-hand option and device pair.
        const int col = (i / 4) * 2;
        grid->addWidget(Option[i], row, col);
        grid->addWidget(Label_Device[i], row, col + 1);
    }
    Colour_Devices();
    // Columns 1 and 3 hold the device labels and take all extra width, so the option columns stay
    // as narrow as their texts.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(12);

    Command_ok = new QPushButton(this);
    Command_ok->setObjectName(QStringLiteral("Command_ok"));
    Command_ok->setDefault(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_ok);
    buttons->addWidget(Command1);
    buttons->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Frame1, 1);
    outer->addSpacing(8);
    outer->addLayout(buttons);

    connect(Command_ok, &QPushButton::clicked, this, &Form_setup::Command_ok_Click);
    connect(Command1, &QPushButton::clicked, this, &Form_setup::Command1_Click);
}

void Form_setup::Form_Load()
{
    setWindowTitle(tr("Communication Port Setup"));
    Frame1->setTitle(tr("Port Setup"));
    Command_ok->setText(tr("Confirm"));
    Command1->setText(tr("Cancel"));

    // The devices first: the window's size follows from its texts.
    for (int i = 0; i < Port_Count; ++i) {
        // Port_Device takes the 1-based port number; an empty result is shown as "not present".
        const QString device = Port_Device(i + 1);
        Label_Device[i]->setText(device.isEmpty() ? tr("not present") : device);
    }

    const QSize inner = Host::Inner_Size();
    const int w = inner.width() / 2;
    const int h = int(inner.height() / 1.8);
    // The window sits 500 twips above centre, clamped at 0 so it never starts above the inner
    // area.
    const int top = qMax(0, (inner.height() - h) / 2 - Host::Twips(500));
    Host::Show_Child(this, QRect((inner.width() - w) / 2, top, w, h));

    // An exclusive group refuses to uncheck its checked button, so exclusivity is dropped while
    // every option is cleared and then restored.
    Option_Group->setExclusive(false);
    for (QRadioButton *o : Option)
        o->setChecked(false);
    Option_Group->setExclusive(true);
    // A Port_No outside 1..Port_Count leaves every option unchecked.
    if (Port_No >= 1 && Port_No <= Port_Count)
        Option[Port_No - 1]->setChecked(true);
}

void Form_setup::Command_ok_Click()
{
    // With no option checked, id is -1 and Port_No keeps its previous value, which the status text
    // then shows again.
    const int id = Option_Group->checkedId();
    if (id >= 1)
        Port_No = Integer(id);
    Set_Status(3, QStringLiteral("COM") + QString::number(Port_No));
    // After a port that failed to open, the dialog stays so another number can be chosen.
    if (Port_Error == 0)
        close();
}

void Form_setup::Command1_Click()
{
    close();
}

void Form_setup::closeEvent(QCloseEvent *event)
{
    // Reached from Confirm, Cancel and the window frame alike, so the flag is always cleared.
    Setup_Open = False_Flag;
    QWidget::closeEvent(event);
}

// The devices are quieter than the options they describe, yet readable: greyed-out text would
// read as unavailable and falls far below a readable contrast.
void Form_setup::Colour_Devices()
{
    const QColor quiet = Contrast::Quiet_Text(palette());
    for (QLabel *l : Label_Device) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, quiet);
        l->setPalette(p);
    }
}

void Form_setup::changeEvent(QEvent *event)
{
    // The device colour was computed from the old palette, so a theme or palette change recomputes
    // it before the base class handles the event.
    if (event->type() == QEvent::PaletteChange)
        Colour_Devices();
    QWidget::changeEvent(event);
}
