// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two seams between the core and whatever shows things to the user.
//
// Prompt: every message box of the program goes through Prompt(). The program installs a handler that
// shows a modal warning box with one OK button; tests install a recorder that returns at once.
//
// Status: windows set a status-bar panel (1..8) through Set_Status(); the main window installs the
// handler that writes its panels.
#include <QString>
#include <functional>

struct Prompt_Message
{
    QString text;
    QString title;
    QString detail;   // operating-system reason and the like, for the box's detailed text
    // A report that what was asked is done (a file saved), shown with an information icon rather
    // than a warning.
    bool information = false;
};

// The answers to a question whose answer may throw work away.
enum class Prompt_Answer { Save, Discard, Cancel };

using Prompt_Handler = std::function<void(const Prompt_Message &)>;
using Question_Handler = std::function<Prompt_Answer(const Prompt_Message &)>;
using Status_Handler = std::function<void(int panel, const QString &text)>;

// The default title in the current language: "Operate prompt" / "操作提示".
QString Prompt_Title();
// Shows a message; an empty title means the default title.
void Prompt(const QString &text, const QString &title = QString(), const QString &detail = QString());
// Reports that what the user asked for is done, through the same handler.
void Inform(const QString &text, const QString &title = QString());
// Installs the handler and returns the previous one.
Prompt_Handler Set_Prompt_Handler(Prompt_Handler handler);

// Asks a question answered by Save, Discard or Cancel; an empty title means the default title.
// Without a handler (no window system) the answer is Cancel: nothing is thrown away unasked.
Prompt_Answer Ask_Save(const QString &text, const QString &title = QString());
Question_Handler Set_Question_Handler(Question_Handler handler);

void Set_Status(int panel, const QString &text);
Status_Handler Set_Status_Handler(Status_Handler handler);
