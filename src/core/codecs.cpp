// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs.h"

#include "globals.h"

#include <cmath>

namespace {

// CTCSS tones in list order: tone list entry e (1..50) shows Ctcss_Tones[e - 1], and a stored type
// 0 with index i selects entry i + 1.
const char *const Ctcss_Tones[50] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// DCS codes in list order: type 1 index i selects normal entry 51 + i, and type 2 index i selects
// the same code inverted, entry 158 + i.
const char *const Dcs_Codes[107] = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054",
    "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225",
    "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271",
    "274", "306", "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365",
    "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462",
    "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612",
    "624", "627", "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732",
    "734", "743", "754"};

// A name code is a character's position here: 0..9 are the digits, 10 is '-', 11 the blank and
// 12..37 the letters, so codes run 0..40.
const QString Name_Chars = QStringLiteral("0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ_+*");

} // namespace

// Tone_List must hold entries 0..264. The three last-entry indices mark the ends of the CTCSS
// tones (50), the normal DCS codes (157) and the inverted codes (264).
void Init_Tone_List()
{
    Tone_Ctcss_Last = 50;
    Tone_DcsN_Last = 157;
    Tone_Last = 264;

    Tone_List[0] = QStringLiteral("   OFF      ");
    for (int e = 1; e <= 50; ++e) {
        const QString tone = QLatin1String(Ctcss_Tones[e - 1]);
        // Tones 1..12 have four characters and tones 13..50 five. Entries 1..9 get three leading
        // blanks, entries 10..12 two, and the rest two leading and three trailing.
        if (e <= 9)
            Tone_List[e] = QStringLiteral("   ") + tone + QStringLiteral("    ");
        else if (e <= 12)
            Tone_List[e] = QStringLiteral("  ") + tone + QStringLiteral("    ");
        else
            Tone_List[e] = QStringLiteral("  ") + tone + QStringLiteral("   ");
    }
    for (int e = 51; e <= 157; ++e) {
        const QString code = QLatin1String(Dcs_Codes[e - 51]);
        // Entries up to 101 get two leading blanks and later ones one. The inverted copy below
        // trims them away: "D023N" gives "D023I" as entry 158.
        const QString lead = e <= 101 ? QStringLiteral("  ") : QStringLiteral(" ");
        Tone_List[e] = lead + QStringLiteral("D") + code + QStringLiteral("N   ");
    }
    // The inverted codes are the normal ones with the polarity letter swapped.
    for (int k = 51; k <= 157; ++k)
        Tone_List[107 + k] = Tone_List[k].trimmed().left(4) + QStringLiteral("I");
}

// "446,00625" becomes "446.00625", which reads as 44600625 steps.
long long Freq_Steps(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double a = Val(t);
    // A NaN or infinite reading fails this test and gives -1, as a negative value does.
    if (!std::isfinite(a) || a < 0 || a >= 1000)
        return -1;
    // The small addition absorbs binary rounding (0.00625 held as 0.0062499...); digits below
    // 10 Hz are dropped, not rounded.
    const long long n = static_cast<long long>(std::floor(a * 100000.0 + 0.0001));
    // The cap keeps a reading just under 1000 MHz within the eight digits, at 99999999 steps.
    return qMin(n, Max_Steps);
}

// Most significant byte first into Freq_Bcd.
static void Steps_To_Bcd(long long n)
{
    // Clamping first keeps every digit a single decimal digit. For example, 44600625 gives the
    // digits 4,4,6,0,0,6,2,5 and the bytes 0x44 0x60 0x06 0x25.
    n = qBound(0LL, n, Max_Steps);
    int digit[8];   // digit[0] = 100 MHz ... digit[7] = 10 Hz
    for (int i = 7; i >= 0; --i) {
        digit[i] = int(n % 10);
        n /= 10;
    }
    for (int i = 0; i < 4; ++i)
        Freq_Bcd[i] = quint8(digit[2 * i] * 16 + digit[2 * i + 1]);
}

long long Cov_Freq2Steps(const QString &text)
{
    // The -1 of an unreadable or out-of-range text becomes 0, the count Cov_Freq2Bcd then stores.
    return qMax(0LL, Freq_Steps(text));
}

int Cov_Freq2Bcd(const QString &text)
{
    Steps_To_Bcd(qMax(0LL, Freq_Steps(text)));
    // Freq_Bcd[0] is the most significant byte, holding the 100 MHz and 10 MHz digits.
    return Freq_Bcd[0];
}

void Put_Steps(quint8 *bytes, long long steps)
{
    // The bytes are reversed to least significant first, so 446.00625 is stored as 25 06 60 44.
    Steps_To_Bcd(steps < 0 || steps > Max_Steps ? 0 : steps);
    for (int i = 0; i < 4; ++i)
        bytes[i] = quint8(Freq_Bcd[3 - i]);
}

void Put_Steps(long long steps, int block, int byte)
{
    // A byte offset of at most 12 keeps byte + 3 inside the 16-byte block. Any other address
    // writes nothing.
    if (block < 0 || block > 255 || byte < 0 || byte > 12)
        return;
    quint8 bytes[4];
    Put_Steps(bytes, steps);
    for (int i = 0; i < 4; ++i)
        Radio_Data[block][byte + i] = Integer(bytes[i]);
}

long long Steps_Of(const quint8 *bytes)
{
    long long n = 0;
    // The stored byte reads from bytes[3] down to bytes[0]. A nibble above 9 adds its value as it
    // is and so carries into the digit above it.
    for (int i = 3; i >= 0; --i) {
        n = n * 10 + bytes[i] / 16;
        n = n * 10 + bytes[i] % 16;
    }
    return n;
}

int Tone_Entry(const quint8 *pair)
{
    return Cov_Code2Tone(pair[0], pair[1]);
}

void Put_Tone(quint8 *pair, int entry)
{
    // An entry outside 1..264, entry 0 included, stores 255/255, the OFF pair.
    int type, index;
    Cov_Tone2Code(entry, type, index);
    pair[0] = quint8(type);
    pair[1] = quint8(index);
}

QString Name_Of(const quint8 *codes, int count)
{
    QString name;
    // Cov_Code2Char gives the empty text for a code above 40, so such a code, 0xFF among them,
    // adds nothing to the name.
    for (int k = 0; k < count; ++k)
        name += Cov_Code2Char(codes[k]);
    return name;
}

QString Cov_Bcd2Freq(int b0, int b1, int b2, int b3)
{
    const int bytes[4] = {b3 & 0xFF, b2 & 0xFF, b1 & 0xFF, b0 & 0xFF};   // most significant first
    // Nibbles are taken as they are, even above 9, as the radio would show them.
    long long n = 0;
    for (int b : bytes) {
        const int high = b / 16;
        const int low = b - 16 * high;
        n = n * 10 + high;
        n = n * 10 + low;
    }
    // For example, the bytes 25 06 60 44 give n = 44600625, that is 446.00625.
    const double value = double(n) / 100000.0;

    QString text = Num_Trim(value);
    // A whole value of 1 or more gets a point, so the padding below adds decimals rather than
    // digits of the whole part.
    if (value >= 1 && value == std::floor(value))
        text += QLatin1Char('.');
    if (text.size() < 9) {
        if (value == 0) {
            text = QStringLiteral("0.00000");
        } else if (value < 1) {
            // Fixed five decimals: the plain number text would turn 0.00001 into an exponent.
            text = QString::number(value, 'f', 5);
        } else {
            // Padding runs to five decimals after one, two or three whole digits: 5.00000,
            // 45.00000, 446.00000.
            const int width = value < 10 ? 7 : value < 100 ? 8 : 9;
            while (text.size() < width)
                text += QLatin1Char('0');
        }
    }
    return text;
}

QString Freq_At(int block, int byte)
{
    // An address outside the image reads as the zero frequency text rather than touching
    // Radio_Data.
    if (block < 0 || block > 255 || byte < 0 || byte > 12)
        return QStringLiteral("0.00000");
    return Cov_Bcd2Freq(Radio_Data[block][byte], Radio_Data[block][byte + 1],
                        Radio_Data[block][byte + 2], Radio_Data[block][byte + 3]);
}

void Put_Freq(QString &text, int block, int byte)
{
    // The text is normalized as Chann_Freq::Put_Form does it: "446" becomes "446.00000".
    text = text.trimmed();
    if (text.size() >= 1 && text.size() <= 3)
        text += QLatin1Char('.');
    while (text.size() < 9)
        text += QLatin1Char('0');
    Cov_Freq2Bcd(text);
    // Freq_Bcd holds the encoding even when the address is refused here, while Radio_Data stays
    // unchanged.
    if (block < 0 || block > 255 || byte < 0 || byte > 12)
        return;
    // Freq_Bcd is most significant first, and the image takes the bytes least significant first.
    Radio_Data[block][byte] = Freq_Bcd[3];
    Radio_Data[block][byte + 1] = Freq_Bcd[2];
    Radio_Data[block][byte + 2] = Freq_Bcd[1];
    Radio_Data[block][byte + 3] = Freq_Bcd[0];
}

QString Cov_Fm2Str(int n)
{
    // Step 130 gives 100.0. From 100 MHz on the text is five characters wide, below it four, as in
    // "87.0".
    const double value = 87 + 0.1 * n;
    QString text = Num_Trim(value);
    if (text.size() == 2 || text.size() == 3)
        text += QLatin1Char('.');
    const int width = value >= 100 ? 5 : 4;
    while (text.size() < width)
        text += QLatin1Char('0');
    return text;
}

int Cov_Char2Code(const QString &ch)
{
    // An empty text or one of several characters gives 11, the blank.
    if (ch.size() != 1)
        return 11;
    // The lookup upper-cases the character, so "a" and "A" both give code 12.
    const int i = Name_Chars.indexOf(ch.at(0).toUpper());
    // toUpper would also map characters outside the table onto it; only ASCII letters qualify
    if (i < 0 || ch.at(0).unicode() > 127)
        return 11;
    return i;
}

QString Cov_Code2Char(int code)
{
    if (code < 0 || code > 40)
        return QString();
    return QString(Name_Chars.at(code));
}

int Cov_Code2Tone(int type, int index)
{
    int entry = -1;
    if (type == 255 || index == 255)
        entry = 0;
    // A known type clamps an index past its list to the list's last entry: type 0 with index 60
    // gives 50.
    if (type == 0)
        entry = qMin(index + 1, 50);
    if (type == 1)
        entry = qMin(index + 51, 157);
    if (type == 2)
        entry = qMin(index + 158, 264);
    // A type other than 0, 1, 2 or 255, paired with an index other than 255, stays -1.
    return entry;
}

void Cov_Tone2Code(int entry, int &type, int &index)
{
    if (entry >= 1 && entry <= 50) {
        type = 0;
        index = entry - 1;
    } else if (entry >= 51 && entry <= 157) {
        type = 1;
        index = entry - 51;
    } else if (entry >= 158 && entry <= 264) {
        type = 2;
        index = entry - 158;
    } else {
        type = 255;
        index = 255;
    }
}
