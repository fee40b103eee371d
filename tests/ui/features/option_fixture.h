// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the optional features window's tests share: opening the window, finding its controls, driving
// them as a user does, and reading bytes of the image.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "core/models.h"
#include "core/startup.h"
#include "ui/features/frm_option.h"
#include "ui/files/Form_save_chann.h"
#include "ui/host.h"
#include "prompt_recorder.h"
#include "ui/shell/Form_type.h"
#include "ui/shell/MDImain.h"

#include <QtTest>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWheelEvent>

// A run of image bytes as hex pairs, "05 61 81".
inline QString Bytes(int block, int from, int count)
{
    QStringList out;
    for (int i = from; i < from + count; ++i)
        out.append(QString::asprintf("%02X", Radio_Data[block][i] & 0xFF));
    return out.join(QLatin1Char(' '));
}

inline const char *const Range_Title = "Operate Prompt";

class Option_Fixture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    template<class T> T *F(const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QComboBox *L(const char *name) { return F<QComboBox>(name); }
    QLineEdit *E(const char *name) { return F<QLineEdit>(name); }
    QCheckBox *C(const char *name) { return F<QCheckBox>(name); }
    void Open();
    void Choose(QComboBox *list, int index);
    void Click(QAbstractButton *button);
    void Type(QLineEdit *box, const QString &text);
    void Leave();
    void Activate_Again();
    void Grab(const QString &name);

    frm_option *w = nullptr;
    Prompt_Recorder *rec = nullptr;
};

inline void Option_Fixture::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
}

inline void Option_Fixture::cleanup()
{
    if (w)
        w->close();
    QTRY_VERIFY(!w);   // deleted on close
    delete rec;
    rec = nullptr;
    if (Lang_Flag != 0) {
        Lang_Flag = 0;
        Install_Language();
    }
}

inline void Option_Fixture::Open()
{
    w = frm_option::Open();
    connect(w, &QObject::destroyed, this, [this] { w = nullptr; });
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Picks an item the way a user does: open the list, move to the item and press Enter.
inline void Option_Fixture::Choose(QComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

// Clicks a check box or option button on its box, where a user clicks.
inline void Option_Fixture::Click(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    const QRect box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, box.center());
}

// Replaces a box's text by typing, as a user who selects it all first.
inline void Option_Fixture::Type(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Moves the focus to a control that has no handler of its own.
inline void Option_Fixture::Leave()
{
    QTest::mouseClick(F<QPushButton>("Command_Help"), Qt::LeftButton);
}

inline void Option_Fixture::Activate_Again()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

inline void Option_Fixture::Grab(const QString &name)
{
    // Screenshots for a look at the layout, when asked for.
    if (qEnvironmentVariableIsSet("FEATURES_SCREENSHOTS"))
        w->grab().save(name);
}
