// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program starts in: the system locale's (Chinese for any zh_* locale, English for
// every other), unless --lang says otherwise; and the usual options and the channel-file operand of
// the real executable.
#include "core/language.h"

#include <QtTest>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

class Test_Start_Language : public QObject
{
    Q_OBJECT

private slots:
    void start_language_data();
    void start_language();
    void program_starts_in_the_users_language_data();
    void program_starts_in_the_users_language();
    void version_and_help();
    void unknown_language_is_refused();
    void one_channel_file_at_a_time();
    void opens_a_channel_file();

private:
    struct Run
    {
        int code;
        QString out, err;
    };
    // window_system false: as over ssh, with neither a display nor Qt's offscreen platform
    Run Run_Program(const QString &lang_env, const QStringList &args, bool window_system = true);
};

void Test_Start_Language::start_language_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("option");   // a null string: no --lang
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("flag");
    const QString none;
    QTest::newRow("zh_CN") << "zh_CN" << none << true << -1;
    QTest::newRow("zh-Hant-TW") << "zh-Hant-TW" << none << true << -1;
    QTest::newRow("zh") << "zh" << none << true << -1;
    QTest::newRow("de_DE") << "de_DE" << none << true << 0;
    QTest::newRow("en-US") << "en-US" << none << true << 0;
    QTest::newRow("C") << "C" << none << true << 0;
    QTest::newRow("empty") << "" << none << true << 0;
    QTest::newRow("zu (not Chinese)") << "zu_ZA" << none << true << 0;
    QTest::newRow("zh, --lang en") << "zh_CN" << "en" << true << 0;
    QTest::newRow("de, --lang zh") << "de_DE" << "zh" << true << -1;
    QTest::newRow("--lang ZH") << "de_DE" << "ZH" << true << -1;
    QTest::newRow("--lang fr") << "zh_CN" << "fr" << false << 99;
    QTest::newRow("--lang empty") << "zh_CN" << "" << false << 99;
}

void Test_Start_Language::start_language()
{
    QFETCH(QString, locale);
    QFETCH(QString, option);
    QFETCH(bool, valid);
    QFETCH(int, flag);
    int got = 99;
    QCOMPARE(Start_Language(locale, option, &got), valid);
    QCOMPARE(got, flag);
}

Test_Start_Language::Run Test_Start_Language::Run_Program(const QString &lang_env, const QStringList &args,
                                                           bool window_system)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang_env);
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    if (window_system)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // no radio is needed, and none must be opened by accident
    env.insert(QStringLiteral("RADIOPROG_COM1"), QStringLiteral("/nonexistent/radioprog-test-port"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RADIOPROG_EXE), args);
    if (!p.waitForFinished(60000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

void Test_Start_Language::program_starts_in_the_users_language_data()
{
    QTest::addColumn<QString>("lang_env");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("LANG=zh_CN") << "zh_CN.UTF-8" << QStringList() << true;
    QTest::newRow("LANG=de_DE") << "de_DE.UTF-8" << QStringList() << false;
    QTest::newRow("LANG=zh_CN --lang en") << "zh_CN.UTF-8" << QStringList{"--lang", "en"} << false;
    QTest::newRow("LANG=de_DE --lang zh") << "de_DE.UTF-8" << QStringList{"--lang=zh"} << true;
}

void Test_Start_Language::program_starts_in_the_users_language()
{
    QFETCH(QString, lang_env);
    QFETCH(QStringList, args);
    QFETCH(bool, chinese);
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("main.png"));
    // The program reports the screenshot once its main window is up, in the language it runs in.
    const Run r = Run_Program(lang_env, args << QStringLiteral("--screenshot") << shot);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QFileInfo(shot).size() > 0);
    QVERIFY2(r.out.contains(chinese ? QStringLiteral("主窗口截图已保存到")
                                    : QStringLiteral("Screenshot of the main window saved to")),
             qPrintable(r.out));
}

void Test_Start_Language::version_and_help()
{
    // --help and --version answer without any window system
    const Run v = Run_Program(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("--version")}, false);
    QCOMPARE(v.code, 0);
    QCOMPARE(v.out.trimmed(), QStringLiteral("radioprog " RADIOPROG_VERSION));

    const Run en = Run_Program(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("--help")}, false);
    QCOMPARE(en.code, 0);
    for (const char *option : {"--lang", "--screenshot", "--help", "--version", "[file]"})
        QVERIFY2(en.out.contains(QLatin1String(option)), option);
    QVERIFY(en.out.contains(QStringLiteral("two-way radios")));

    const Run zh = Run_Program(QStringLiteral("zh_CN.UTF-8"), {QStringLiteral("--help")}, false);
    QCOMPARE(zh.code, 0);
    QVERIFY2(zh.out.contains(QStringLiteral("对讲机")), qPrintable(zh.out));
}

void Test_Start_Language::unknown_language_is_refused()
{
    const Run r = Run_Program(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("--lang"), QStringLiteral("fr")});
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains(QStringLiteral("\"fr\"")));
}

void Test_Start_Language::one_channel_file_at_a_time()
{
    // refused before any window opens; --screenshot ends a run that would wrongly go on
    QTemporaryDir dir;
    const Run r = Run_Program(QStringLiteral("de_DE.UTF-8"),
                              {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("main.png")),
                               QStringLiteral("a.chann"), QStringLiteral("b.chann")});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QStringLiteral("Only one channel file can be opened at a time.\n")),
             qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("main.png"))));
}

void Test_Start_Language::opens_a_channel_file()
{
    // A file with something in every channel, and a name that is no file: each run shows its message
    // box, and only the one that opened the file shows other channels in the main window.
    QTemporaryDir dir;
    QByteArray text;
    for (int line = 0; line < 256; ++line) {
        for (int i = 0; i < 16; ++i)
            text += QByteArray::number((line * 16 + i) % 256) + ' ';
        text += "\r\n";
    }
    QFile file(dir.filePath(QStringLiteral("radio.chann")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    QImage shots[2];
    const QString names[2] = {QStringLiteral("radio.chann"), QStringLiteral("missing.chann")};
    for (int k = 0; k < 2; ++k) {
        const QString shot = dir.filePath(QStringLiteral("main%1.png").arg(k));
        const Run r = Run_Program(QStringLiteral("de_DE.UTF-8"),
                                  {QStringLiteral("--screenshot"), shot, dir.filePath(names[k])});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(shots[k].load(shot));
    }
    QVERIFY(shots[0] != shots[1]);
}

QTEST_MAIN(Test_Start_Language)
#include "test_start_language.moc"
