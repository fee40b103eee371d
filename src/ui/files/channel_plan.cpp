// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_plan.h"

#include "core/globals.h"
#include "core/models.h"
#include "formats/plan_text.h"
#include "formats/safe_write.h"
#include "file_in_use.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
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

// The grey rule at the foot of each page.
const char Rule[] = "#9aa7b4";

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
    for (const QString &part : Plan_Text::Parts(Date)) {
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
                     tr("Channel Plan") + dot + Model_List[Plan_Text::Model_Row()] + dot
                         + Date.toString(Qt::ISODate));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     tr("Page %1 of %2").arg(page).arg(pages));
}

QString Channel_Plan::Title() const
{
    const QString file = File_In_Use().isEmpty() ? tr("channels not saved in a file")
                                                 : QFileInfo(File_In_Use()).fileName();
    const int row = Model_Index >= 0 && Model_Index <= 6 ? int(Model_Index) : 0;
    return tr("Channel Plan: %1, %2 %3-%4 MHz")
        .arg(file, Model_List[row].trimmed(), Num_Trim(Band_Low), Num_Trim(Band_High));
}

QString Channel_Plan::Write_Pdf(const QString &path) const
{
    // Drawn in memory first, so that a disk error shows up in the write below with its reason
    // instead of vanishing inside the PDF writer.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("radioprog %1").arg(QCoreApplication::applicationVersion()).trimmed());
        writer.setTitle(Title());
        writer.setPageLayout(Page_Layout());
        if (!Paint(&writer))
            return tr("the document could not be drawn");
    }
    return Write_File_Atomically(path, pdf.data());
}
