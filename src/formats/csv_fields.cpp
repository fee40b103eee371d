// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_fields.h"

#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"

#include <cmath>

namespace Csv_Fields {

const char *const Ours_Columns[12] = {"Channel",   "RX MHz", "TX MHz", "Decode", "Encode",  "Power",
                                      "Bandwidth", "Scan",   "VOX",    "BCL",    "TX Stop", "Name"};
const char *const Inter_Columns[17] = {
    "Location",  "Name",      "Frequency", "Duplex",       "Offset",     "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode",
    "Mode",      "TStep",     "Skip",      "Power",        "Comment"};

// ---- texts echoed in messages ----

QString Escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c.category() != QChar::Other_Control && u != 0x2028 && u != 0x2029) {
            out += c;
            continue;
        }
        switch (u) {
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += u < 0x100 ? QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'))
                             : QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString Shown(const QString &value)
{
    QString s = Escaped(value);
    if (s.size() <= Shown_Length)
        return s;
    int cut = Shown_Length;
    if (s.at(cut - 1).isHighSurrogate())
        --cut;
    s.truncate(cut);
    return s + QChar(0x2026);
}

// ---- frequencies, as whole 10 Hz steps ----

namespace {

long long Power_Of_Ten(int n)
{
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

// 446.00625, or with six decimals 446.006250 as the interchange files write them.
QString Mhz_Text(long long steps, bool six)
{
    const long long a = steps < 0 ? -steps : steps;
    QString s = (steps < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100000)
                + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100000, 5, 10, QLatin1Char('0'));
    if (six)
        s += QLatin1Char('0');
    return s;
}

bool Parse_Mhz(const QString &text, long long &steps, bool &cut)
{
    const QString s = text.trimmed();
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (whole.isEmpty() && frac.isEmpty())
        return false;
    if (whole.size() > 4)
        return false;
    for (const QChar c : whole + frac)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Whole digits: the text is read as written, never through a binary fraction.
    steps = whole.toLongLong() * 100000;
    for (int i = 0; i < 5; ++i)
        steps = i < frac.size() ? steps + frac.at(i).digitValue() * Power_Of_Ten(4 - i) : steps;
    // The digits below 10 Hz, as a fraction of a step, round half up. It lies less than a tenth
    // of a step (a millionth of a MHz) from the stored value when it starts with 0, or with 9 and
    // more digits: that is a binary value written in full, the same number.
    const int next = frac.size() > 5 ? frac.at(5).digitValue() : 0;
    bool more = false;
    for (int i = 6; i < frac.size(); ++i)
        more = more || frac.at(i) != QLatin1Char('0');
    if (next >= 5)
        ++steps;
    cut = !(next == 0 || (next == 9 && more));
    // From 1000 MHz on the image has no digits for it, as a typed frequency has none.
    return steps <= Max_Steps;
}

QString Mhz_Shortest(long long steps)
{
    QString s = Mhz_Text(steps);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

bool Snap_Mhz(const QString &text, long long &steps)
{
    // In units of 1e-8 MHz (0.01 Hz): the steps are whole units, and so is any text of up to eight
    // decimals; further decimals only make the rounding finer.
    constexpr int Places = 8;
    const QString s = text.trimmed();
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    long long value = whole.toLongLong();
    for (int i = 0; i < Places; ++i)
        value = value * 10 + (i < frac.size() ? frac.at(i).digitValue() : 0);
    // half the last written decimal, doubled to stay whole: 10^(Places - decimals)
    long long unit = 1;
    for (int i = int(qMin(frac.size(), qsizetype(Places))); i < Places; ++i)
        unit *= 10;
    long long best = -1, best_distance = 0;
    for (const long long step : {500000LL, 625000LL}) {   // 5 kHz, 6.25 kHz
        const long long below = value / step * step;
        for (const long long at : {below, below + step}) {
            const long long distance = at > value ? at - value : value - at;
            if (distance == 0)
                return false;
            if (best < 0 || distance < best_distance) {
                best = at;
                best_distance = distance;
            }
        }
    }
    if (2 * best_distance > unit)
        return false;
    steps = best / 1000;   // 10 Hz
    return true;
}

// ---- tones ----

QString Tone_Text(int entry)
{
    return entry <= 0 || entry > 264 ? QStringLiteral("OFF") : Tone_List[entry].trimmed();
}

// The three octal digits of a DCS entry ("023").
QString Dcs_Digits(int e)
{
    return Tone_List[e].trimmed().mid(1, 3);
}

// Entry of a CTCSS tone in Hz; false when the text is no number, entry -1 when the radio lacks it.
bool Parse_Ctcss(const QString &text, int &entry)
{
    const QString s = text.trimmed();
    bool ok = false;
    const double hz = s.toDouble(&ok);
    if (!ok || !std::isfinite(hz) || s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    entry = -1;
    for (int e = 1; e <= 50; ++e)
        if (std::llround(Val(Tone_List[e]) * 10) == std::llround(hz * 10)
            && std::fabs(hz * 10 - std::llround(hz * 10)) < 1e-6)
            entry = e;
    return true;
}

// Entry of a DCS code given by its octal digits; false when the text is no code, -1 when lacking.
bool Parse_Dcs(const QString &text, bool inverted, int &entry)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s.size() > 3)
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('7'))
            return false;
    entry = -1;
    for (int e = 51; e <= 157; ++e)
        if (Dcs_Digits(e).toInt() == s.toInt())
            entry = inverted ? e + 107 : e;
    return true;
}

} // namespace Csv_Fields
