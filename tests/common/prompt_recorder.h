// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects every message the program would show, instead of opening a modal box.
#include "core/prompt.h"

#include <QList>
#include <QStringList>

// Each recorder swaps in its own handlers for as long as it exists. Several recorders can exist at
// once only if each is destroyed before the one made ahead of it; otherwise the wrong handlers are
// put back.
class Prompt_Recorder
{
public:
    Prompt_Recorder()
    {
        // Both handlers capture this, so they must not outlive the recorder. The setters return
        // the handlers they replace, which are kept in old and old_question for the destructor.
        old = Set_Prompt_Handler([this](const Prompt_Message &m) { messages.append(m); });
        old_question = Set_Question_Handler([this](const Prompt_Message &m) {
            // The reply is read from answer each time a question is asked, so a test may change
            // answer after construction and before the call that asks.
            questions.append(m);
            return answer;
        });
    }
    ~Prompt_Recorder()
    {
        // Puts back the handlers that were in place at construction, so messages after this point
        // go wherever they went before.
        Set_Prompt_Handler(old);
        Set_Question_Handler(old_question);
    }
    Prompt_Recorder(const Prompt_Recorder &) = delete;
    Prompt_Recorder &operator=(const Prompt_Recorder &) = delete;

    QStringList texts() const
    {
        QStringList out;
        for (const Prompt_Message &m : messages)
            out.append(m.text);
        return out;
    }
    QStringList titles() const
    {
        QStringList out;
        for (const Prompt_Message &m : messages)
            out.append(m.title);
        return out;
    }
    void clear() { messages.clear(); }

    QList<Prompt_Message> messages;
    // Questions asked (Ask_Save), each answered at once with `answer`.
    QList<Prompt_Message> questions;
    Prompt_Answer answer = Prompt_Answer::Cancel;

private:
    Prompt_Handler old;
    Question_Handler old_question;
};
