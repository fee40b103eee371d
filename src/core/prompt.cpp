// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompt.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
// Each seam is held on its own; an empty function means no handler, and each function below checks
// before calling.
Prompt_Handler prompt_handler;
Question_Handler question_handler;
Status_Handler status_handler;
} // namespace

QString Prompt_Title()
{
    return QCoreApplication::translate("Prompt", "Operate prompt");
}

void Prompt(const QString &text, const QString &title, const QString &detail)
{
    // The default title is translated at call time, so it follows the language currently
    // installed.
    const Prompt_Message m{text, title.isEmpty() ? Prompt_Title() : title, detail};
    // The fallback below prints only the title and the text; the detail is dropped.
    if (prompt_handler) {
        prompt_handler(m);
        return;
    }
    // No window system attached (core tools): the message still reaches the user.
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
}

void Inform(const QString &text, const QString &title)
{
    Prompt_Message m{text, title.isEmpty() ? Prompt_Title() : title, QString()};
    // Only Inform sets the information flag; Prompt leaves it false, and Inform never carries a
    // detail.
    m.information = true;
    if (prompt_handler) {
        prompt_handler(m);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
}

Prompt_Handler Set_Prompt_Handler(Prompt_Handler handler)
{
    Prompt_Handler old = std::move(prompt_handler);
    prompt_handler = std::move(handler);
    return old;
}

Prompt_Answer Ask_Save(const QString &text, const QString &title)
{
    const Prompt_Message m{text, title.isEmpty() ? Prompt_Title() : title, QString()};
    // Questions use their own handler, so installing a prompt handler alone still leaves every
    // question answered Cancel.
    if (question_handler)
        return question_handler(m);
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return Prompt_Answer::Cancel;
}

Question_Handler Set_Question_Handler(Question_Handler handler)
{
    Question_Handler old = std::move(question_handler);
    question_handler = std::move(handler);
    return old;
}

void Set_Status(int panel, const QString &text)
{
    // Unlike the prompts, a status text with no handler is dropped without any stderr output.
    if (status_handler)
        status_handler(panel, text);
}

Status_Handler Set_Status_Handler(Status_Handler handler)
{
    Status_Handler old = std::move(status_handler);
    status_handler = std::move(handler);
    return old;
}
