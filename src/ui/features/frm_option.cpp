// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life in the main window: opening, size, activation, refills and closing.
#include "frm_option.h"

#include "core/globals.h"
#include "core/help.h"
#include "core/image.h"
#include "ui/host.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

frm_option *frm_option::Open()
{
    Host::Close_Open<frm_option>();
    auto *w = new frm_option;
    w->Form_Load();
    return w;
}

frm_option::frm_option(QWidget *parent)
    : QWidget(parent)
{
    Option_Open = True_Flag;
    setObjectName(QStringLiteral("frm_option"));
    setAttribute(Qt::WA_DeleteOnClose);
    Build_Layout();
}

void frm_option::Form_Load()
{
    Set_Captions();
    // The left column's lists line up at one width, whatever the language's longest item.
    QList<QComboBox *> column;
    for (const Control &c : Control_Table)
        for (const Frame &f : Frame_Table)
            if (f.area == c.area && f.column == 0)
                if (auto *list = qobject_cast<QComboBox *>(Widget_Of(this, c)))
                    column.append(list);
    int width = 0;
    for (QComboBox *c : column)
        width = qMax(width, c->sizeHint().width());
    for (QComboBox *c : column)
        c->setMinimumWidth(width);

    // Nearly the main window's size, at the top; never smaller than the controls need.
    const QSize main = Host::Main_Size();
    QSize size(int(main.width() / 1.04), int(main.height() / 1.25));
    const int left = qMax(0, (main.width() - size.width()) / 2 - Host::Twips(100));
    if (QMdiSubWindow *sub = Host::Show_Child(this, QRect(QPoint(left, 0), size))) {
        // Large enough to show the whole page without scrolling where the client area allows.
        const QSize chrome = sub->minimumSizeHint() - minimumSizeHint();
        Host::Fit_In_Area(sub, Page->minimumSizeHint() + chrome);
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, &frm_option::Subwindow_Activated);
    }

    Load_Options();
    Loaded = true;
    Warn_Duplex();
}

// ---------------------------------------------------------------------------------------------
// Window life

void frm_option::Image_Replaced()
{
    // What was typed belongs to the image that is gone.
    Typed_Unnamed.clear();
    if (Loaded && !Closing && Fill_Depth == 0) {
        Load_Options();
        Warn_Duplex();
    }
}

void frm_option::Image_Changed_Elsewhere(QObject *source)
{
    if (source == this || !Loaded || Closing || Fill_Depth > 0 || Leave_Depth > 0)
        return;
    for (QLineEdit *e : {Text_RX_Freq, Text_Offset_Freq, Text_pvfo_d0, Text_pvfo_d1})
        if (e->isModified())
            return;   // being typed: it is taken when the box is left, or before a save or write
    Load_Options();
    Warn_Duplex();
}

bool frm_option::event(QEvent *event)
{
    // On its own (no main window) the window is activated as a top-level window; inside the main
    // window its subwindow's activation counts instead.
    if (event->type() == QEvent::WindowActivate && isWindow() && Loaded && !Closing && Fill_Depth == 0) {
        Load_Options();
        Warn_Duplex();
    }
    return QWidget::event(event);
}

void frm_option::Subwindow_Activated(QMdiSubWindow *sub)
{
    if (sub && sub == parentWidget() && Loaded && !Closing && Fill_Depth == 0) {
        Load_Options();
        Warn_Duplex();
    }
}

void frm_option::Command_Close_Click()
{
    close();
}

void frm_option::Command_Help_Click()
{
    Show_Help(QStringLiteral("frm_option"));
}

void frm_option::closeEvent(QCloseEvent *event)
{
    Closing = true;
    Option_Open = False_Flag;
    QWidget::closeEvent(event);
}
