// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_failure.h"

#include "cli_exit.h"
#include "cli_text.h"
#include "core/image.h"
#include "link/write_transfer.h"

#include <QDir>

namespace {

// The bytes a foreign radio answered with, as a user can compare them: letters and digits as they
// are, anything else as \xNN, cut after a line's worth.
QString Shown_Bytes(const QByteArray &bytes)
{
    // A reply such as 'Z', a newline, then a backslash is shown as Z\x0a\x5c. At most the first 24
    // bytes are shown.
    QString out;
    for (const char c : bytes.left(24)) {
        const uchar u = uchar(c);
        // Only printable ASCII from 0x20 to 0x7E passes as it is. The backslash is escaped too, so
        // a literal one cannot be mistaken for the start of an \xNN. Each escape is two lowercase
        // hex digits, zero-padded.
        if (u >= 0x20 && u < 0x7F && u != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    // "..." marks that bytes beyond the 24 shown were cut off.
    if (bytes.size() > 24)
        out += QStringLiteral("...");
    return out;
}

} // namespace

// Midway breaks out to the shared return below, so a Link_Failure value the switch does not name
// also maps to Exit_Midway.
int Cli_Exit_For(Link_Failure why)
{
    switch (why) {
    case Link_Failure::Port:
        return Exit_Port;
    case Link_Failure::No_Answer:
        return Exit_No_Answer;
    case Link_Failure::Midway:
        break;
    }
    return Exit_Midway;
}

QString Cli_Failure_Reason(const Link_Engine *engine, Link_Failure why)
{
    switch (why) {
    case Link_Failure::Port:
        return Cli::tr("the port cannot be opened");
    case Link_Failure::No_Answer:
        // A non-empty foreign reply means something answered but was not the expected radio. An
        // empty one means nothing answered, which gets the cable and power advice instead.
        if (!engine->Foreign_Reply().isEmpty())
            return Cli::tr("this is not a supported radio: it answered \"%1\" instead of the identifier ZR333")
                .arg(Shown_Bytes(engine->Foreign_Reply()));
        return Cli::tr("the radio does not answer: check that the cable is plugged in firmly at both ends "
                       "and that the radio is switched on");
    case Link_Failure::Midway:
        break;
    }
    // For Midway, a non-negative stalled block gives a line naming it against Block_End. Otherwise
    // the text is Link_Engine::Lost_Text().
    if (engine->Stalled_Block() >= 0)
        return Cli::tr("the radio stopped answering at block %1 of %2")
            .arg(engine->Stalled_Block())
            .arg(engine->Block_End());
    return Link_Engine::Lost_Text();
}

bool Cli_Failure_Told(const Link_Engine *engine, Link_Failure why)
{
    // This is true for Port, and for Midway only when no block is recorded as stalled, the case
    // Cli_Failure_Reason covers with Lost_Text. No_Answer always gets its reason line.
    return why == Link_Failure::Port || (why == Link_Failure::Midway && engine->Stalled_Block() < 0);
}

QString Cli_Half_Written(const Write_Transfer *t, const QString &backup)
{
    // A write that has not partly written anything gives an empty string, so a caller can append
    // the result only when it is non-empty.
    if (!t->Partly_Written())
        return QString();
    // The count is Blocks_Written out of the fixed Write_Blocks, for example "after 40 of" that
    // total.
    QString text = Cli::tr("The write stopped after %1 of %2 blocks: the radio now holds part of the new "
                           "programming and part of its old one. Write it again before using the radio.")
                       .arg(t->Blocks_Written())
                       .arg(Write_Blocks);
    // The backup sentence is added only when a backup path was given, and the path is shown with
    // the platform's native separators.
    if (!backup.isEmpty())
        text += QLatin1Char(' ') + Cli::tr("Its earlier programming is in the backup %1.").arg(QDir::toNativeSeparators(backup));
    return text;
}
