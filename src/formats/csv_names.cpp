// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_names.h"

#include "core/codecs.h"
#include "core/image.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// A name as the radio's characters: each code point by its code, a character the radio lacks as
// a blank (and marked, since for shortening it separates like one).
struct Radio_Text
{
    QString chars;
    QList<bool> lacking;
};

Radio_Text To_Radio(const QString &name, QString &unknown)
{
    Radio_Text t;
    const QList<uint> points = name.toUcs4();
    for (const uint u : points) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t *>(&u), 1);
        const int code = Cov_Char2Code(ch);
        const bool lacking = code == 11 && ch != QLatin1String(" ");
        if (lacking && !unknown.contains(ch))
            unknown += ch;
        t.chars += Cov_Code2Char(code);
        t.lacking.append(lacking);
    }
    return t;
}

// As a name is shown and compared: trailing blanks show nothing.
QString Shown_Form(const QString &s)
{
    QString t = s;
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

bool Is_Vowel(QChar c)
{
    return QStringLiteral("AEIOU").contains(c);
}

// Forms 2, 3 and 4 of the rule, uncut (form 4 is cut by its own rule).
QString Without_Separators(const Radio_Text &t)
{
    QString s;
    for (int i = 0; i < t.chars.size(); ++i)
        if (!t.lacking.at(i) && (t.chars.at(i).isLetter() || t.chars.at(i).isDigit()))
            s += t.chars.at(i);
    return s;
}

QString Without_Vowels(const QString &s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i)
        if (i == 0 || !Is_Vowel(s.at(i)))
            out += s.at(i);
    return out;
}

QString Digits_Kept(const QString &s)
{
    int digits = 0;
    for (const QChar c : s)
        digits += c.isDigit() ? 1 : 0;
    if (digits > 4) {
        QString tail;
        for (int i = int(s.size()) - 1; i >= 0 && tail.size() < 4; --i)
            if (s.at(i).isDigit())
                tail.prepend(s.at(i));
        return s.at(0).isDigit() ? s.right(Name_Len) : s.left(1) + tail;
    }
    int letters = Name_Len - digits;
    QString out;
    for (const QChar c : s) {
        if (c.isDigit()) {
            out += c;
        } else if (letters > 0) {
            out += c;
            --letters;
        }
    }
    return out;
}

} // namespace

QList<Csv_Name> Fit_Names(const QStringList &names)
{
    QList<Csv_Name> out;
    QList<Radio_Text> texts;
    QSet<QString> used;   // names as shown that the list already holds
    QList<int> waiting;   // the long names not yet given a form
    for (int i = 0; i < names.size(); ++i) {
        Csv_Name n;
        texts.append(To_Radio(names.at(i), n.unknown));
        const QString &chars = texts.constLast().chars;
        if (chars.size() <= Name_Len) {
            n.stored = chars;
            if (!Shown_Form(chars).trimmed().isEmpty())
                used.insert(Shown_Form(chars));
        } else {
            n.shortened = true;
            waiting.append(i);
        }
        out.append(n);
    }

    const auto form = [&texts](int i, int step) {
        const Radio_Text &t = texts.at(i);
        switch (step) {
        case 1:
            return t.chars.left(Name_Len);
        case 2:
            return Without_Separators(t).left(Name_Len);
        case 3:
            return Without_Vowels(Without_Separators(t)).left(Name_Len);
        default:
            return Digits_Kept(Without_Vowels(Without_Separators(t)));
        }
    };
    // A name without a letter or digit the radio can show has no better form than its first five
    // characters, and no other form to tell it apart by.
    QList<int> rest;
    for (const int i : std::as_const(waiting)) {
        if (Without_Separators(texts.at(i)).isEmpty())
            out[i].stored = form(i, 1);
        else
            rest.append(i);
    }
    // Names whose first five characters are the same are a family (PMR1-01, PMR1-02, ...): they
    // move from form to form together, so that one list's family is shortened alike.
    QList<QList<int>> families;
    QHash<QString, int> family_of;
    for (const int i : std::as_const(rest)) {
        const QString key = Shown_Form(form(i, 1));
        if (!family_of.contains(key)) {
            family_of.insert(key, int(families.size()));
            families.append(QList<int>());
        }
        families[family_of.value(key)].append(i);
    }
    for (int step = 1; step <= 4 && !families.isEmpty(); ++step) {
        QHash<int, QString> candidate;
        QHash<QString, int> count;
        for (const QList<int> &family : std::as_const(families))
            for (const int i : family) {
                candidate.insert(i, form(i, step));
                count[Shown_Form(candidate.value(i))] += 1;
            }
        QList<QList<int>> still;
        QList<int> accepted;
        for (const QList<int> &family : std::as_const(families)) {
            bool apart = true;
            for (const int i : family) {
                const QString shown = Shown_Form(candidate.value(i));
                apart = apart && !shown.trimmed().isEmpty() && !used.contains(shown) && count.value(shown) == 1;
            }
            if (apart)
                accepted += family;
            else
                still.append(family);
        }
        for (const int i : std::as_const(accepted)) {
            out[i].stored = candidate.value(i);
            used.insert(Shown_Form(out.at(i).stored));
        }
        families = still;
    }
    // What is left: a family that no form tells apart (the same name twice, say). Each of its
    // names keeps its form 4 where that is distinct; the others are numbered, in list order.
    QList<int> left;
    for (const QList<int> &family : std::as_const(families))
        left += family;
    std::sort(left.begin(), left.end());
    QHash<QString, int> count;
    for (const int i : std::as_const(left))
        count[form(i, 4)] += 1;
    QList<int> numbered;
    for (const int i : std::as_const(left)) {
        const QString c = form(i, 4);
        if (!c.isEmpty() && !used.contains(c) && count.value(c) == 1) {
            out[i].stored = c;
            used.insert(c);
        } else {
            numbered.append(i);
        }
    }
    for (const int i : std::as_const(numbered)) {
        const QString base = form(i, 4);
        for (int k = 1;; ++k) {
            const QString number = QString::number(k);
            const QString c = base.left(Name_Len - int(number.size())) + number;
            if (!used.contains(c)) {
                out[i].stored = c;
                used.insert(c);
                break;
            }
        }
    }
    return out;
}
