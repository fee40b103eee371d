// SPDX-License-Identifier: GPL-3.0-or-later
// What the link makes of the radio's bytes, without a port: identification search, block framing and
// acknowledges, case by case and as a stream.
#include "link/link_rx.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Link_Rx;

Q_DECLARE_METATYPE(Link_Rx::Rx_Kind)

namespace {

// "ZR333" with the given hex bytes in front and behind.
QByteArray Reply(const char *before, const char *after)
{
    // The identifier's offset in the result is the byte count of before, so Reply("0000", "0a14")
    // puts it at 2 in 9 bytes, which is what the rows below call "at 2 of 9".
    return QByteArray::fromHex(before) + QByteArray("ZR333") + QByteArray::fromHex(after);
}

} // namespace

// No fixture or window is needed: each case builds its own Rx_Context and hands bytes straight to
// Next_Step or Run, hence QTEST_APPLESS_MAIN at the end.
class Test_Link_Rx : public QObject
{
    Q_OBJECT

private slots:
    void identification_data();
    void identification();
    void linked_data();
    void linked();
    void stream();
    void any_bytes_are_safe();
};

void Test_Link_Rx::identification_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("need_power");
    QTest::addColumn<Rx_Kind>("kind");
    // The offset of the identifier that Next_Step is expected to report, or -1 where it reports
    // none; every Wait and Refused row expects -1.
    QTest::addColumn<int>("start");

    const auto W = Rx_Kind::Wait;
    const auto I = Rx_Kind::Identified;
    const auto R = Rx_Kind::Refused;
    QTest::newRow("at 0, with power values") << Reply("", "0a141e00") << true << I << 0;
    // Eight bytes wait even without need_power, while "at 4 of 9" with nothing after the
    // identifier is identified, so the rows hold back any verdict until 9 bytes are in.
    QTest::newRow("at 0, 8 bytes: too few to look") << Reply("", "0a141e") << false << W << -1;
    QTest::newRow("at 1 of 9, power values whole") << Reply("00", "0a141e") << true << I << 1;
    QTest::newRow("at 2 of 9, read or write") << Reply("0000", "0a14") << false << I << 2;
    QTest::newRow("at 4 of 9, read or write") << Reply("00000000", "") << false << I << 4;
    // With need_power, three bytes must follow the identifier: 2 + 5 + 2 = 9 bytes wait here, and
    // 2 + 5 + 3 = 10 on the next row are identified.
    QTest::newRow("at 2 of 9, power values still coming") << Reply("0000", "0a14") << true << W << -1;
    QTest::newRow("at 2 of 10, power values whole") << Reply("0000", "0a141e") << true << I << 2;
    QTest::newRow("begun at 6 of 9") << QByteArray::fromHex("0000000000005a5233") << false << W << -1;
    QTest::newRow("at 9 of 14") << Reply("000000000000000000", "") << false << I << 9;
    QTest::newRow("at 9 of 14, power values still coming")
        << Reply("000000000000000000", "") << true << W << -1;
    QTest::newRow("at 9 of 17, power values whole")
        << Reply("000000000000000000", "010203") << true << I << 9;
    // Starts 0 through 9 are accepted; with ten bytes in front the reply is refused, even though
    // its three trailing bytes are whole.
    QTest::newRow("at 10: too late") << Reply("00000000000000000000", "010203") << false << R << -1;
    // A wrong identifier is only refused once 14 bytes are in, 9 + 5, enough to rule out every
    // start up to 9; at 9 bytes a later start could still be completed.
    QTest::newRow("wrong identifier, 9 bytes: a later start may come")
        << QByteArray::fromHex("5a52333334010203") + QByteArray(1, '\0') << false << W << -1;
    QTest::newRow("wrong identifier, 14 bytes")
        << QByteArray::fromHex("5a5233333401020300000000000000") << false << R << -1;
    QTest::newRow("the first of two") << Reply("00", "") + Reply("", "") << false << I << 1;
    // The partial "ZR3" at 0 is passed over and the start at 3 reported, with exactly the three
    // bytes after it that need_power asks for.
    QTest::newRow("a wrong start in front of the right one")
        << QByteArray("ZR3ZR333") + QByteArray::fromHex("010203") << true << I << 3;
}

void Test_Link_Rx::identification()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, need_power);
    QFETCH(Rx_Kind, kind);
    QFETCH(int, start);
    Rx_Context c;
    c.need_power = need_power;
    // One call looks at the bytes once and returns a single step, so these rows test one decision
    // and not a stream.
    const Rx_Step s = Next_Step(c, bytes);
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.ident_start, start);
    if (kind == Rx_Kind::Wait) {
        // A Wait takes nothing, so the caller keeps the bytes and offers them again with whatever
        // arrives next.
        QCOMPARE(s.taken, qsizetype(0));
    } else {
        // The whole reply is taken, and whatever is still on its way answers nothing.
        QCOMPARE(s.taken, bytes.size());
        QVERIFY(s.flush);
    }
}

void Test_Link_Rx::linked_data()
{
    QTest::addColumn<bool>("write_mode");
    QTest::addColumn<int>("acks_due");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rx_Kind>("kind");
    QTest::addColumn<int>("taken");

    // In read mode the rows show 21 bytes make a whole reply: 20 wait, 21 give a Block taking 21.
    const QByteArray reply = QByteArray("R\x00\x10\x10", 4) + QByteArray(17, '\x42');
    QTest::newRow("block reply, 20 bytes") << false << 0 << reply.left(20) << Rx_Kind::Wait << 0;
    QTest::newRow("block reply, 21 bytes") << false << 0 << reply << Rx_Kind::Block << 21;
    // Surplus after a block is taken with it, 21 + 9 = 30, and flush is set, so nothing after the
    // reply is read as the start of another.
    QTest::newRow("block reply and 9 surplus")
        << false << 0 << reply + QByteArray(9, '\xee') << Rx_Kind::Block << 30;
    QTest::newRow("nothing waiting") << true << 1 << QByteArray() << Rx_Kind::Wait << 0;
    // In write mode bytes are taken one at a time: of two bytes only the first is acknowledged,
    // and only while acks_due is above zero.
    QTest::newRow("acknowledge due") << true << 1 << QByteArray("\x06\x06", 2) << Rx_Kind::Acknowledged
                                     << 1;
    QTest::newRow("acknowledge not due") << true << 0 << QByteArray("\x06", 1) << Rx_Kind::Drop << 1;
    QTest::newRow("stray byte") << true << 1 << QByteArray("\x15\x06", 2) << Rx_Kind::Drop << 1;
}

void Test_Link_Rx::linked()
{
    QFETCH(bool, write_mode);
    QFETCH(int, acks_due);
    QFETCH(QByteArray, bytes);
    QFETCH(Rx_Kind, kind);
    QFETCH(int, taken);
    Rx_Context c;
    c.linked = true;
    c.write_mode = write_mode;
    c.acks_due = acks_due;
    const Rx_Step s = Next_Step(c, bytes);
    QCOMPARE(s.kind, kind);
    QCOMPARE(s.taken, qsizetype(taken));
    // Only a block sets flush; an acknowledge or a dropped byte leaves the rest of the bytes to be
    // read next.
    QCOMPARE(s.flush, kind == Rx_Kind::Block);
}

void Test_Link_Rx::stream()
{
    // Write mode: each byte on its own; only as many acknowledges count as frames await one.
    Rx_Context c;
    c.linked = true;
    c.write_mode = true;
    c.acks_due = 2;
    qsizetype left = -1;
    // Run feeds the same context through repeated steps and stores the count not taken in left;
    // left starts at -1, so a value never written would fail the check.
    QList<Rx_Step> steps = Run(c, QByteArray::fromHex("15060606"), &left);
    QList<Rx_Kind> kinds;
    for (const Rx_Step &s : steps)
        kinds.append(s.kind);
    QCOMPARE(kinds, QList<Rx_Kind>({Rx_Kind::Drop, Rx_Kind::Acknowledged, Rx_Kind::Acknowledged,
                                    Rx_Kind::Drop}));
    // acks_due goes 2, 1, 0 across the two acknowledges, which is why the last byte is dropped
    // even though it looks like the others.
    QCOMPARE(c.acks_due, 0);
    QCOMPARE(left, qsizetype(0));

    // Identifying: the reply is taken whole; nothing of it is read again as a block.
    Rx_Context r;
    // A default context is neither linked nor in write mode, so this is identification; Run sets
    // r.linked once identified, and the 30 trailing bytes go with the reply.
    steps = Run(r, Reply("00", "010203") + QByteArray(30, 'x'), &left);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps.first().kind, Rx_Kind::Identified);
    QVERIFY(r.linked);
    QCOMPARE(left, qsizetype(0));

    // A half reply stays waiting.
    Rx_Context b;
    b.linked = true;
    // Fifteen bytes are fewer than the 21 of a whole block reply, so Run yields no step and leaves
    // all 15 for later.
    steps = Run(b, QByteArray(15, 'x'), &left);
    QVERIFY(steps.isEmpty());
    QCOMPARE(left, qsizetype(15));
}

void Test_Link_Rx::any_bytes_are_safe()
{
    // Whatever arrives, every step stays inside the bytes given and an identifier found is whole.
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 39, and the six byte values include the identifier's letters, so
        // partial and whole identifiers, acknowledges and strays come up often.
        QByteArray bytes(int(rng.bounded(40)), '\0');
        for (char &ch : bytes)
            ch = "ZR3\x06\x00\x15"[rng.bounded(6)];
        Rx_Context c;
        c.linked = rng.bounded(2) != 0;
        c.write_mode = rng.bounded(2) != 0;
        c.need_power = rng.bounded(2) != 0;
        c.acks_due = int(rng.bounded(3));
        qsizetype at = 0;
        for (const Rx_Step &s : Run(c, bytes)) {
            // Each step taking at least one byte is what keeps Run from looping without progress;
            // the running total must never pass the end of the input.
            QVERIFY(s.taken > 0 && at + s.taken <= bytes.size());
            if (s.kind == Rx_Kind::Identified) {
                QVERIFY(s.ident_start >= 0 && s.ident_start <= Ident_Last_Start);
                // ident_start counts from the step's first byte, so at is added to find the
                // identifier in the whole input.
                QCOMPARE(bytes.mid(at + s.ident_start, Ident_Len), QByteArray("ZR333"));
            }
            at += s.taken;
        }
    }
}

QTEST_APPLESS_MAIN(Test_Link_Rx)
#include "test_link_rx.moc"
