// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHelp.h"

#include "core/globals.h"
#include "ui/mnemonics.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A QPointer turns null once the window is deleted on close, so Open builds a fresh window after a
// close and Instance then returns nullptr.
QPointer<frmHelp> instance;

QString Language_Folder()
{
    // Any nonzero Lang_Flag picks the Chinese pages; zero picks the English ones.
    return Lang_Flag != 0 ? QStringLiteral("zh") : QStringLiteral("en");
}
} // namespace

frmHelp *frmHelp::Open(const QString &page, QWidget *parent)
{
    if (!instance) {
        instance = new frmHelp(parent);
        // Beside the main window, on its right where the screen has room, so both can be read at once.
        const QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen();
        // Without a screen, an assumed 1280 by 800 area still gives sizes to work with.
        const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
        // Half the available width, capped at 720, and four fifths of the height, capped at 760: a
        // 1280 by 800 area gives 640 by 640.
        instance->resize(qMin(720, avail.width() / 2), qMin(760, avail.height() * 4 / 5));
        if (parent) {
            const QRect main = parent->frameGeometry();
            // The help window starts just right of the main window, pulled left when its right
            // edge would pass the screen: with an area of 0 to 1279, a width of 640 and the main
            // window's right edge at 899, x is min(900, 640) = 640.
            const int x = qMin(main.right() + 1, avail.right() + 1 - instance->width());
            // It lines up with the main window's top, held between the area's top and the lowest
            // top at which the whole help window still fits.
            const int y = qBound(avail.top(), main.top(), avail.bottom() + 1 - instance->height());
            instance->move(qMax(avail.left(), x), y);
        }
    }
    // An open window is reused and switched to the new page, then brought to the front.
    instance->Show_Page(page);
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

frmHelp *frmHelp::Instance()
{
    return instance;
}

QUrl frmHelp::Page_Url(const QString &page)
{
    const QString folder = QStringLiteral(":/help/") + Language_Folder() + QLatin1Char('/');
    QString name = page;
    // Only plain page names: a name is a class name, never a path.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('.'))
        || !QFile::exists(folder + name + QStringLiteral(".html")))
        name = QStringLiteral("index");
    // With English and page "index", this gives qrc:/help/en/index.html, the URL form of the
    // resource path.
    return QUrl(QStringLiteral("qrc") + folder + name + QStringLiteral(".html"));
}

frmHelp::frmHelp(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    // Deleting on close is what clears instance.
    setAttribute(Qt::WA_DeleteOnClose);

    Text_Help = new QTextBrowser(this);
    Text_Help->setObjectName(QStringLiteral("Text_Help"));
    Text_Help->setOpenExternalLinks(true);

    const auto make_button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    Command_Home = make_button("Command_Home");
    Command_Back = make_button("Command_Back");
    Command_Forward = make_button("Command_Forward");
    Command_Close = make_button("Command_Close");
    // Both buttons start disabled, and the backwardAvailable and forwardAvailable connections
    // below enable them as the browser's history grows.
    Command_Back->setEnabled(false);
    Command_Forward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command_Home);
    buttons->addWidget(Command_Back);
    buttons->addWidget(Command_Forward);
    buttons->addStretch();
    buttons->addWidget(Command_Close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Text_Help);

    // Home goes through Show_Page, so the texts and the title are refreshed as for any other page.
    connect(Command_Home, &QPushButton::clicked, this, [this] { Show_Page(QStringLiteral("index")); });
    connect(Command_Back, &QPushButton::clicked, Text_Help, &QTextBrowser::backward);
    connect(Command_Forward, &QPushButton::clicked, Text_Help, &QTextBrowser::forward);
    connect(Command_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(Text_Help, &QTextBrowser::backwardAvailable, Command_Back, &QWidget::setEnabled);
    connect(Text_Help, &QTextBrowser::forwardAvailable, Command_Forward, &QWidget::setEnabled);
    connect(Text_Help, &QTextBrowser::sourceChanged, this, &frmHelp::Text_Help_SourceChanged);
}

void frmHelp::Show_Page(const QString &page)
{
    // The button texts are set on each show, so they follow a language switch made while the
    // window was open.
    Set_Texts();
    Text_Help->setSource(Page_Url(page));
    // The title is also set here, not only through the sourceChanged connection.
    Text_Help_SourceChanged();
}

QString frmHelp::Page_Title() const
{
    return Text_Help->documentTitle();
}

void frmHelp::Set_Texts()
{
    Command_Home->setText(tr("Contents"));
    Command_Back->setText(tr("Back"));
    Command_Forward->setText(tr("Forward"));
    Command_Close->setText(tr("Close"));
    Underline_Letters(this);
}

void frmHelp::Text_Help_SourceChanged()
{
    const QString title = Text_Help->documentTitle();
    // A page titled "Index" gives "Help - Index"; a page without a title gives just "Help".
    setWindowTitle(title.isEmpty() ? tr("Help") : tr("Help") + QStringLiteral(" - ") + title);
}
