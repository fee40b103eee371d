// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_guards.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

struct Pending_Commit
{
    QPointer<QObject> editor;
    std::function<void()> commit;
    std::function<QString()> step;
};

// The registered editors, in the order they registered.
std::vector<Pending_Commit> &Pending_Commits()
{
    static std::vector<Pending_Commit> list;
    return list;
}

class Wheel_Guard : public QObject
{
public:
    explicit Wheel_Guard(QComboBox *list)
        : QObject(list), list(list)
    {
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
        if (list->lineEdit())
            list->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            clicked = true;
            break;
        case QEvent::FocusOut: {
            // Only the focus moving on to another control ends it: the list's own popup, or another
            // window for a moment, leave the list the user's.
            const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
            const QWidget *to = QApplication::focusWidget();
            const bool own_popup = to && to->window() == list->view()->window();
            if (watched == list && !own_popup && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                clicked = false;
            break;
        }
        case QEvent::Wheel:
            if (watched != list)
                return false;   // the text part passes the wheel on to the list, which decides here
            if (clicked && list->hasFocus())
                return false;
            Pass_On(static_cast<QWheelEvent *>(event));
            return true;
        default:
            break;
        }
        return false;
    }

private:
    // Hands the wheel to the widgets beneath the list, nearest first, as Qt does with a wheel event
    // that a widget leaves alone.
    void Pass_On(QWheelEvent *e)
    {
        e->ignore();
        for (QWidget *w = list->parentWidget(); w; w = w->parentWidget()) {
            QWheelEvent copy(w->mapFromGlobal(e->globalPosition()), e->globalPosition(), e->pixelDelta(),
                             e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted(),
                             e->source());
            QApplication::sendEvent(w, &copy);
            if (copy.isAccepted()) {
                e->accept();
                return;
            }
            if (w->isWindow())
                return;
        }
    }

    QPointer<QComboBox> list;
    bool clicked = false;
};

} // namespace

void Wheel_Needs_Click(QComboBox *list)
{
    if (list)
        new Wheel_Guard(list);
}

void Decimal_Comma(QLineEdit *box, std::function<bool()> when)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, when](const QString &text) {
        if (!text.contains(QLatin1Char(',')) || (when && !when()))
            return;
        const int at = box->cursorPosition();
        QString fixed = text;
        fixed.replace(QLatin1Char(','), QLatin1Char('.'));
        box->setText(fixed);
        box->setCursorPosition(at);
        box->setModified(true);   // setText() forgets that the user typed it
    });
}

void On_Commit_Pending(QObject *editor, std::function<void()> commit, std::function<QString()> step)
{
    auto &list = Pending_Commits();
    // Registrations of editors that are gone end here; the guarded pointer tells which.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Pending_Commit &p) { return p.editor.isNull(); }),
               list.end());
    list.push_back({editor, std::move(commit), std::move(step)});
}

void Commit_Pending_Edits()
{
    // A commit may close or open a window, and with it register or end a registration: run over a
    // copy, and skip an editor that is gone by its turn.
    const std::vector<Pending_Commit> list = Pending_Commits();
    for (const Pending_Commit &p : list)
        if (!p.editor.isNull())
            p.commit();
}

QString Pending_Step_Name()
{
    // The commits run in order, each its own step: the last of them is the step Undo takes back.
    QString last;
    for (const Pending_Commit &p : Pending_Commits()) {
        if (p.editor.isNull() || !p.step)
            continue;
        const QString name = p.step();
        if (!name.isEmpty())
            last = name;
    }
    return last;
}
