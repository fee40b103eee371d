// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where child windows live. The main window registers its MDI area here; every window shows itself
// through Show_Child() and takes its size from the main window's measures below. Without a main
// window (a window tested on its own) children become ordinary top-level windows and the measures
// fall back to two thirds of the screen, as the main window itself would be sized.
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

namespace Host {

void Set_Area(QMdiArea *area);
QMdiArea *Area();

// Outer size of the main window and size of its client (MDI) area, in pixels.
QSize Main_Size();
QSize Inner_Size();
// A length in twips (1/1440 inch) as pixels of the main window's screen.
int Twips(int twips);

// Shows w as a child window with the given geometry of its frame inside the client area (an empty
// rectangle keeps its own size). w should carry Qt::WA_DeleteOnClose. Returns the subwindow, or
// nullptr when there is no main window.
QMdiSubWindow *Show_Child(QWidget *w, const QRect &frame = QRect());

// Gives the frame at least its controls' minimum size and least, and keeps it inside the client
// area (a window too large for the area should scroll its content). Show_Child does this once.
void Fit_In_Area(QMdiSubWindow *sub, const QSize &least = QSize());

// Windows shown through Show_Child that are still open. Guarded: closing one window may close and
// destroy another, and an entry of such a window then reads as null.
QList<QPointer<QWidget>> Open_Windows();

// The open (visible, not closing) window of class W, or null. The pointer is guarded: it becomes
// null when the window is destroyed, so holding it across a close is safe.
template<class W> QPointer<W> Find()
{
    for (const QPointer<QWidget> &w : Open_Windows())
        if (auto *hit = qobject_cast<W *>(w.data()))
            return hit;
    return nullptr;
}

// Shows w (a window shown through Show_Child) in front of the others and gives it the focus.
void Bring_Forward(QWidget *w);

// Closes w now (its close handlers run) and destroys it, with its subwindow, before returning.
void Close_Now(QWidget *w);

// Closes every open window now, each as Close_Now does, whichever of them closes others on its way.
void Close_All();

// Closes the open window of class W if there is one, so the caller can open a fresh instance.
template<class W> void Close_Open()
{
    if (W *w = Find<W>())
        Close_Now(w);
}

// The same for the window whose class is named class_name (QObject::inherits): for a window that
// takes another's work along when it closes, without including that window's header.
void Close_Open_Named(const char *class_name);

} // namespace Host
