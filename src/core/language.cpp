// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

void Install_Language()
{
    // Kept across calls so the files are loaded only once; later calls just remove and reinstall
    // the same translators.
    static QList<QTranslator *> translators;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        // Qt's own texts are optional: without them standard buttons stay in English.
        auto *qt = new QTranslator(QCoreApplication::instance());
        // A translator that fails to load stays parented to the application but is never
        // installed.
        if (qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translators.append(qt);
        // Every .qm file in the resource folder is loaded, whatever its name.
        const QStringList ours = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")});
        for (const QString &file : ours) {
            auto *t = new QTranslator(QCoreApplication::instance());
            if (t->load(QStringLiteral(":/i18n/") + file))
                translators.append(t);
        }
        if (ours.isEmpty())
            qWarning("Chinese texts are missing from the program's resources");
    }
    // Removing all of them first keeps a second call from stacking duplicates, and leaves none
    // installed for English.
    for (QTranslator *t : std::as_const(translators))
        QCoreApplication::removeTranslator(t);
    // Any nonzero flag counts as Chinese, not only -1.
    if (Lang_Flag != 0)
        for (QTranslator *t : std::as_const(translators))
            QCoreApplication::installTranslator(t);
}

int Language_Of_Locale(const QString &locale_name)
{
    const QString name = locale_name.trimmed().toLower();
    // After lowering, "ZH_cn" and "zh-Hant-TW" match, while "zhx" does not.
    const bool chinese = name == QLatin1String("zh") || name.startsWith(QLatin1String("zh_"))
                         || name.startsWith(QLatin1String("zh-")) || name.startsWith(QLatin1String("zh."));
    return chinese ? -1 : 0;
}

bool Language_Of_Option(const QString &value, int *flag)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("en")) {
        *flag = 0;
        return true;
    }
    if (v == QLatin1String("zh")) {
        *flag = -1;
        return true;
    }
    return false;
}

bool Start_Language(const QString &locale_name, const QString &option, int *flag)
{
    // A null option means --lang was absent; an empty but non-null value still goes to
    // Language_Of_Option and fails.
    if (!option.isNull())
        return Language_Of_Option(option, flag);
    *flag = Language_Of_Locale(locale_name);
    return true;
}
