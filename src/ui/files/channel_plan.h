// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel plan a dealer hands out with a radio, on pages: its texts (formats/plan_text.h) laid
// out with the fonts and styles they are printed in, a foot on each page. The same document goes to
// the printer and into a PDF file.
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

class QPageLayout;
class QPainter;
class QPagedPaintDevice;
class QTextDocument;

class Channel_Plan
{
    Q_DECLARE_TR_FUNCTIONS(Channel_Plan)

public:
    explicit Channel_Plan(const QDate &date = QDate::currentDate());

    // Lays the plan out on the device's pages (its page size and margins) with the page number and
    // date at the foot of each page. False when the device cannot be painted on.
    bool Paint(QPagedPaintDevice *device) const;

    // The document's title, as a PDF reader or a printer queue shows it: the channel file in use
    // and the model ("Channel Plan: radio.chann, Tavro UHF 400-470 MHz").
    QString Title() const;

    // Page size, orientation and margins of the plan, on paper and in PDF.
    static QPageLayout Page_Layout();

    // Writes the plan as a PDF in the page layout above. The file is replaced only once the new one is complete. Returns
    // the empty text, or why the file could not be written.
    QString Write_Pdf(const QString &path) const;

private:
    // Puts a part into a document with the fonts and styles it is printed in.
    static void Fill(QTextDocument &doc, const QString &html);
    void Paint_Foot(QPainter &painter, double width, double top, int page, int pages) const;

    QDate Date;
};
