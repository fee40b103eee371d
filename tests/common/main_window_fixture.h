// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main window as a user starts it, with every message it would show recorded
// instead. A test opens a fresh one before each case and closes it after, so that no case sees
// what an earlier one left: windows, messages or the language.
#include "core/globals.h"
#include "core/language.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "ui/shell/MDImain.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

class Main_Window_Fixture
{
protected:
    // Settings and the file dialogs start in a home folder of the test's own, not the user's.
    // False when the folder cannot be made.
    bool Use_Own_Home()
    {
        if (!home.isValid())
            return false;
        qputenv("HOME", QFile::encodeName(home.path()));
        return true;
    }

    // Opens and loads the main window, shown and active, as the program starts. False when it
    // does not come up.
    bool Open_Main()
    {
        rec = new Prompt_Recorder;
        w = new MDImain;
        w->MDIForm_Load();
        if (!QTest::qWaitForWindowExposed(w))
            return false;
        QApplication::setActiveWindow(w);
        return QTest::qWaitFor([this] { return w->isActiveWindow(); });
    }

    // Closes the main window and every window in it, goes back to English, and returns the
    // messages that were shown and that no case took.
    QStringList Close_Main()
    {
        delete w;
        w = nullptr;
        QStringList left;
        if (rec)
            left = rec->texts();
        delete rec;
        rec = nullptr;
        if (Lang_Flag != 0) {
            Lang_Flag = 0;
            Install_Language();
            Set_About_Text();
        }
        return left;
    }

    MDImain *w = nullptr;
    Prompt_Recorder *rec = nullptr;
    QTemporaryDir home;
};
