// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_text.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "formats/setting_words.h"

namespace {

// The plan shows each value with the words of the window that edits it, so a customer finds the same
// texts on the radio programmer's screen as on paper.
QString Word(const char *context, const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate(context, text, comment).trimmed();
}

QString Esc(const QString &s)
{
    return s.toHtmlEscaped();
}

// Colours of the plan: a dark header band, light stripes and group rows.
const char Head_Bg[] = "#2f4256";
const char Stripe_Bg[] = "#eef2f6";
const char Group_Bg[] = "#dfe6ee";

QString Heading(const QString &text)
{
    // The rich-text layout drops a heading's top margin after a table; an empty line keeps the
    // sections apart.
    return QStringLiteral("<p style=\"margin-top: 0; margin-bottom: 0; font-size: 10pt;\">&nbsp;</p>"
                          "<h2>%1</h2>")
        .arg(Esc(text));
}

// A table across the page, no rules between its cells: the stripes and group rows guide the eye.
QString Table_Start(int padding)
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\">").arg(padding);
}

} // namespace

QStringList Plan_Text::Parts(const QDate &date)
{
    // After a channel table the settings begin on a page of their own. Each part is its own
    // document: a page break inside one document leaves the moved heading's text on the page before
    // as well, hidden by the clip but still found by a PDF reader's search.
    bool channels = false;
    for (int n = 1; n <= Chann_Count && !channels; ++n)
        channels = Chann_Used(n);
    const QString settings = Options_Html() + Presets_Html();
    if (channels)
        return {Head_Html(date) + Channels_Html(), settings};
    return {Head_Html(date) + Channels_Html() + settings};
}

int Plan_Text::Model_Row()
{
    return (Model_Index >= 0 && Model_Index <= 6) ? Model_Index : 0;
}

QString Plan_Text::Head_Html(const QDate &date)
{
    int low = 0, high = 0;
    Get_Range(low, high);
    const int row = Model_Row();
    const QString band = Band_Name(row) + QStringLiteral(" %1 -- %2 MHZ").arg(low).arg(high);
    int used = 0;
    for (int n = 1; n <= Chann_Count; ++n)
        used += Chann_Used(n) ? 1 : 0;

    const QList<QPair<QString, QString>> facts = {
        {tr("Model"), Model_List[row]},
        {tr("Band"), band},
        {tr("Date"), date.toString(Qt::ISODate)},
        {tr("Channels in use"), QStringLiteral("%1 / %2").arg(used).arg(Chann_Count)},
    };
    QString h = QStringLiteral("<h1>%1</h1>").arg(Esc(tr("Channel Plan")));
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const auto &f : facts)
        h += QStringLiteral("<td><span style=\"color: #5a6774;\">%1</span><br/><b>%2</b></td>")
                 .arg(Esc(f.first), Esc(f.second));
    h += QStringLiteral("</tr></table>");
    return h;
}

QString Plan_Text::Channels_Html()
{
    QString h = Heading(tr("Channels"));

    const QString tick = QStringLiteral("\u2713");
    const Image_Data image = Current_Image();
    QStringList heads;
    QString rows;
    int shown = 0;
    for (int n = 1; n <= Chann_Count; ++n) {
        if (!Chann_Used(n))
            continue;
        const QList<Shown_Setting> fields = Channel_Settings(n, image);
        QStringList cells = {QString::number(n)};
        for (const Shown_Setting &f : fields) {
            // A stored code past a list's end (power 3) is printed as the channel table shows it: blank.
            const Field_Def *d = f.fields.value(0);
            const bool past_list = d && d->kind == Field_Kind::Bits && d->Items() > 0 && !Field_Items(*d).contains(f.value);
            cells.append(f.on >= 0 ? (f.on ? tick : QString()) : past_list ? QString() : f.value);
        }
        if (heads.isEmpty()) {
            heads.append(Text_Of(Field_Build::Chann_Heads).split(QLatin1Char('|')).value(0).remove(QLatin1Char('^')).trimmed());
            for (const Shown_Setting &f : fields)
                heads.append(f.label);
        }
        rows += (shown % 2) ? QStringLiteral("<tr style=\"background-color: %1;\">")
                                  .arg(QLatin1String(Stripe_Bg))
                            : QStringLiteral("<tr>");
        for (int c = 0; c < cells.size(); ++c) {
            // Names read from the left; everything else is centred under its header (the digits of
            // the frequencies are of one width, so they line up all the same).
            const char *align = c == 7 ? "left" : "center";
            rows += QStringLiteral("<td align=\"%1\">%2</td>").arg(QLatin1String(align), Esc(cells[c]));
        }
        rows += QStringLiteral("</tr>");
        ++shown;
    }
    if (shown == 0)
        return h + QStringLiteral("<p class=\"none\">%1</p>").arg(Esc(tr("No channel is in use.")));

    h += Table_Start(3);
    h += QStringLiteral("<thead><tr style=\"background-color: %1; color: #ffffff;\">")
             .arg(QLatin1String(Head_Bg));
    for (const QString &s : std::as_const(heads))
        h += QStringLiteral("<th align=\"center\" valign=\"middle\">%1</th>").arg(Esc(s));
    h += QStringLiteral("</tr></thead>") + rows + QStringLiteral("</table>");
    return h;
}

QString Plan_Text::Options_Html()
{
    const QList<Setting_Group> groups = Option_Groups();

    QString h = Heading(Word("frm_option", "Optional Features"));
    constexpr int Per_Row = 3;
    h += Table_Start(2);
    for (const auto &g : groups) {
        h += QStringLiteral("<tr style=\"background-color: %1;\"><td colspan=\"%2\"><b>%3</b></td></tr>")
                 .arg(QLatin1String(Group_Bg)).arg(2 * Per_Row).arg(Esc(g.title));
        // Three settings a row, each its label then its value.
        for (int i = 0; i < g.settings.size(); i += Per_Row) {
            h += QStringLiteral("<tr>");
            for (int k = i; k < i + Per_Row; ++k) {
                const Shown_Setting p = g.settings.value(k);
                h += QStringLiteral("<td width=\"20%\" style=\"color: #3d4a57;\">%1</td>"
                                    "<td width=\"13%\"><b>%2</b></td>")
                         .arg(Esc(p.label), Esc(p.value));
            }
            h += QStringLiteral("</tr>");
        }
    }
    h += QStringLiteral("</table>");
    return h;
}

QString Plan_Text::Presets_Html()
{
    QString h = Heading(tr("Broadcast Radio Presets"));
    bool any = false;
    for (int p = 0; p < Fm_Count; ++p)
        any = any || !Fm_Preset_Text(p).isEmpty();
    if (!any)
        return h + QStringLiteral("<p class=\"none\">%1</p>").arg(Esc(tr("No broadcast preset is stored.")));

    // Five presets a row, each as its number and its frequency, numbered from 0 as the radio does.
    constexpr int Per_Row = 5;
    h += Table_Start(3);
    h += QStringLiteral("<thead><tr style=\"background-color: %1; color: #ffffff;\">")
             .arg(QLatin1String(Head_Bg));
    for (int k = 0; k < Per_Row; ++k)
        h += QStringLiteral("<th width=\"8%\" align=\"center\">%1</th>"
                            "<th width=\"12%\" align=\"center\">MHz</th>")
                 .arg(Esc(tr("Preset")));
    h += QStringLiteral("</tr></thead>");
    for (int r = 0; r * Per_Row < Fm_Count; ++r) {
        h += (r % 2) ? QStringLiteral("<tr style=\"background-color: %1;\">").arg(QLatin1String(Stripe_Bg))
                     : QStringLiteral("<tr>");
        for (int k = 0; k < Per_Row; ++k) {
            const int p = r * Per_Row + k;
            const QString text = p < Fm_Count ? Fm_Preset_Text(p) : QString();
            h += QStringLiteral("<td align=\"center\" style=\"color: #5a6774;\">%1</td>"
                                "<td align=\"center\">%2</td>")
                     .arg(p < Fm_Count ? QString::number(p) : QString(),
                          text.isEmpty() ? QStringLiteral("\u2014") : Esc(text));
        }
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
    return h;
}
