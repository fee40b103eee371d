// SPDX-License-Identifier: GPL-3.0-or-later
#include "MDImain.h"
#include "core/globals.h"
#include "core/language.h"
#include "ui/files/Form_open_chann.h"
#include "ui/prompt_box.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

struct Options
{
    QString lang;         // null when not given
    QString screenshot;
    QStringList files;    // channel files named on the command line
};

// Only --help and --version: answered without a window system, so that they also work over ssh
// or in a package check without a display.
bool Only_Asks_For_Information(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}

// Parses the command line; prints and exits itself for --help, --version and unknown options.
Options Parse_Options(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Programs handheld two-way radios over their serial programming cable."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang_option(
        QStringLiteral("lang"),
        QCoreApplication::translate("main", "Language of the program: en (English) or zh (Chinese). "
                                            "Without it the program follows the system's language."),
        QStringLiteral("en|zh"));
    const QCommandLineOption shot_option(
        QStringLiteral("screenshot"),
        QCoreApplication::translate(
            "main", "Save a picture of the main window to <file> once it is up, then exit."),
        QCoreApplication::translate("main", "file"));
    parser.addOption(lang_option);
    parser.addOption(shot_option);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "A channel file (.chann) to open once the program is up."),
        QStringLiteral("[file]"));
    parser.process(app);
    return {parser.isSet(lang_option) ? parser.value(lang_option) : QString(),
            parser.value(shot_option), parser.positionalArguments()};
}

} // namespace

int main(int argc, char *argv[])
{
    const bool gui = !Only_Asks_For_Information(argc, argv);
    std::unique_ptr<QCoreApplication> app(gui ? new QApplication(argc, argv)
                                              : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));

    // The user's own language first, so that even --help speaks it; --lang may still change it.
    const QString locale = QLocale::system().uiLanguages().value(0);
    int lang = Language_Of_Locale(locale);
    Lang_Flag = Integer(lang);
    Install_Language();

    const Options options = Parse_Options(*app);
    if (!Start_Language(locale, options.lang, &lang)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "Unknown language \"%1\": use en or zh.")
                                    .arg(options.lang)));
        return 2;
    }
    if (options.files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "main", "Only one channel file can be opened at a time.")));
        return 2;
    }
    if (!gui)
        return 0;   // not reached: the parser has answered and exited

    QApplication::setApplicationDisplayName(QString());
    // Lets the desktop match the running window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RADIOPROG_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/radioprog.svg")));
    Install_Prompt_Box();

    MDImain w;
    w.MDIForm_Load();
    // The start-up sequence always begins in English; a Chinese user then gets the same switch the
    // language menu would make.
    if (lang != 0)
        w.Language_chn_Click();

    // A file given on the command line (or by the file manager) opens as File > Open would, once
    // the main window is up, so that its messages have a window to stand in front of.
    if (!options.files.isEmpty()) {
        const QString file = QFileInfo(options.files.first()).absoluteFilePath();
        QTimer::singleShot(0, &w, [file] { Form_open_chann::Open_File(file); });
    }

    // scripts/run on a machine without a display: photograph the main window, then leave.
    const QString shot = options.screenshot;
    if (!shot.isEmpty()) {
        QTimer::singleShot(1500, &w, [&w, shot] {
            const QString path = QFileInfo(shot).absoluteFilePath();
            QDir().mkpath(QFileInfo(path).absolutePath());
            const bool ok = w.grab().save(path);
            const QString said =
                ok ? QCoreApplication::translate("main", "Screenshot of the main window saved to %1")
                   : QCoreApplication::translate("main", "Could not save the screenshot to %1");
            std::fprintf(ok ? stdout : stderr, "%s\n", qPrintable(said.arg(path)));
            std::fflush(stdout);
            QApplication::exit(ok ? 0 : 1);
        });
    }
    return app->exec();
}
