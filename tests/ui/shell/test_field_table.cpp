// SPDX-License-Identifier: GPL-3.0-or-later
// Every switch and list of the field table, one at a time: set through the table, it reads back, the
// window that edits it shows it, a channel's goes out to a CSV list and comes back byte for byte, the
// printed plan prints it and verify names it with both values. A field that one of these paths reads
// from other bits than the table's fails here.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "ui/features/frm_option.h"
#include "ui/shell/Form_type.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"
#include "formats/csv_format.h"
#include "formats/plan_text.h"
#include "formats/setting_words.h"
#include "prompt_recorder.h"
#include "ui/host.h"

#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace {

QByteArray Bytes()
{
    const Image_Data image = Current_Image();
    return QByteArray(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
}

void Put_Bytes(const QByteArray &bytes)
{
    Image_Data image{};
    std::copy(bytes.cbegin(), bytes.cend(), image.begin());
    Replace_Image(image);
}

// Channel 1 in use on 446.00625 MHz, simplex, tones off.
void Make_Channel()
{
    const int record[16] = {0x25, 0x06, 0x60, 0x44, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 16; ++i)
        Radio_Data[1][i] = Integer(record[i]);
}

// The value a field is set to: the other side of a switch, the next item of a list.
int Other_Value(const Field_Def &f, int block)
{
    const int now = Field_Value(block, f);
    return f.Items() == 0 ? !now : (now + 1) % f.Items();
}

QString Shown_Of(const Field_Def &f, int value)
{
    if (f.Items() == 0)
        return (value != 0) != f.inverted ? Setting_Words::tr("On") : Setting_Words::tr("Off");
    return Field_Item(f, value);
}

QString Plain_Text(QString s)
{
    return s.remove(QLatin1Char('&')).trimmed();
}

// The control of window w that edits a field labelled label: a box with that text, or the list
// that label names.
QWidget *Control_For(QWidget *w, const QString &label)
{
    for (auto *b : w->findChildren<QCheckBox *>())
        if (Plain_Text(b->text()) == label)
            return b;
    for (auto *l : w->findChildren<QLabel *>())
        if (Plain_Text(l->text()) == label && qobject_cast<QComboBox *>(l->buddy()))
            return l->buddy();
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(const Field_Def *)

class Test_Field_Table : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setting_round_trip_data();
    void setting_round_trip();
    void channel_round_trip_data();
    void channel_round_trip();

private:
    Prompt_Recorder *rec = nullptr;
};

void Test_Field_Table::init()
{
    Init_Globals();
    Make_Channel();
    rec = new Prompt_Recorder;
}

void Test_Field_Table::cleanup()
{
    Host::Close_Open<Form_Chann_Edit>();
    Host::Close_Open<frm_chann>();
    Host::Close_Open<frm_option>();
    Host::Close_Open<Form_type>();
    delete rec;
}

void Test_Field_Table::setting_round_trip_data()
{
    QTest::addColumn<const Field_Def *>("field");
    for (const Field_Def *f : Setting_Fields()) {
        // The hidden VOX box is never shown; the model dialog's box is no optional feature.
        if (f->kind != Field_Kind::Bits || !f->label.source || f == &Opt::Vox_Rece_Stop)
            continue;
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(f->block).arg(Field_Label(*f)))) << f;
    }
}

void Test_Field_Table::setting_round_trip()
{
    QFETCH(const Field_Def *, field);
    const Field_Def &f = *field;
    const QByteArray before = Bytes();
    const int old = Field_Value(f);
    const int value = Other_Value(f, f.block);
    Put_Field(f.block, f, value);
    const QByteArray after = Bytes();

    // read back, and nothing but the field's bits changed
    QCOMPARE(Field_Value(f), value);
    for (int a = 0; a < before.size(); ++a) {
        const int mask = a == f.block * Block_Bytes + f.byte ? f.Stored_Mask() : 0;
        QCOMPARE(quint8(before.at(a)) & ~mask & 0xFF, quint8(after.at(a)) & ~mask & 0xFF);
    }

    // shown by the window that edits it
    if (&f == &Opt::Receive_Enabled) {
        Form_type *model = Form_type::Open();
        QCOMPARE(model->findChild<QCheckBox *>("Check_SC")->isChecked(), Field_On(f.block, f));
        return;   // the model dialog's box: neither printed nor a feature verify names
    }
    frm_option *options = frm_option::Open();
    if (&f == &Opt::Chann_Mode) {
        QCOMPARE(options->findChild<QRadioButton *>("Option_chann")->isChecked(), value == 1);
    } else {
        QWidget *control = Control_For(options, Field_Label(f));
        QVERIFY2(control, qPrintable(Field_Label(f)));
        if (auto *box = qobject_cast<QCheckBox *>(control))
            QCOMPARE(box->isChecked(), Field_On(f.block, f));
        else
            QCOMPARE(qobject_cast<QComboBox *>(control)->currentText(), Field_Item(f, value));
    }
    options->close();

    // printed, and named by verify with both values
    const QString label = Field_Label(f);
    const QString plan = Plan_Text::Parts(QDate(2026, 12, 14)).join(QString());
    QVERIFY2(plan.contains(label.toHtmlEscaped()), qPrintable(label));
    QVERIFY2(plan.contains(Shown_Of(f, value).toHtmlEscaped()), qPrintable(Shown_Of(f, value)));
    const QString said = Describe_Setting_Differences(after, before, Write_Blocks).join(QLatin1Char('\n'));
    const QString expected = QStringLiteral("%1 (file %2, radio %3)").arg(label, Shown_Of(f, value), Shown_Of(f, old));
    QVERIFY2(said.contains(expected), qPrintable(said + " / " + expected));
}

void Test_Field_Table::channel_round_trip_data()
{
    QTest::addColumn<const Field_Def *>("field");
    for (const Field_Def *f : Rec::Channel_Fields)
        if (f->kind == Field_Kind::Bits)
            QTest::newRow(qPrintable(Field_Label(*f))) << f;
}

void Test_Field_Table::channel_round_trip()
{
    QFETCH(const Field_Def *, field);
    const Field_Def &f = *field;
    const QByteArray before = Bytes();
    const int old = Field_Value(1, f);
    const int value = Other_Value(f, 1);
    Put_Field(1, f, value);
    const QByteArray after = Bytes();
    QCOMPARE(Field_Value(1, f), value);
    QCOMPARE(after.mid(2 * Block_Bytes), before.mid(2 * Block_Bytes));

    // shown: a list in its column of the table, a switch in Channel Edit
    frm_chann *table = frm_chann::Open();
    if (f.Items() > 0) {
        QCOMPARE(table->findChild<QTableWidget *>("MSF_chann")->item(1, f.label_part)->text().trimmed(),
                 Field_Item(f, value));
    } else {
        Cur_Chann = 1;
        Form_Chann_Edit *edit = Form_Chann_Edit::Open();
        auto *box = qobject_cast<QCheckBox *>(Control_For(edit, Field_Label(f)));
        QVERIFY2(box, qPrintable(Field_Label(f)));
        QCOMPARE(box->isChecked(), Field_On(1, f));
        edit->close();
    }
    table->close();

    // out to a CSV list and back, byte for byte
    const QString list = Format_Csv(Csv_Used_Channels(), Csv_Format::Ours);
    Put_Bytes(before);
    const Csv_Import back = Parse_Csv(list.toUtf8(), Csv_Options());
    QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
    Apply_Csv_Channels(back.channels, false);
    QCOMPARE(Bytes().mid(Block_Bytes, Block_Bytes).toHex(' '), after.mid(Block_Bytes, Block_Bytes).toHex(' '));

    // printed as the table shows it, and named by verify with both values
    Put_Bytes(before);
    const QString printed_before = Plan_Text::Parts(QDate(2026, 12, 14)).join(QString());
    Put_Bytes(after);
    const QString printed_after = Plan_Text::Parts(QDate(2026, 12, 14)).join(QString());
    QVERIFY(printed_after != printed_before);
    if (f.Items() > 0)
        QVERIFY(printed_after.contains(Field_Item(f, value)));
    const QString said = Describe_Setting_Differences(after, before, Write_Blocks).join(QLatin1Char('\n'));
    const QString expected =
        QStringLiteral("Channel 1: %1 (file %2, radio %3)").arg(Field_Label(f), Shown_Of(f, value), Shown_Of(f, old));
    QVERIFY2(said.contains(expected), qPrintable(said + " / " + expected));
}

QTEST_MAIN(Test_Field_Table)
#include "test_field_table.moc"
