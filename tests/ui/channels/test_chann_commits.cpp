// SPDX-License-Identifier: GPL-3.0-or-later
// What an edit in the channel table writes into the image, typed through the real grid: receive and
// transmit frequencies against each band, shifts, deletion, names and drop-down selections.
#include "ui/channels/chann_record.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/models.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "table_driver.h"
#include "ui/host.h"

#include <QtTest>

// Drives the channel table through Table_Driver with clicks and keystrokes, as a user would, and
// checks two things after each edit: the bytes written into Radio_Data, compared with values built
// independently by Expect, and the text the table shows. init resets the globals, creates a
// Prompt_Recorder to capture warnings, and opens the table; cleanup closes it again. Each
// data-driven test is paired with a _data method of the same name. Use_Band must run before any
// typing, because it sets the range the typed frequencies are checked against. Many tests snapshot
// the whole image before an edit, restore the edited block in the later copy and compare, which
// proves that no other block changed.
class Test_Chann_Commits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void receive_data();
    void receive();
    void transmit_data();
    void transmit();
    void new_channel_bytes();
    void shift_cases_data();
    void shift_cases();
    void blank_receive_deletes_keeps_name();
    void blank_transmit_is_simplex();
    void names_data();
    void names();
    void tone_items_data();
    void tone_items();
    void power_and_bandwidth_keep_bits();
    void normalize_data();
    void normalize();

private:
    void Use_Band(const QString &band);
    void Make_Channel(int n, const QString &rx);
    Table_Driver t;
    Prompt_Recorder *rec = nullptr;
};

void Test_Chann_Commits::init()
{
    // Runs first so every test starts from freshly initialised image data and band limits.
    Init_Globals();
    // Created before the table opens, so every prompt shown during a test is recorded and
    // rec->texts() can be compared exactly.
    rec = new Prompt_Recorder;
    // open() fails if the window or any of its grid, text editor or drop-down is missing, or if
    // the window never becomes active.
    QVERIFY(t.open());
}

void Test_Chann_Commits::cleanup()
{
    // Only the table is closed here, and the language is not reset, because no test in this file
    // changes it.
    Host::Close_Open<frm_chann>();
    delete rec;
}

void Test_Chann_Commits::Use_Band(const QString &band)
{
    // Any band name other than "VHF" or "LOW" falls through to 400–470, which is how the "UHF"
    // rows are served. The data rows treat the lower limit as allowed and the upper limit as
    // refused.
    if (band == "VHF")
        Put_Range(136, 174);
    else if (band == "LOW")
        Put_Range(5, 60);
    else
        Put_Range(400, 470);
    // Called after Put_Range on every path, so the new limits apply before anything is typed.
    Recompute_Band();
}

void Test_Chann_Commits::Make_Channel(int n, const QString &rx)
{
    // A click on the receive column opens its text editor. Enter commits the value, and the check
    // that follows requires the editor to have moved to the transmit cell of the same row, so
    // callers can type a transmit frequency straight away.
    t.click(n, 1);
    Table_Driver::type(rx);
    Table_Driver::enter();
    QVERIFY(t.editing_text_at(n, 2));
}

// Tests compare the full list of recorded texts, so a refused commit must raise exactly one of
// these prompts, and an accepted one none.
static const QString Rx_Warning = "Over the range of receive frequency .";
static const QString Tx_Warning = "Over the range of transmit frequency .";

void Test_Chann_Commits::receive_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    // Steps of 10 Hz: for example, 446.00625 MHz is stored as 44600625.
    QTest::addColumn<long long>("stored");   // 10 Hz steps
    QTest::addColumn<QString>("shown");

    QTest::newRow("uhf inside") << "UHF" << "446.00625" << false << 44600625LL << "446.00625";
    QTest::newRow("uhf whole") << "UHF" << "446" << false << 44600000LL << "446.00000";
    QTest::newRow("uhf lower edge") << "UHF" << "400" << false << 40000000LL << "400.00000";
    QTest::newRow("uhf just below top") << "UHF" << "469.99999" << false << 46999999LL << "469.99999";
    // Digits beyond the fifth decimal are cut off, not rounded: 438.123456 stores 43812345.
    QTest::newRow("uhf below 10 Hz dropped") << "UHF" << "438.123456" << false << 43812345LL << "438.12345";
    // On every refused value, the expected stored and shown frequency is the band's lower limit,
    // here 400 MHz, or 40000000 steps.
    QTest::newRow("uhf top excluded") << "UHF" << "470" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf above") << "UHF" << "480" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf below") << "UHF" << "399.99999" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf letters") << "UHF" << "abc" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf negative") << "UHF" << "-446" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf above 1000") << "UHF" << "1446" << true << 40000000LL << "400.00000";
    // These three rows fix exactly which exponent forms the receive cell accepts: "4.46e3" is
    // refused, "4.46e2" is refused even though it would equal 446, and "446e0" is accepted.
    QTest::newRow("uhf exponent above") << "UHF" << "4.46e3" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf exponent not readable") << "UHF" << "4.46e2" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf exponent readable") << "UHF" << "446e0" << false << 44600000LL << "446.00000";
    // Leading zeros, leading blanks and inner blanks are refused, while a trailing blank and
    // trailing characters after the number are accepted.
    QTest::newRow("uhf leading zero") << "UHF" << "0446" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf leading blank") << "UHF" << " 446" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf blank inside") << "UHF" << "44 6" << true << 40000000LL << "400.00000";
    QTest::newRow("uhf trailing blank") << "UHF" << "446 " << false << 44600000LL << "446.00000";
    QTest::newRow("uhf tail ignored") << "UHF" << "446.5x" << false << 44650000LL << "446.50000";
    QTest::newRow("vhf inside") << "VHF" << "145" << false << 14500000LL << "145.00000";
    QTest::newRow("vhf fraction") << "VHF" << "145.5" << false << 14550000LL << "145.50000";
    QTest::newRow("vhf lower edge") << "VHF" << "136" << false << 13600000LL << "136.00000";
    QTest::newRow("vhf top excluded") << "VHF" << "174" << true << 13600000LL << "136.00000";
    QTest::newRow("vhf below") << "VHF" << "135.99999" << true << 13600000LL << "136.00000";
    QTest::newRow("vhf uhf value") << "VHF" << "446" << true << 13600000LL << "136.00000";
    QTest::newRow("low band two digits") << "LOW" << "50" << false << 5000000LL << "50.00000";
    // The low band is 5–60 MHz, so "70" and "7" are both refused and 5 MHz, or 500000 steps, is
    // stored instead.
    QTest::newRow("low band one digit limit") << "LOW" << "70" << true << 500000LL << "5.00000";
    QTest::newRow("low band single digit") << "LOW" << "7" << true << 500000LL << "5.00000";
}

void Test_Chann_Commits::receive()
{
    QFETCH(QString, band);
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(long long, stored);
    QFETCH(QString, shown);
    Use_Band(band);
    const Expect::Image before = Expect::Snapshot();

    // committed by leaving the cell (Enter is refused once ten characters are typed)
    t.click(30, 1);
    Table_Driver::type(typed);
    // Clicking a cell on another row commits the edit by leaving the cell. The ten-character value
    // "438.123456" could not be committed with Enter.
    t.click(31, 0);
    QCOMPARE(rec->texts(), warned ? QStringList{Rx_Warning} : QStringList{});
    // Freq packs two decimal digits per byte, lowest first. For 44600625 the bytes are 0x25, 0x06,
    // 0x60, 0x44.
    QCOMPARE(Expect::Block(30, 0, 4), Expect::Freq(stored));
    QCOMPARE(t.cell(30, 1), shown);
    // the stored value reads back as the value shown, and every nibble is a decimal digit
    for (int i = 0; i < 4; ++i) {
        // Each nibble must be a decimal digit, which shows the stored value is packed decimal
        // rather than binary.
        QVERIFY(Radio_Data[30][i] / 16 <= 9);
        QVERIFY(Radio_Data[30][i] % 16 <= 9);
    }
    // nothing but channel 30 changed
    Expect::Image after = Expect::Snapshot();
    // Block 30 is copied over so that the comparison covers every other block, the name area
    // included.
    after[30] = before[30];
    QVERIFY(after == before);
}

void Test_Chann_Commits::transmit_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("direction");
    QTest::addColumn<long long>("offset");
    QTest::addColumn<QString>("shown");

    // direction holds bits 6–7 of byte 12: 1 is up, 2 is down, 0 is simplex. offset holds the
    // difference between the two frequencies: 451 − 446 = 5 MHz, or 500000 steps.
    QTest::newRow("up") << "UHF" << "446" << "451" << false << 1 << 500000LL << "451.00000";
    // 438.5 − 431.3 = 7.2 MHz, or 720000 steps, downward.
    QTest::newRow("down") << "UHF" << "438.5" << "431.3" << false << 2 << 720000LL << "431.30000";
    QTest::newRow("same") << "UHF" << "446" << "446.00000" << false << 0 << 0LL << "446.00000";
    QTest::newRow("fine step") << "UHF" << "446.00625" << "446.0125" << false << 1 << 625LL << "446.01250";
    // A refused transmit value is replaced by the band's lower limit, 400 MHz, so the offset
    // becomes 446 − 400 = 46 MHz downward, or 4600000 steps.
    QTest::newRow("above band") << "UHF" << "446" << "475" << true << 2 << 4600000LL << "400.00000";
    QTest::newRow("top excluded") << "UHF" << "446" << "470" << true << 2 << 4600000LL << "400.00000";
    QTest::newRow("letters") << "UHF" << "446" << "x" << true << 2 << 4600000LL << "400.00000";
    QTest::newRow("leading zero") << "UHF" << "446" << "0450" << true << 2 << 4600000LL << "400.00000";
    QTest::newRow("vhf up") << "VHF" << "145" << "145.6" << false << 1 << 60000LL << "145.60000";
    // The refused 135 becomes 136, the VHF lower limit, so the offset is 145 − 136 = 9 MHz
    // downward, or 900000 steps.
    QTest::newRow("vhf below") << "VHF" << "145" << "135" << true << 2 << 900000LL << "136.00000";
}

void Test_Chann_Commits::transmit()
{
    QFETCH(QString, band);
    QFETCH(QString, rx);
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(int, direction);
    QFETCH(long long, offset);
    QFETCH(QString, shown);
    Use_Band(band);
    Make_Channel(40, rx);
    // Saved so the test can prove that committing the transmit frequency leaves the receive bytes
    // unchanged.
    const QList<int> rx_bytes = Expect::Block(40, 0, 4);

    Table_Driver::type(typed);
    Table_Driver::enter();
    QCOMPARE(rec->texts(), warned ? QStringList{Tx_Warning} : QStringList{});
    QCOMPARE(Expect::Block(40, 0, 4), rx_bytes);
    QCOMPARE((Radio_Data[40][12] & 0xC0) >> 6, direction);
    // The low six bits of byte 12 must keep 0x02, the value a new channel gets, whatever the
    // direction bits become.
    QCOMPARE(Radio_Data[40][12] & 0x3F, 0x02);
    QCOMPARE(Expect::Block(40, 4, 4), Expect::Freq(offset));
    QCOMPARE(t.cell(40, 2), shown);
    // Enter on the transmit cell moves on to the decode drop-down in column 3.
    QVERIFY(t.choosing_at(40, 3));
}

void Test_Chann_Commits::new_channel_bytes()
{
    const Expect::Image before = Expect::Snapshot();
    Make_Channel(7, "446.5");
    // The expected record for a new channel: bytes 0–3 hold 446.5 MHz as 00 00 65 44, bytes 4–7
    // hold a zero offset, bytes 8–11 are 0xFF for both tones off, byte 12 is 0x02, byte 13 is
    // 0x20, and bytes 14–15 are 0xFF.
    QCOMPARE(Expect::Block(7, 0, 16),
             (QList<int>{0x00, 0x00, 0x65, 0x44, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF}));
    Expect::Image after = Expect::Snapshot();
    after[7] = before[7];
    QVERIFY(after == before);
    QCOMPARE(t.cell(7, 2), QString("446.50000"));
    QCOMPARE(t.cell(7, 3), QString("OFF"));
    QCOMPARE(t.cell(7, 4), QString("OFF"));
    QCOMPARE(t.cell(7, 5), QString("High"));
    QCOMPARE(t.cell(7, 6), QString("Wide"));
    // Editing a row makes that row the current channel.
    QCOMPARE(Cur_Chann, Integer(7));
}

void Test_Chann_Commits::shift_cases_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("new_rx");
    QTest::addColumn<int>("direction");
    QTest::addColumn<long long>("offset");
    QTest::addColumn<QString>("shown_tx");

    // a new receive frequency keeps the transmit frequency, not the offset
    QTest::newRow("up becomes down") << "VHF" << "145.0" << "145.6" << "146.0" << 2 << 40000LL << "145.60000";
    // The transmit frequency 441 is kept. The new receive frequency 440 lies below it, so the
    // offset is 1 MHz upward, or 100000 steps.
    QTest::newRow("down becomes up") << "UHF" << "446" << "441" << "440" << 1 << 100000LL << "441.00000";
    QTest::newRow("onto transmit") << "UHF" << "446" << "441" << "441" << 0 << 0LL << "441.00000";
    // The transmit frequency stays at 446 while the receive frequency moves to 447.5, which gives
    // an offset of 1.5 MHz downward, or 150000 steps.
    QTest::newRow("simplex stays") << "UHF" << "446" << "446" << "447.5" << 2 << 150000LL << "446.00000";
    // 446.0125 − 445.99375 = 0.01875 MHz, or 1875 steps, upward.
    QTest::newRow("fine steps") << "UHF" << "446.00625" << "446.0125" << "445.99375" << 1 << 1875LL
                                << "446.01250";
}

void Test_Chann_Commits::shift_cases()
{
    QFETCH(QString, band);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, new_rx);
    QFETCH(int, direction);
    QFETCH(long long, offset);
    QFETCH(QString, shown_tx);
    Use_Band(band);
    Make_Channel(50, rx);
    Table_Driver::type(tx);
    Table_Driver::enter();

    // Enter on the transmit cell moved the focus on, so the receive editor has to be reopened with
    // a click.
    t.click(50, 1);
    Table_Driver::type(new_rx);
    Table_Driver::enter();
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE((Radio_Data[50][12] & 0xC0) >> 6, direction);
    QCOMPARE(Expect::Block(50, 4, 4), Expect::Freq(offset));
    QCOMPARE(t.cell(50, 2), shown_tx);

    // typing the receive frequency into the transmit cell makes the channel simplex
    Table_Driver::type(t.cell(50, 1));
    // After the receive frequency is committed, the editor is on the transmit cell, so this enters
    // the receive frequency as the transmit frequency.
    Table_Driver::enter();
    // Clear direction bits together with a zero offset in bytes 4–7 is how the tests recognise a
    // simplex channel.
    QCOMPARE(Radio_Data[50][12] & 0xC0, 0);
    QCOMPARE(Expect::Block(50, 4, 4), QList<int>(4, 0));
}

void Test_Chann_Commits::blank_receive_deletes_keeps_name()
{
    Make_Channel(60, "446.5");
    t.click(60, 7);
    Table_Driver::type("keep");
    Table_Driver::enter();
    const QList<int> name = Expect::Name_Bytes(60);
    // Name codes used by these tests: A–Z are 12–37, so K=22, E=16 and P=27, and unused positions
    // are padded with 0xFF.
    QCOMPARE(name, (QList<int>{22, 16, 16, 27, 0xFF}));
    const Expect::Image before = Expect::Snapshot();

    t.click(60, 1);
    Table_Driver::key(Qt::Key_Delete);   // the editor opens with its text selected
    QVERIFY(t.text->text().isEmpty());
    // Text made only of blanks counts as an empty receive frequency.
    Table_Driver::type("   ");
    Table_Driver::enter();
    QVERIFY(rec->texts().isEmpty());
    // Deleting a channel sets all 16 bytes of its record to 0xFF, but the name bytes, kept in the
    // blocks from 160 onwards, stay as they were.
    QCOMPARE(Expect::Block(60, 0, 16), QList<int>(16, 0xFF));
    QCOMPARE(Expect::Name_Bytes(60), name);
    for (int c = 1; c < 8; ++c)
        QVERIFY(t.cell(60, c).trimmed().isEmpty());
    Expect::Image after = Expect::Snapshot();
    after[60] = before[60];
    QVERIFY(after == before);

    // Enter walked on: the blank row sends the cursor to the next channel
    QVERIFY(t.editing_text_at(60, 2));
    // Enter on the empty transmit cell of a deleted row moves the editor to the receive cell of
    // the next row.
    Table_Driver::enter();
    QVERIFY(t.editing_text_at(61, 1));

    // a new receive frequency brings the name back
    t.click(60, 1);
    Table_Driver::type("447");
    Table_Driver::enter();
    // The name bytes survived the deletion, so the name appears again, in upper case, as soon as
    // the channel exists once more.
    QCOMPARE(t.cell(60, 7), QString("KEEP"));
}

void Test_Chann_Commits::blank_transmit_is_simplex()
{
    Make_Channel(61, "446");
    Table_Driver::type("450");
    Table_Driver::enter();
    // 0x40 is the upward direction; the low bits still hold 0x02.
    QCOMPARE(Radio_Data[61][12] & 0xC0, 0x40);
    t.click(61, 2);
    // Delete empties the transmit editor, and Enter commits the blank value, which turns the
    // channel back into simplex.
    Table_Driver::key(Qt::Key_Delete);
    Table_Driver::enter();
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Radio_Data[61][12], Integer(0x02));
    QCOMPARE(Expect::Block(61, 4, 4), QList<int>(4, 0));
    // A simplex channel shows the receive frequency in its transmit cell.
    QCOMPARE(t.cell(61, 2), QString("446.00000"));
}

void Test_Chann_Commits::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("shown");

    // These rows give the codes 1 and 2 for the digits 1 and 2, and 10 for the hyphen.
    QTest::newRow("letters and digits") << "ab-12" << false << QList<int>{12, 13, 10, 1, 2} << "AB-12";
    QTest::newRow("symbols") << "_+*" << false << QList<int>{38, 39, 40, 0xFF, 0xFF} << "_+*";
    // '#' has no code of its own and is stored as 11, the blank, which also shows as a blank.
    QTest::newRow("outside the set") << "a#b" << false << QList<int>{12, 11, 13, 0xFF, 0xFF} << "A B";
    QTest::newRow("blank") << "  " << false << QList<int>(5, 0xFF) << "";
    // Blanks around the name are trimmed before it is coded, so X=35 and Y=36 take the first two
    // positions.
    QTest::newRow("blanks around") << " xy " << false << QList<int>{35, 36, 0xFF, 0xFF, 0xFF} << "XY";
    // insert() goes around keystroke filtering, so longer texts reach the commit. Only the first
    // five characters are stored.
    QTest::newRow("pasted seven") << "ABCDEFG" << true << QList<int>{12, 13, 14, 15, 16} << "ABCDE";
    // Each Chinese character is stored as the blank code 11.
    QTest::newRow("pasted chinese") << "频道一" << true << QList<int>{11, 11, 11, 0xFF, 0xFF} << "   ";
}

void Test_Chann_Commits::names()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QList<int>, codes);
    QFETCH(QString, shown);
    Make_Channel(70, "446");
    // Names take five bytes each, packed into 16-byte blocks from block 160. Name 70 starts at
    // offset 345, which is block 181, bytes 9–13. Name 69 lies just before it, and name 71 runs on
    // into block 182, so any write that spills past name 70 changes one of these two neighbours.
    Expect::Put_Name_Bytes(71, {1, 2, 3, 4, 5});
    Expect::Put_Name_Bytes(69, {5, 4, 3, 2, 1});
    t.click(70, 7);
    if (pasted)
        t.text->insert(typed);
    else
        Table_Driver::type(typed);
    Table_Driver::enter();
    QCOMPARE(Expect::Name_Bytes(70), codes);
    QCOMPARE(t.cell(70, 7), shown);
    QCOMPARE(Expect::Name_Bytes(71), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(Expect::Name_Bytes(69), (QList<int>{5, 4, 3, 2, 1}));
}

void Test_Chann_Commits::tone_items_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");

    // Item 0 is OFF and is stored as 0xFF twice. Items 1–50 are CTCSS (type 0), items 51–157 are
    // DCS (type 1) and items 158–264 are inverted DCS (type 2). The index counts from the first
    // item of each kind: for item 157, 157 − 51 = 106.
    QTest::newRow("decode off") << 3 << 0 << 0xFF << 0xFF;
    QTest::newRow("decode first ctcss") << 3 << 1 << 0 << 0;
    QTest::newRow("decode last ctcss") << 3 << 50 << 0 << 49;
    QTest::newRow("decode first dcs") << 3 << 51 << 1 << 0;
    QTest::newRow("decode last dcs") << 3 << 157 << 1 << 106;
    QTest::newRow("decode first inverted") << 3 << 158 << 2 << 0;
    QTest::newRow("encode last inverted") << 4 << 264 << 2 << 106;
    QTest::newRow("encode ctcss") << 4 << 13 << 0 << 12;
}

void Test_Chann_Commits::tone_items()
{
    QFETCH(int, col);
    QFETCH(int, item);
    QFETCH(int, type);
    QFETCH(int, index);
    Make_Channel(80, "446");
    Table_Driver::enter();
    // The decode tone is kept in bytes 8–9 and the encode tone in bytes 10–11.
    const int at = col == 3 ? 8 : 10;
    const int other = col == 3 ? 10 : 8;
    // The other tone and bytes 12–13 are set to values a new channel would not have, so the
    // snapshot catches any write to them.
    Radio_Data[80][other] = 0x01;   // the other tone
    Radio_Data[80][other + 1] = 0x05;
    Radio_Data[80][at] = 0;          // a tone to change from
    Radio_Data[80][at + 1] = 7;
    Radio_Data[80][12] = 0xDE;
    Radio_Data[80][13] = 0x55;
    // Redraws row 80 from the bytes just changed, so the table and its drop-down start from them.
    t.w->Fill_Chann_Row(80);
    const Expect::Image before = Expect::Snapshot();

    // pick from the open list, as with the mouse
    t.click(80, col);
    QVERIFY(t.choosing_at(80, col));
    t.combo->showPopup();
    QWidget *list = t.combo->view();
    // Home followed by item presses of Down selects an entry by its position, as a user moving
    // through the list would.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < item; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    const QString chosen = t.combo->currentText();
    QCOMPARE(chosen, item == 0 ? QString("OFF") : Tone_List[item].trimmed());

    QCOMPARE(int(Radio_Data[80][at]), type);
    QCOMPARE(int(Radio_Data[80][at + 1]), index);
    Expect::Image after = Expect::Snapshot();
    // Only the two bytes of the tone being edited may change.
    after[80][at] = before[80][at];
    after[80][at + 1] = before[80][at + 1];
    QVERIFY(after == before);

    // the cell takes the choice when it is left
    Table_Driver::enter();
    // The cell text is updated only when the cell is left, and the chooser then moves to the next
    // column.
    QCOMPARE(t.cell(80, col).trimmed(), chosen);
    QVERIFY(t.choosing_at(80, col + 1));
}

void Test_Chann_Commits::power_and_bandwidth_keep_bits()
{
    Make_Channel(90, "446");
    Table_Driver::enter();
    // Power is held in the two lowest bits of byte 12: 2 is High, 1 is Mid and 0 is Low, so 0xBE
    // means High.
    Radio_Data[90][12] = 0xBE;   // every other bit set, power High
    Radio_Data[90][13] = 0xF5;
    t.w->Fill_Chann_Row(90);

    t.click(90, 5);
    QCOMPARE(t.combo->currentText(), QString("High"));
    // Each arrow key writes to the byte at once, moving 0xBE to 0xBD (Mid) and then to 0xBC (Low),
    // while the cell keeps its old text until Enter.
    QTest::keyClick(t.combo, Qt::Key_Up);
    QCOMPARE(Radio_Data[90][12], Integer(0xBD));
    QTest::keyClick(t.combo, Qt::Key_Up);
    QCOMPARE(Radio_Data[90][12], Integer(0xBC));
    QCOMPARE(t.cell(90, 5), QString("High"));
    Table_Driver::enter();
    QCOMPARE(t.cell(90, 5), QString("Low"));

    QVERIFY(t.choosing_at(90, 6));
    QCOMPARE(t.combo->currentText(), QString("Wide"));
    // Bandwidth is bit 5 of byte 13. Up clears it for Narrow (0xF5 → 0xD5), and Down sets it again
    // for Wide.
    QTest::keyClick(t.combo, Qt::Key_Up);
    QCOMPARE(Radio_Data[90][13], Integer(0xD5));
    QTest::keyClick(t.combo, Qt::Key_Down);
    QCOMPARE(Radio_Data[90][13], Integer(0xF5));
    QCOMPARE(Radio_Data[90][12], Integer(0xBC));
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Commits::normalize_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("three digits") << "145" << "145.00000";
    QTest::newRow("fraction") << "145.5" << "145.50000";
    QTest::newRow("two digits") << "70" << "70.00000";
    QTest::newRow("long kept") << "438.123456" << "438.123456";
    QTest::newRow("blank counted") << " 145" << " 14500000";
    QTest::newRow("point") << "145." << "145.00000";
}

void Test_Chann_Commits::normalize()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    // Calls the text formatter directly, without the table. It pads to five decimals, and a longer
    // fraction is left as typed.
    QCOMPARE(Chann_Record::Normalize_Freq_Text(in), out);
}

QTEST_MAIN(Test_Chann_Commits)
#include "test_chann_commits.moc"
