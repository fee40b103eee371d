// SPDX-License-Identifier: GPL-3.0-or-later
#include "mnemonics.h"

#include "core/globals.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QHash>
#include <QMultiHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include <algorithm>

namespace {

bool Is_Rich(const QLabel *l)
{
    // A rich text label shows an ampersand as it is.
    return l->textFormat() == Qt::RichText || l->textFormat() == Qt::MarkdownText
           || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

bool Is_Lettered_Button(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QCheckBox *>(w)
           || qobject_cast<const QRadioButton *>(w);
}

QString Text_Of(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return static_cast<const QAbstractButton *>(w)->text();
}

void Set_Text(QWidget *w, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else
        static_cast<QAbstractButton *>(w)->setText(text);
}

// The controls that can carry a letter, in the order Tab goes through the window, each label just
// before the box it names: the first in that order have the first choice of their letters.
QList<QWidget *> Lettered_Controls(QWidget *window)
{
    QMultiHash<QWidget *, QLabel *> labels;
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy() && l->isVisibleTo(window) && l->buddy()->isVisibleTo(window) && !Is_Rich(l)
            && !l->text().trimmed().isEmpty())
            labels.insert(l->buddy(), l);

    QList<QWidget *> out;
    // The chain runs through the whole top-level window and comes back; the bound only guards
    // against a chain broken while widgets were reparented.
    qsizetype left = window->window()->findChildren<QWidget *>().size() + 1;
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (!w || !window->isAncestorOf(w))
            continue;
        QList<QLabel *> named = labels.values(w);
        std::reverse(named.begin(), named.end());   // values() gives the last inserted first
        for (QLabel *l : std::as_const(named))
            out << l;
        if (Is_Lettered_Button(w) && w->isVisibleTo(window) && !Text_Of(w).trimmed().isEmpty())
            out << w;
    } while (w && w != window && --left > 0);
    return out;
}

bool Letter_Or_Digit(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The places in text where the '&' may go, best first: the first letter of each word, then the
// digits (the port options differ only in theirs), then the other letters; one place a letter.
QList<qsizetype> Choices(const QString &text)
{
    QList<qsizetype> out;
    QString seen;
    const auto add = [&](qsizetype i) {
        if (!seen.contains(text[i].toUpper())) {
            seen += text[i].toUpper();
            out << i;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if (Letter_Or_Digit(text[i]) && text[i].isLetter() && (i == 0 || !text[i - 1].isLetterOrNumber()))
            add(i);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (Letter_Or_Digit(text[i]) && text[i].isDigit())
            add(i);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (Letter_Or_Digit(text[i]))
            add(i);
    return out;
}

// Gives controls letters, each one of its own where that can be: a control whose best letter
// another holds takes it when the other can move to a letter of its own (an augmenting path, so as
// many controls as possible get a letter). Letters in taken are not given.
class Letter_Match
{
public:
    Letter_Match(const QList<QString> &texts, const QString &taken)
        : texts(texts), taken(taken), place(texts.size(), -1)
    {
    }

    void Assign(qsizetype c)
    {
        QString visited;
        Augment(c, visited);
    }

    // Where the '&' goes in control c's text, -1 for none.
    qsizetype Place(qsizetype c) const { return place[c]; }
    QChar Letter(qsizetype c) const { return place[c] < 0 ? QChar() : texts[c][place[c]].toUpper(); }

private:
    bool Augment(qsizetype c, QString &visited)
    {
        for (qsizetype at : Choices(texts[c])) {
            const QChar letter = texts[c][at].toUpper();
            if (taken.contains(letter) || visited.contains(letter))
                continue;
            visited += letter;
            const qsizetype owner = holder.value(letter, -1);
            if (owner < 0 || Augment(owner, visited)) {
                place[c] = at;
                holder.insert(letter, c);
                return true;
            }
        }
        return false;
    }

    const QList<QString> &texts;
    const QString taken;
    QList<qsizetype> place;
    QHash<QChar, qsizetype> holder;
};

} // namespace

QChar Underlined_Letter(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i;   // "&&" is an ampersand shown
    }
    return QChar();
}

QString Menu_Letters(const QWidget *main)
{
    QString letters;
    const QMenuBar *bar = main ? main->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!bar)
        return letters;
    for (const QAction *a : bar->actions()) {
        const QChar letter = Underlined_Letter(a->text());
        if (a->isVisible() && !letter.isNull())
            letters += letter;
    }
    return letters;
}

void Underline_Letters(QWidget *window)
{
    if (!window || Lang_Flag != 0)
        return;
    const QList<QWidget *> controls = Lettered_Controls(window);
    QList<QString> texts;
    QString taken = window->isWindow() ? QString() : Menu_Letters(window->window());
    for (const QWidget *c : controls) {
        texts << Text_Of(c);
        // A letter written into a text is taken before any is chosen.
        const QChar letter = Underlined_Letter(texts.last());
        if (!letter.isNull())
            taken += letter;
    }
    // A window may hold more controls than there are free letters. None is shared (a shared letter
    // only moves the focus between its controls), so the push buttons choose first, then the boxes
    // and options, then the labels; a control left without a letter is reached by Tab. Each rank
    // keeps what it chose, so Close and Help have the same letters in every window that can.
    const auto rank = [&](qsizetype c) {
        return qobject_cast<const QPushButton *>(controls[c]) ? 0 : qobject_cast<const QLabel *>(controls[c]) ? 2 : 1;
    };
    for (int r = 0; r < 3; ++r) {
        Letter_Match match(texts, taken);
        for (qsizetype c = 0; c < controls.size(); ++c)
            if (rank(c) == r && Underlined_Letter(texts[c]).isNull())
                match.Assign(c);
        for (qsizetype c = 0; c < controls.size(); ++c) {
            if (match.Place(c) < 0)
                continue;
            taken += match.Letter(c);
            Set_Text(controls[c], QString(texts[c]).insert(match.Place(c), QLatin1Char('&')));
        }
    }
}
