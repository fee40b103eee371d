// SPDX-License-Identifier: GPL-3.0-or-later
#include "host.h"

#include "accessible_names.h"
#include "mnemonics.h"
#include "tab_order.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>

namespace Host {

namespace {

// A window that closes itself (its own Close button, a finished transfer) must take its frame with
// it; the frame only learns of the close afterwards, once the window is hidden or gone.
// Escape closes the window as in any dialog: it reaches the frame only when nothing inside took it
// first (an in-place editor cancelling its edit, an open list, a window with an Escape of its own).
class Frame_Closer : public QObject
{
public:
    Frame_Closer(QWidget *w, QMdiSubWindow *sub)
        : QObject(sub), window(w), frame(sub)
    {
        w->installEventFilter(this);
        sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched == window)
            QMetaObject::invokeMethod(this, &Frame_Closer::Check, Qt::QueuedConnection);
        // The event's type first: the frame is watched while it is destroyed too, when it is no
        // longer a frame to compare with.
        if (event->type() == QEvent::KeyPress && watched == frame) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                frame->close();
                return true;
            }
        }
        return false;
    }

private:
    void Check()
    {
        if (!frame || frame->isHidden())
            return;
        if (!window || (window->isHidden() && !frame->isMinimized()))
            frame->close();
    }

    QPointer<QWidget> window;
    QPointer<QMdiSubWindow> frame;
};

QPointer<QMdiArea> area;
QList<QPointer<QWidget>> windows;

QSize Screen_Size()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}
} // namespace

void Set_Area(QMdiArea *a)
{
    area = a;
}

QMdiArea *Area()
{
    return area;
}

QSize Main_Size()
{
    if (area && area->window())
        return area->window()->frameGeometry().size();
    return Screen_Size() / 1.5;
}

QSize Inner_Size()
{
    if (area)
        return area->size();
    return Screen_Size() / 1.5;
}

int Twips(int twips)
{
    const QScreen *s = area ? area->screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

// The measures a window takes from the main window suit a usual font and screen. At a large font
// the window gets what its controls need; on a small screen it is kept inside the client area,
// where a window too large for it scrolls its content.
void Fit_In_Area(QMdiSubWindow *sub, const QSize &least)
{
    if (!area)
        return;
    QSize size = sub->size().expandedTo(sub->minimumSizeHint()).expandedTo(least);
    const QSize room = area->viewport()->size();
    if (!room.isEmpty()) {
        size = size.boundedTo(room);
        const int x = qBound(0, sub->x(), room.width() - size.width());
        const int y = qBound(0, sub->y(), room.height() - size.height());
        sub->setGeometry(QRect(QPoint(x, y), size));
    } else {
        sub->resize(size);
    }
}

QMdiSubWindow *Show_Child(QWidget *w, const QRect &frame)
{
    windows.removeAll(QPointer<QWidget>());
    windows.append(w);
    Name_Controls(w);
    Order_Tabs(w);
    if (!area) {
        Underline_Letters(w);
        if (frame.isValid())
            w->setGeometry(frame);
        w->show();
        return nullptr;
    }
    QMdiSubWindow *sub = area->addSubWindow(w);
    // Inside the main window, where its menus' letters are taken.
    Underline_Letters(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new Frame_Closer(w, sub);
    sub->setWindowIcon(w->windowIcon());
    // The subwindow's system menu claims Ctrl+W for "Close" besides Ctrl+F4; in this program Ctrl+W
    // writes the radio, so Close keeps Ctrl+F4 alone.
    if (QMenu *menu = sub->systemMenu())
        for (QAction *a : menu->actions())
            if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    if (frame.isValid())
        sub->setGeometry(frame);
    Fit_In_Area(sub);
    sub->show();
    return sub;
}

QList<QPointer<QWidget>> Open_Windows()
{
    QList<QPointer<QWidget>> out;
    for (const QPointer<QWidget> &w : std::as_const(windows))
    {
        if (!w || w->property("closing").toBool())
            continue;
        // A closed window is hidden until its deferred deletion; a minimized child hides its window
        // but not its frame.
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        const bool closed = frame ? frame->isHidden() || (w->isHidden() && !frame->isMinimized())
                                  : w->isHidden();
        if (closed)
            continue;
        out.append(w);
    }
    return out;
}

void Close_All()
{
    for (const QPointer<QWidget> &w : Open_Windows())
        if (w)
            Close_Now(w);
}

void Close_Open_Named(const char *class_name)
{
    for (const QPointer<QWidget> &w : Open_Windows())
        if (w && w->inherits(class_name)) {
            Close_Now(w);
            return;
        }
}

void Bring_Forward(QWidget *w)
{
    if (!w)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        if (area)
            area->setActiveSubWindow(sub);
    } else {
        w->raise();
        w->activateWindow();
    }
}

void Close_Now(QWidget *w)
{
    if (!w)
        return;
    QPointer<QWidget> guard(w);
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    w->setProperty("closing", true);
    if (sub)
        sub->close();
    else
        w->close();
    if (guard && !guard->isVisible()) {
        // Close was accepted: finish the destruction now so a fresh instance never meets the old one.
        if (sub)
            delete sub.data();
        else
            delete guard.data();
    } else if (guard) {
        guard->setProperty("closing", false);
    }
}

} // namespace Host
