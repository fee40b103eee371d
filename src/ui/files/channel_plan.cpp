// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_plan.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "formats/safe_write.h"
#include "formats/setting_words.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>
#include <vector>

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

// Colours of the plan: a dark header band, light stripes and group rows, a grey rule at the foot.
const char Head_Bg[] = "#2f4256";
const char Stripe_Bg[] = "#eef2f6";
const char Group_Bg[] = "#dfe6ee";
const char Rule[] = "#9aa7b4";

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

QString Pick(int index, const QStringList &items)
{
    return items.value(index);
}

// The plan's CJK face. Noto Sans CJK, the face of the windows, draws 日 and its radical ⽇ (and a
// few dozen more pairs) with one glyph, and a PDF's text map gives each glyph one character: Qt's
// PDF writer picks the lowest code point, the radical, so search and copy would find other
// characters than the ones printed. WenQuanYi Micro Hei maps no radicals at all.
const char Plan_Cjk_Family[] = "WenQuanYi Micro Hei";

QString Plan_Font_Family()
{
    // Chinese texts need a CJK face; English ones a plain sans serif, the CJK face standing in for
    // any character it lacks.
    return Lang_Flag != 0 ? QLatin1String(Plan_Cjk_Family) : QStringLiteral("DejaVu Sans");
}

int Model_Row()
{
    return (Model_Index >= 0 && Model_Index <= 6) ? Model_Index : 0;
}

QFont Plan_Font(double points)
{
    QFont font(Plan_Font_Family());
    // Noto Sans CJK only where the plan's own CJK face is not installed: the page still looks right.
    font.setFamilies({Plan_Font_Family(), QLatin1String(Plan_Cjk_Family), QStringLiteral("Noto Sans"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    // Without shaping, Latin text keeps one glyph per letter: "Off" stays three letters that a PDF
    // reader's search and copy find, instead of an "ff" ligature.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

Channel_Plan::Channel_Plan(const QDate &date)
    : Date(date)
{
}

QStringList Channel_Plan::Parts() const
{
    // After a channel table the settings begin on a page of their own. Each part is its own
    // document: a page break inside one document leaves the moved heading's text on the page before
    // as well, hidden by the clip but still found by a PDF reader's search.
    bool channels = false;
    for (int n = 1; n <= Chann_Count && !channels; ++n)
        channels = Chann_Used(n);
    const QString settings = Options_Html() + Presets_Html();
    if (channels)
        return {Head_Html() + Channels_Html(), settings};
    return {Head_Html() + Channels_Html() + settings};
}

void Channel_Plan::Fill(QTextDocument &doc, const QString &html)
{
    doc.setDefaultFont(Plan_Font(9));
    doc.setDocumentMargin(0);
    doc.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 17pt; font-weight: bold; color: #1f2d3a; margin-bottom: 2pt; }"
        "h2 { font-size: 12pt; font-weight: bold; color: #1f2d3a; margin-top: 0; margin-bottom: 5pt; }"
        "th { font-weight: bold; white-space: nowrap; }"
        "p.none { color: #5a6774; }"));
    doc.setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
}

QString Channel_Plan::Head_Html() const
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
        {tr("Date"), Date.toString(Qt::ISODate)},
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

QString Channel_Plan::Channels_Html() const
{
    QString h = Heading(tr("Channels"));

    QStringList heads = Word("frm_chann",
                             "^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|"
                             "^ TX Power |^  W/N  |^  Name  ")
                            .split(QLatin1Char('|'));
    for (QString &s : heads)
        s = s.remove(QLatin1Char('^')).trimmed();
    heads << Word("Form_Chann_Edit", "Scan Add") << Word("Form_Chann_Edit", "VOX")
          << Word("Form_Chann_Edit", "BCL") << Word("Form_Chann_Edit", "TX Stop");

    QString rows;
    int shown = 0;
    const QStringList power = {Word("frm_chann", "Low"), Word("frm_chann", "Mid"),
                               Word("frm_chann", "High")};
    const QString tick = QStringLiteral("\u2713");
    for (int n = 1; n <= Chann_Count; ++n) {
        if (!Chann_Used(n))
            continue;
        const Integer *b = Radio_Data[n];
        const QStringList cells = {
            QString::number(n),
            Cov_Bcd2Freq(b[0] & 0xFF, b[1] & 0xFF, b[2] & 0xFF, b[3] & 0xFF),
            Chann_Freq::Tx_Display_Text(Chann_Freq::Tx_Steps(n)),
            Tone_Word(b[8], b[9]),
            Tone_Word(b[10], b[11]),
            Pick(Chann_Power(n), power),
            Chann_Wide(n) ? Word("frm_chann", "Wide") : Word("frm_chann", "Narrow"),
            Chann_Name(n),
            Chann_Switch_On(n, Chann_Switch::Scan) ? tick : QString(),
            Chann_Switch_On(n, Chann_Switch::VOX) ? tick : QString(),
            Chann_Switch_On(n, Chann_Switch::Bcl) ? tick : QString(),
            Chann_Switch_On(n, Chann_Switch::TxStop) ? tick : QString(),
        };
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

QString Channel_Plan::Options_Html() const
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

QString Channel_Plan::Presets_Html() const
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

QPageLayout Channel_Plan::Page_Layout()
{
    // Landscape: the channel table's twelve columns fit their headers on one line in both languages.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(14, 12, 14, 10),
                       QPageLayout::Millimeter);
}

bool Channel_Plan::Paint(QPagedPaintDevice *device) const
{
    QPainter painter;
    if (!device || !painter.begin(device))
        return false;

    const QFontMetricsF foot(Plan_Font(7), device);
    const double width = device->width();
    const double foot_height = foot.height() * 2.5;
    const double body_height = device->height() - foot_height;

    // Lay out in the device's own units so points are points on paper whatever its resolution.
    std::vector<std::unique_ptr<QTextDocument>> docs;
    int pages = 0;
    for (const QString &part : Parts()) {
        docs.push_back(std::make_unique<QTextDocument>());
        QTextDocument &doc = *docs.back();
        Fill(doc, part);
        doc.documentLayout()->setPaintDevice(device);
        doc.setPageSize(QSizeF(width, body_height));
        pages += doc.pageCount();
    }

    int page = 0;
    for (const auto &doc : docs) {
        for (int in_doc = 0; in_doc < doc->pageCount(); ++in_doc, ++page) {
            if (page > 0)
                device->newPage();
            painter.save();
            const QRectF body(0, in_doc * body_height, width, body_height);
            painter.translate(0, -body.top());
            painter.setClipRect(body);   // nothing of the next page at the foot of this one
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = body;
            context.palette.setColor(QPalette::Text, Qt::black);
            doc->documentLayout()->draw(&painter, context);
            painter.restore();
            Paint_Foot(painter, width, body_height, page + 1, pages);
        }
    }
    return painter.end();
}

void Channel_Plan::Paint_Foot(QPainter &painter, double width, double top, int page, int pages) const
{
    // A thin rule, what the plan is for on the left, the page on the right.
    const QFont font = Plan_Font(7);
    const QFontMetricsF fm(font, painter.device());
    const double rule_y = top + fm.height() * 0.8;
    painter.setPen(QPen(QColor(QLatin1String(Rule)), 0));
    painter.drawLine(QPointF(0, rule_y), QPointF(width, rule_y));
    painter.setFont(font);
    painter.setPen(QColor(0x5a, 0x67, 0x74));
    const QRectF line(0, rule_y + fm.height() * 0.3, width, fm.height() * 1.2);
    const QString dot = QStringLiteral("  \u00b7  ");
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Channel Plan") + dot + Model_List[Model_Row()] + dot + Date.toString(Qt::ISODate));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     tr("Page %1 of %2").arg(page).arg(pages));
}

QString Channel_Plan::Write_Pdf(const QString &path) const
{
    // Drawn in memory first, so that a disk error shows up in the write below with its reason
    // instead of vanishing inside the PDF writer.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("radioprog"));
        writer.setTitle(tr("Channel Plan"));
        writer.setPageLayout(Page_Layout());
        if (!Paint(&writer))
            return tr("the document could not be drawn");
    }
    return Write_File_Atomically(path, pdf.data());
}
