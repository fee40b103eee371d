// SPDX-License-Identifier: GPL-3.0-or-later
// The printed channel plan: the PDF's text as a reader's tool extracts it, the File menu's two items,
// and the print preview, all without a dialog that waits for a person.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "core/startup.h"
#include "ui/files/channel_plan.h"
#include "ui/files/file_in_use.h"
#include "ui/files/plan_print.h"
#include "prompt_recorder.h"
#include "ui/shell/MDImain.h"

#include <QtTest>
#include <QAction>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The text of a PDF, laid out as on the page, so one table row is one line.
QString Pdf_Text(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The line of the plan's channel table that shows channel n: it starts with the number.
QString Row_Of(const QString &text, int n)
{
    const QRegularExpression row(QStringLiteral("^\\s*%1\\s+\\d+\\.\\d{5}\\s").arg(n));
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (row.match(line).hasMatch())
            return line;
    return QString();
}

// The Chinese texts of the program, from its translation file.
QStringList Chinese_Texts()
{
    QFile ts(QStringLiteral(RADIOPROG_TS));
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return xml.hasError() ? QStringList() : texts;
}

int Entry_Of(int n)
{
    return 1 + (n * 7) % Tone_Last;   // every kind of tone somewhere among 128 channels
}

QString Name_Of(int n)
{
    return QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Every channel in use, with varied tones, powers, bandwidths, switches and a name each.
void Fill_All_Channels()
{
    for (int n = 1; n <= Chann_Count; ++n) {
        QString rx = QString::number(400.0 + n * 0.5 + 0.00625, 'f', 5);
        Put_Freq(rx, n, Ch_Rx);
        QString off = QStringLiteral("5");
        Put_Freq(off, n, Ch_Offset);
        int t, i;
        Cov_Tone2Code(Entry_Of(n), t, i);
        Radio_Data[n][8] = Integer(t);
        Radio_Data[n][9] = Integer(i);
        Cov_Tone2Code((Entry_Of(n) + 100) % (Tone_Last + 1), t, i);
        Radio_Data[n][10] = Integer(t);
        Radio_Data[n][11] = Integer(i);
        // shift plus on even channels (in band: the top channel is 464 MHz + 5), power by n % 3
        Radio_Data[n][12] = Integer((n % 3) | (n % 5 == 0 ? 0x04 : 0) | (n % 2 == 0 ? 0x40 : 0));
        Radio_Data[n][13] = Integer((n % 2 ? 0x20 : 0) | (n % 4 == 1 ? 0x40 : 0) | (n % 6 == 1 ? 0x80 : 0)
                                    | (n % 8 == 3 ? 0x10 : 0));
        const QString name = Name_Of(n);
        for (int k = 0; k < Name_Len; ++k)
            Set_Name_Byte((n - 1) * Name_Len + k, k < name.size() ? Cov_Char2Code(name.mid(k, 1)) : 0xFF);
    }
}

} // namespace

class Test_Channel_Plan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void default_image();
    void every_channel_of_a_full_image();
    void model_of_a_loaded_band();
    void features_and_presets_in_words();
    void chinese_plan();
    void export_through_the_menu();
    void export_beside_the_file_in_use();
    void export_failure_keeps_the_old_file();
    void print_preview();

private:
    QString Export(const QString &name);

    Prompt_Recorder *rec = nullptr;
    QTemporaryDir *tmp = nullptr;
};

void Test_Channel_Plan::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext is missing: scripts/setup installs it (poppler-utils)");
}

void Test_Channel_Plan::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    tmp = new QTemporaryDir;
    QVERIFY(tmp->isValid());
}

void Test_Channel_Plan::cleanup()
{
    Set_File_In_Use(QString());
    delete tmp;
    delete rec;
    if (Lang_Flag != 0) {
        Lang_Flag = 0;
        Install_Language();
    }
}

QString Test_Channel_Plan::Export(const QString &name)
{
    const QString path = tmp->filePath(name);
    const QString reason = Channel_Plan(QDate(2026, 3, 14)).Write_Pdf(path);
    if (!reason.isEmpty())
        return QStringLiteral("export failed: ") + reason;
    return Pdf_Text(path);
}

void Test_Channel_Plan::default_image()
{
    const QString text = Export(QStringLiteral("default.pdf"));
    QVERIFY2(text.contains(QStringLiteral("Channel Plan")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Tavro UHF")));
    QVERIFY(text.contains(QStringLiteral("UHF 400 -- 470 MHZ")));
    QVERIFY(text.contains(QStringLiteral("2026-03-14")));
    QVERIFY(text.contains(QStringLiteral("0 / 128")));
    QVERIFY(text.contains(QStringLiteral("No channel is in use.")));
    QVERIFY(text.contains(QStringLiteral("No broadcast preset is stored.")));
    // the frequency-mode record of the default image
    QVERIFY(text.contains(QStringLiteral("462.0125")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    QVERIFY(Row_Of(text, 1).isEmpty());
}

void Test_Channel_Plan::model_of_a_loaded_band()
{
    // A file or a radio of the VHF model: the plan names that model with the band it holds.
    Image_Data image = Current_Image();
    const quint8 vhf[4] = {0x00, 0x14, 0x40, 0x17};   // 140..174 MHz
    for (int i = 0; i < 4; ++i)
        image[std::size_t(Range_Block * Block_Bytes + i)] = vhf[i];
    Replace_Image(image);
    const QString text = Export(QStringLiteral("vhf.pdf"));
    QVERIFY2(text.contains(QStringLiteral("Melik VHF")), qPrintable(text.left(2000)));
    QVERIFY(text.contains(QStringLiteral("VHF 140 -- 174 MHZ")));
    QVERIFY(!text.contains(QStringLiteral("UHF")));
}

void Test_Channel_Plan::every_channel_of_a_full_image()
{
    Fill_All_Channels();
    const QString text = Export(QStringLiteral("full.pdf"));
    QVERIFY2(text.contains(QStringLiteral("128 / 128")), qPrintable(text.left(2000)));
    for (int n = 1; n <= Chann_Count; ++n) {
        const QString row = Row_Of(text, n);
        QVERIFY2(!row.isEmpty(), qPrintable(QStringLiteral("channel %1 missing").arg(n)));
        const QString rx = Freq_At(n, Ch_Rx);
        QVERIFY2(row.contains(QStringLiteral(" ") + rx + QStringLiteral(" ")), qPrintable(row));
        QVERIFY2(row.contains(Name_Of(n)), qPrintable(row));
        QVERIFY2(row.contains(Tone_List[Entry_Of(n)].trimmed()), qPrintable(row));
        // receive plus 5 MHz on the even channels, receive alone on the odd ones
        const double tx = Val(rx) + (n % 2 == 0 ? 5.0 : 0.0);
        QVERIFY2(row.contains(QString::number(tx, 'f', 5).left(8)), qPrintable(row));
        QVERIFY2(row.contains(n % 2 ? QStringLiteral("Wide") : QStringLiteral("Narrow")), qPrintable(row));
        const char *power[] = {"Low", "Mid", "High"};
        QVERIFY2(row.contains(QLatin1String(power[n % 3])), qPrintable(row));
    }
    // A few tones by name, and a row's switches: channel 1 is scanned with VOX and BCL, not TX Stop.
    QVERIFY(Row_Of(text, 1).contains(QStringLiteral("85.4")));        // entry 8, CTCSS
    QVERIFY(Row_Of(text, 8).contains(QStringLiteral("D036N")));       // entry 57, DCS normal
    QVERIFY(Row_Of(text, 30).contains(QStringLiteral("D306I")));      // entry 211, DCS inverted
    QCOMPARE(Row_Of(text, 1).count(QChar(0x2713)), 3);
    QCOMPARE(Row_Of(text, 5).count(QChar(0x2713)), 1);                // left out of scanning, VOX
    // The table runs over pages; each page repeats its header.
    QVERIFY(text.count(QStringLiteral("RX Frequency")) >= 2);
    QVERIFY(text.contains(QStringLiteral("Page 2 of")));
    // A section that begins on a new page shows there only, not also at the foot of the page before.
    QCOMPARE(text.count(QStringLiteral("Optional")), 1);
    QCOMPARE(text.count(QStringLiteral("Broadcast")), 1);
}

void Test_Channel_Plan::features_and_presets_in_words()
{
    Radio_Data[Option_Block][0] = 7;                 // squelch 7
    Radio_Data[Option_Block][1] = 0x02 | 0x04;       // scan SE, menu set-up not allowed
    Radio_Data[Option_Block][3] = 0;                 // time-out timer off
    Radio_Data[Option_Block][7] = 0x80 | 0x01;       // key lock PTT; bit 7 belongs to the model dialog
    Radio_Data[Option_Block][2] |= 0x08 | 0x20;      // password on, power-on message shown
    for (int i = 0; i < 4; ++i)
        Radio_Data[PowerOn_Block][i] = Integer(i + 5);   // password 5678
    Radio_Data[Fm_Block][0] = 11;                    // preset 0: 88.1
    Radio_Data[Fm_Block + 1][8] = 210;               // preset 24: 108.0
    Radio_Data[Fm_Block][3] = 211;                   // past the top: empty

    const QString text = Export(QStringLiteral("options.pdf"));
    const auto line_with = [&text](const QString &label) {
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.contains(label))
                return line;
        return QString();
    };
    QVERIFY2(line_with(QStringLiteral("Squelch Level")).contains(QRegularExpression(QStringLiteral("Squelch Level\\s+7\\b"))),
             qPrintable(text));
    QVERIFY(line_with(QStringLiteral("Time Out Timer[Min]")).contains(QRegularExpression(QStringLiteral("Timer\\[Min\\]\\s+Off"))));
    QVERIFY(line_with(QStringLiteral("Scans")).contains(QRegularExpression(QStringLiteral("Scans\\s+SE"))));
    QVERIFY(line_with(QStringLiteral("KeyLock Mode")).contains(QRegularExpression(QStringLiteral("KeyLock Mode\\s+PTTLock"))));
    QVERIFY(line_with(QStringLiteral("Manual set-up")).contains(QRegularExpression(QStringLiteral("Manual set-up\\s+Off"))));
    QVERIFY(line_with(QStringLiteral("MsgMode")).contains(QRegularExpression(QStringLiteral("MsgMode\\s+MSG"))));
    QVERIFY(line_with(QStringLiteral("PowerOn MSG")).contains(QStringLiteral("HELLO")));
    QVERIFY(line_with(QStringLiteral("Radio Password")).contains(QRegularExpression(QStringLiteral("Radio Password\\s+On"))));
    QVERIFY2(!text.contains(QStringLiteral("5678")), "the password digits stay off paper");
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Frequncy Range\\s+400 -- 470 MHZ"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b0\\s+88\\.1\\b"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b24\\s+108\\.0\\b"))));
    QVERIFY(!text.contains(QStringLiteral("No broadcast preset is stored.")));
    // The plan only reads: the image is as it was.
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x81);
    QCOMPARE(int(Radio_Data[Fm_Block][3]), 211);
}

void Test_Channel_Plan::chinese_plan()
{
    QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei")),
             "the plan's CJK face is missing: scripts/setup installs it (fonts-wqy-microhei)");
    Fill_All_Channels();
    Lang_Flag = -1;
    Install_Language();
    const QString text = Export(QStringLiteral("chinese.pdf"));
    QVERIFY2(text.contains(QStringLiteral("信道规划表")), qPrintable(text.left(2000)));
    for (const char *heading : {"信道号", "接收频率(MHZ)", "QT/DQT解码", "扫描添加", "可选参数", "开机"})
        QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
    QVERIFY(Row_Of(text, 128).contains(QStringLiteral("C128")));
    QVERIFY(Row_Of(text, 2).contains(QStringLiteral("窄带")));

    // Search and copy give the characters drawn. A CJK font that draws an ideograph and its
    // look-alike radical with one glyph would have the PDF's text map give the radical instead.
    // These texts hold such characters (日, 用, 止, 自, 小, 示, 方, 音, 手, 工, 高, 页):
    for (const char *written : {"日期", "已用信道", "禁止发射", "自动关机[小时]", "信道显示方式", "扫描方式",
                                "收音时允许接收", "哔音", "手动设置", "结束通话提示音", "仅工作在信道模式",
                                "高功率", "工作频率范围", "开机显示模式", "收音机预置频率"})
        QVERIFY2(text.contains(QString::fromUtf8(written)), written);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("第 1 页，共 \\d+ 页"))));
    // and every Chinese text on the plan comes back as one of the program's own texts
    const QStringList known = Chinese_Texts();
    QVERIFY(!known.isEmpty());
    static const QRegularExpression run(
        QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]+"));
    for (auto m = run.globalMatch(text); m.hasNext();) {
        const QString found = m.next().captured();
        const bool ok = std::any_of(known.begin(), known.end(),
                                    [&found](const QString &t) { return t.contains(found); });
        QVERIFY2(ok, qPrintable(QStringLiteral("not a text of the program: ") + found));
    }

    MDImain w;
    w.MDIForm_Load();
    w.Language_chn_Click();
    QCOMPARE(w.Menu_Item(QStringLiteral("File_print"))->text(), QStringLiteral("打印..."));
    QCOMPARE(w.Menu_Item(QStringLiteral("File_pdf"))->text(), QStringLiteral("导出 PDF..."));
    w.Menu_Item(QStringLiteral("File_pdf"))->trigger();
    auto *dialog = w.findChild<QFileDialog *>(QStringLiteral("Pdf_Dialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("导出 PDF"));
    dialog->reject();
}

void Test_Channel_Plan::export_through_the_menu()
{
    MDImain w;
    w.MDIForm_Load();
    Fill_All_Channels();
    w.Menu_Item(QStringLiteral("File_pdf"))->trigger();
    auto *dialog = w.findChild<QFileDialog *>(QStringLiteral("Pdf_Dialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("channel-plan.pdf")));

    // Cancel writes nothing and says nothing.
    dialog->reject();
    QTRY_VERIFY(!w.findChild<QFileDialog *>(QStringLiteral("Pdf_Dialog")));
    QVERIFY(rec->texts().isEmpty());

    w.Menu_Item(QStringLiteral("File_pdf"))->trigger();
    dialog = w.findChild<QFileDialog *>(QStringLiteral("Pdf_Dialog"));
    QVERIFY(dialog);
    const QString path = tmp->filePath(QStringLiteral("plan"));   // the suffix comes by itself
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept();   // as the Save button does
    QVERIFY(QFile::exists(path + QStringLiteral(".pdf")));
    QCOMPARE(rec->texts(), QStringList{QStringLiteral("The channel plan was saved as %1.")
                                           .arg(QDir::toNativeSeparators(path + QStringLiteral(".pdf")))});
    const QString text = Pdf_Text(path + QStringLiteral(".pdf"));
    QVERIFY(!Row_Of(text, 1).isEmpty());
    QVERIFY(!Row_Of(text, 128).isEmpty());

    // The next export starts in the folder of this one.
    w.Menu_Item(QStringLiteral("File_pdf"))->trigger();
    QTRY_VERIFY(w.findChildren<QFileDialog *>(QStringLiteral("Pdf_Dialog")).size() == 1);
    dialog = w.findChild<QFileDialog *>(QStringLiteral("Pdf_Dialog"));
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(tmp->path()).canonicalPath());
    dialog->reject();
}

// With a channel file in use, Export PDF starts in its folder and names the plan after it; the
// PDF's title names the file and the model, and its creator the program.
void Test_Channel_Plan::export_beside_the_file_in_use()
{
    QVERIFY(QDir(tmp->path()).mkpath(QStringLiteral("radios")));
    const QString folder = tmp->filePath(QStringLiteral("radios"));
    Set_File_In_Use(QDir(folder).filePath(QStringLiteral("club.chann")));
    MDImain w;
    w.MDIForm_Load();
    w.Menu_Item(QStringLiteral("File_pdf"))->trigger();
    auto *dialog = w.findChild<QFileDialog *>(QStringLiteral("Pdf_Dialog"));
    QVERIFY(dialog);
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("club.pdf"));
    static_cast<QDialog *>(dialog)->accept();
    const QString pdf = QDir(folder).filePath(QStringLiteral("club.pdf"));
    QVERIFY(QFile::exists(pdf));
    // "plan saved" names the file, in an information box
    QCOMPARE(rec->texts(), QStringList{QStringLiteral("The channel plan was saved as %1.").arg(QDir::toNativeSeparators(pdf))});
    QVERIFY(rec->messages.at(0).information);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(60000));
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(said.contains(QRegularExpression(QStringLiteral("^Title: +Channel Plan: club\\.chann, Tavro UHF 400-470 MHz$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(said));
    QVERIFY2(said.contains(QRegularExpression(QStringLiteral("^Creator: +radioprog"), QRegularExpression::MultilineOption)),
             qPrintable(said));
}

void Test_Channel_Plan::export_failure_keeps_the_old_file()
{
    // A folder that is not there, and a file whose folder cannot be written: both are reported.
    const QString missing = tmp->filePath(QStringLiteral("no/such/folder/plan.pdf"));
    QVERIFY(!Plan_Print::Write_Pdf(missing));
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY(rec->texts().at(0).startsWith(
        QStringLiteral("The channel plan could not be saved as %1: ").arg(QDir::toNativeSeparators(missing))));
    QVERIFY(!rec->messages.at(0).information);   // a failure warns
    QVERIFY(!QFile::exists(missing));

    // An existing plan stays as it was when the new one cannot be written.
    const QString kept = tmp->filePath(QStringLiteral("kept.pdf"));
    {
        QFile f(kept);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old plan");
    }
    QFile::setPermissions(tmp->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(tmp->path()).isWritable()) {
        QFile::setPermissions(tmp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("running as root: a read-only folder can still be written");
    }
    rec->clear();
    QVERIFY(!Plan_Print::Write_Pdf(kept));
    QFile::setPermissions(tmp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(rec->texts().size(), 1);
    QFile f(kept);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old plan"));
}

void Test_Channel_Plan::print_preview()
{
    MDImain w;
    w.MDIForm_Load();
    Fill_All_Channels();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    auto *dialog = w.findChild<QPrintPreviewDialog *>(QStringLiteral("Print_Preview"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    auto *preview = dialog->findChild<QPrintPreviewWidget *>();
    QVERIFY(preview);
    // 128 channels, the features and the presets take more than one A4 page.
    QTRY_VERIFY(preview->pageCount() >= 2);
    QCOMPARE(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(rec->texts().isEmpty());
    dialog->close();
    QTRY_VERIFY(!w.findChild<QPrintPreviewDialog *>(QStringLiteral("Print_Preview")));
}

QTEST_MAIN(Test_Channel_Plan)
#include "test_channel_plan.moc"
