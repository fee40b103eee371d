// SPDX-License-Identifier: GPL-3.0-or-later
// What a window shows is what a write sends: images with values that the windows can show only one
// way (past a list's end, a tone pair off its list, a preset past 108.0 MHz, only channel mode over
// frequency mode, bits no window keeps). Opening and closing every window changes no byte; the write's
// preparation then brings each value to what the windows showed, and the windows show the same again.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "ui/features/Form_Edit_Test.h"
#include "ui/features/frm_option.h"
#include "core/checks.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "ui/host.h"

#include <QtTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

struct Poke
{
    int block;
    int byte;
    int value;
};

// Channel n in use on 446 MHz + n x 12.5 kHz, simplex, tones off, high power, wide.
void Make_Channel(int n)
{
    QString rx = QString::number(446.0 + n * 0.0125, 'f', 5);
    Put_Freq(rx, n, Ch_Rx);
    const int rest[12] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 12; ++i)
        Radio_Data[n][4 + i] = Integer(rest[i]);
}

// Everything a window shows, control by control (hidden controls are no part of what it shows).
QStringList Shown(QWidget *w)
{
    QStringList out;
    for (auto *c : w->findChildren<QComboBox *>())
        if (c->isVisibleTo(w))
            out << c->objectName() + "=" + c->currentText();
    for (auto *b : w->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isVisibleTo(w))
            out << b->objectName() + (b->isChecked() ? "=on" : "=off");
    for (auto *e : w->findChildren<QLineEdit *>())
        if (e->isVisibleTo(w) && !qobject_cast<QComboBox *>(e->parentWidget()))
            out << e->objectName() + "=" + e->text();
    for (auto *g : w->findChildren<QTableWidget *>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                out << QString("%1[%2,%3]=%4").arg(g->objectName()).arg(r).arg(c).arg(g->item(r, c)->text());
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Poke)

class Test_Shown_Is_Sent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void write_sends_what_windows_show_data();
    void write_sends_what_windows_show();
    void duplex_out_of_band();

private:
    // Opens every window that shows the image (Channel Edit on channel `chann`), returns what they
    // show, and closes them.
    QStringList Look(int chann);

    Prompt_Recorder *rec = nullptr;
};

void Test_Shown_Is_Sent::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
}

void Test_Shown_Is_Sent::cleanup()
{
    Host::Close_Open<Form_Chann_Edit>();
    Host::Close_Open<frm_chann>();
    Host::Close_Open<frm_option>();
    Host::Close_Open<Form_Edit_Test>();
    delete rec;
}

QStringList Test_Shown_Is_Sent::Look(int chann)
{
    QStringList shown;
    frm_option *option = frm_option::Open();
    shown << Shown(option);
    option->close();
    frm_chann *table = frm_chann::Open();
    shown << Shown(table);
    Cur_Chann = Integer(chann);
    Form_Chann_Edit *edit = Form_Chann_Edit::Open();
    shown << Shown(edit);
    edit->close();
    table->close();
    Form_Edit_Test *presets = Form_Edit_Test::Open();
    shown << Shown(presets);
    presets->close();
    QApplication::processEvents();
    return shown;
}

void Test_Shown_Is_Sent::write_sends_what_windows_show_data()
{
    QTest::addColumn<QList<Poke>>("odd");
    QTest::addColumn<QList<Poke>>("sent");   // bytes the write sends changed
    QTest::addColumn<int>("chann");          // the channel Channel Edit shows

    QTest::newRow("option lists past their ends")
        << QList<Poke>{{Option_Block, 0, 0x0C}, {Option_Block, 1, 0x63}, {Option_Block, 2, 0xB3},
                       {Option_Block, 3, 0xFF}, {Option_Block, 4, 0x10}, {Option_Block, 5, 0x09},
                       {Option_Block, 6, 0x04}, {Option_Block, 7, 0x85}}
        << QList<Poke>{{Option_Block, 0, 9},    {Option_Block, 1, 0x62}, {Option_Block, 2, 0xA2},
                       {Option_Block, 3, 7},    {Option_Block, 4, 15},   {Option_Block, 5, 7},
                       {Option_Block, 6, 3},    {Option_Block, 7, 0x83}}
        << 1;
    // 462.0125 MHz minus 10 MHz stays in the band
    QTest::newRow("frequency mode lists and tones past their ends")
        << QList<Poke>{{Vfo_Block, 12, 0xC3}, {Vfo_Block, 8, 0x00}, {Vfo_Block, 9, 0xFF},
                       {Vfo_Block, 10, 0x02}, {Vfo_Block, 11, 0xFF}}
        << QList<Poke>{{Vfo_Block, 12, 0x82}, {Vfo_Block, 8, 0x00}, {Vfo_Block, 9, 49},
                       {Vfo_Block, 10, 0x02}, {Vfo_Block, 11, 106}}
        << 1;
    QTest::newRow("channel tones off their lists")
        << QList<Poke>{{2, 8, 0x00}, {2, 9, 60}, {2, 10, 0xFF}, {2, 11, 0x05},
                       {3, 8, 0x01}, {3, 9, 200}, {3, 10, 0x02}, {3, 11, 0xFE}}
        << QList<Poke>{{2, 8, 0x00}, {2, 9, 49}, {2, 10, 0xFF}, {2, 11, 0xFF},
                       {3, 8, 0x01}, {3, 9, 106}, {3, 10, 0x02}, {3, 11, 106}}
        << 3;
    QTest::newRow("FM presets past 108.0 MHz")
        << QList<Poke>{{Fm_Block, 0, 0xE0}, {Fm_Block, 5, 211}, {Fm_Block, 6, 210}, {Fm_Block + 1, 1, 0xFE}}
        << QList<Poke>{{Fm_Block, 0, 0xFF}, {Fm_Block, 5, 0xFF}, {Fm_Block, 6, 210}, {Fm_Block + 1, 1, 0xFF}}
        << 1;
    QTest::newRow("only channel mode over frequency mode")
        << QList<Poke>{{Option_Block, 2, 0x81}, {Option_Block, 10, 0x08}}
        << QList<Poke>{{Option_Block, 2, 0xC1}, {Option_Block, 10, 0x08}}
        << 1;
    QTest::newRow("bits no window keeps")
        << QList<Poke>{{Option_Block, 1, 0x71}, {Option_Block, 10, 0x01}}
        << QList<Poke>{{Option_Block, 1, 0x61}, {Option_Block, 10, 0x00}}
        << 1;
}

void Test_Shown_Is_Sent::write_sends_what_windows_show()
{
    QFETCH(QList<Poke>, odd);
    QFETCH(QList<Poke>, sent);
    QFETCH(int, chann);
    for (int n = 1; n <= 4; ++n)
        Make_Channel(n);
    for (const Poke &p : odd)
        Radio_Data[p.block][p.byte] = Integer(p.value);
    const Image_Data before = Current_Image();

    // looking changes no byte
    const QStringList shown = Look(chann);
    QVERIFY(Current_Image() == before);
    QVERIFY(rec->texts().isEmpty());

    // the write sends what was shown
    QVERIFY(Prepare_Write());
    for (const Poke &p : sent)
        QVERIFY2(int(Radio_Data[p.block][p.byte]) == p.value,
                 qPrintable(QString("block %1 byte %2: %3").arg(p.block).arg(p.byte).arg(int(Radio_Data[p.block][p.byte]))));
    QCOMPARE(Look(chann), shown);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Shown_Is_Sent::duplex_out_of_band()
{
    // 465 MHz plus 5 MHz in 400..470: the window warns when it fills and changes nothing; the write
    // refuses the record with the same message, and sends nothing.
    QString rx = "465", offset = "5";
    Put_Freq(rx, Vfo_Block, 0);
    Put_Freq(offset, Vfo_Block, 4);
    Radio_Data[Vfo_Block][12] = 0x42;
    const Image_Data before = Current_Image();

    frm_option *option = frm_option::Open();
    QVERIFY(QTest::qWaitForWindowActive(option));
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    QCOMPARE(option->findChild<QComboBox *>("Combo_Sft_d")->currentText(), QString("Plus"));
    // once: a new fill of the same record does not warn again
    option->Load_Options();
    QApplication::processEvents();
    QCOMPARE(rec->texts().size(), 1);
    option->close();
    QVERIFY(Current_Image() == before);

    rec->clear();
    QVERIFY(!Prepare_Write());
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    for (int i = 0; i < Block_Bytes; ++i)
        QCOMPARE(Radio_Data[Vfo_Block][i], before[std::size_t(Vfo_Block * Block_Bytes + i)]);

    // minus 5 MHz is in the band: written as shown
    Radio_Data[Vfo_Block][12] = 0x82;
    rec->clear();
    QVERIFY(Prepare_Write());
    QVERIFY(rec->texts().isEmpty());
}

QTEST_MAIN(Test_Shown_Is_Sent)
#include "test_shown_is_sent.moc"
