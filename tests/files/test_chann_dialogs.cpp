// The open and save dialogs of the channel file, driven through their widgets inside the main window.
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "files/Form_open_chann.h"
#include "files/Form_save_chann.h"
#include "files/chann_file.h"
#include "channels/frm_chann.h"
#include "core/codecs.h"
#include "core/models.h"
#include "prompt_recorder.h"
#include "shell/MDImain.h"
#include "unprivileged.h"
#include "ui/host.h"

#include <QtTest>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Copies the whole global channel image into bytes, so snapshots taken before and after a dialog
// acts can be compared with QCOMPARE.
QByteArray Image_Bytes()
{
    return QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
}

QByteArray Read_All(const QString &path)
{
    // An unopenable file yields an empty array, which then fails any comparison with real file
    // contents.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write_All(const QString &path, const QByteArray &bytes)
{
    // A failed check here returns from this helper only; QtTest still marks the running test as
    // failed.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Some channels, names and options, so a loaded file visibly differs from the default image.
void Edit_Image()
{
    // Byte i of block b becomes (b*16+i) mod 256, e.g. block 1 byte 0 is 16 and block 16 byte 0
    // wraps to 0.
    for (int b = 1; b <= 20; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = Integer((b * 16 + i) % 256);
    // Name block bytes 0..15 get 10..25.
    for (int i = 0; i < 16; ++i)
        Radio_Data[Name_Block][i] = Integer(i + 10);
    Radio_Data[Option_Block][3] = 0x07;
}

// Clicks a cell of the channel table's grid, as a user does.
void Click_Cell(int r, int c)
{
    // Fails the caller when no channel table is open, since every later step needs the grid.
    frm_chann *table = Host::Find<frm_chann>();
    QVERIFY(table);
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    // The cell is scrolled into view first, because a click at the centre of an off-screen
    // rectangle would not land on the grid.
    grid->scrollToItem(grid->item(r, c));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, c)).center());
}

QString Cell(int r, int c)
{
    frm_chann *table = Host::Find<frm_chann>();
    // Returns an empty string when no channel table is open.
    return table ? table->findChild<QTableWidget *>("MSF_chann")->item(r, c)->text() : QString();
}

// Channel n as the table shows it, from 10 Hz steps: simplex, tones off, high power, wide.
void Put_Channel(int n, long long steps)
{
    // Integer part and a five-digit fraction, e.g. 44550000 gives 445 and 50000, so the text is
    // "445.50000"; 14650000 gives "146.50000".
    QString text = QString::number(steps / 100000) + "." + QString::number(steps % 100000).rightJustified(5, '0');
    Put_Freq(text, n, 0);
    // Bytes 4 to 15 of the block are overwritten after the frequency, so nothing left in them from
    // earlier carries over.
    const int rest[12] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 12; ++i)
        Radio_Data[n][4 + i] = Integer(rest[i]);
}

QList<int> File_Values(const QString &path, int from, int count)
{
    QFile f(path);
    quint8 values[Chann_File_Values];
    // An open failure or any error text from Parse_Chann_File gives an empty list, which fails the
    // comparison against expected bytes.
    if (!f.open(QIODevice::ReadOnly) || !Parse_Chann_File(f, path, values).isEmpty())
        return {};
    // The values form one flat array, so block b byte i sits at index b*16+i.
    return QList<int>(values + from, values + from + count);
}

} // namespace

class Test_Chann_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void placement();
    void browse();
    void save_right_after_start_then_open();
    void other_layouts_open_the_same_data();
    void other_layouts_open_the_same();
    void name_checks_data();
    void name_checks();
    void accepted_names_data();
    void accepted_names();
    void bad_files_data();
    void bad_files();
    void folder_removed_after_opening();
    void name_is_a_folder();
    void disk_full_keeps_old_file();
    void save_into_read_only_folder();
    void open_unreadable_file();
    void cancel_and_escape();
    void chinese_messages();

    // the image the user sees is the image in force, and what is typed is what is saved
    void open_replaces_what_editors_show_data();
    void open_replaces_what_editors_show();
    void save_takes_pending_edits_data();
    void save_takes_pending_edits();

private:
    // Passed as int through data rows; Open_Kind selects the open dialog and Save_Kind the save
    // dialog.
    enum Kind { Open_Kind, Save_Kind };
    QWidget *Open_Dialog(int kind);
    QWidget *Find_Dialog(int kind) const;
    // Looks up a named child widget; the tests reach every dialog control this way.
    template<class T> T *C(QWidget *d, const char *name) { return d->findChild<T *>(name); }
    void Go_To(QWidget *d, const QString &folder);
    void Type_Name(QWidget *d, const QString &name);
    void Confirm(QWidget *d);
    // Frames in the client area that are empty or hold a file dialog.
    int Dialog_Frames() const;

    // Main window, built in init and deleted in cleanup, so each test function starts from a fresh
    // window.
    MDImain *w = nullptr;
    // Captures the prompt texts and titles shown during a test; checks compare them against
    // expected message lists.
    Prompt_Recorder *rec = nullptr;
    // Scratch folder per test function, removed with its contents in cleanup.
    QTemporaryDir *tmp = nullptr;
};

void Test_Chann_Dialogs::init()
{
    rec = new Prompt_Recorder;
    tmp = new QTemporaryDir;
    // Every test writes into this folder, so a folder that could not be made stops the test here.
    QVERIFY(tmp->isValid());
    w = new MDImain;
    // Dialogs are opened only after the main window has loaded, since they live in its client
    // area.
    w->MDIForm_Load();
}

void Test_Chann_Dialogs::cleanup()
{
    // The window is deleted before the folder and recorder, so its dialogs go before the folder
    // they browse and the recorder that logs their prompts.
    delete w;
    w = nullptr;
    delete tmp;
    delete rec;
    // Only a test that switched to Chinese needs resetting; the next test then sees the English
    // texts that most expectations use.
    if (Lang_Flag != 0) {
        Lang_Flag = 0;
        Install_Language();
    }
}

QWidget *Test_Chann_Dialogs::Open_Dialog(int kind)
{
    // Both Open calls return the dialog widget, which the caller then drives.
    if (kind == Open_Kind)
        return Form_open_chann::Open();
    return Form_save_chann::Open();
}

QWidget *Test_Chann_Dialogs::Find_Dialog(int kind) const
{
    const char *name = kind == Open_Kind ? "Form_open_chann" : "Form_save_chann";
    // Every child with the dialog's object name is searched, not just the first one.
    const QList<QWidget *> all = w->Client()->findChildren<QWidget *>(name);
    // Only a visible one is returned, so a closed dialog still present as a child does not count
    // as open.
    for (QWidget *d : all)
        if (d->isVisible())
            return d;
    return nullptr;
}

// Picks the drive that holds the folder, then clicks the folder in the folder tree.
void Test_Chann_Dialogs::Go_To(QWidget *d, const QString &folder)
{
    auto *drive = C<QComboBox>(d, "Drive1");
    int best = -1;
    for (int i = 0; i < drive->count(); ++i) {
        const QString root = drive->itemData(i).toString();
        // "/" matches any folder, and the longest matching root wins, e.g. with entries for home
        // and "/", a folder under home picks home and a folder elsewhere picks "/".
        const bool under = root == "/" || folder == root || folder.startsWith(root + "/");
        if (under && (best < 0 || root.size() > drive->itemData(best).toString().size()))
            best = i;
    }
    // No matching drive means the folder cannot be reached through the dialog at all.
    QVERIFY(best >= 0);
    drive->setCurrentIndex(best);

    auto *tree = C<QTreeView>(d, "Dir1");
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(tree->model());
    auto *fs = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    // The tree shows a proxy model, so the file system index is mapped into proxy terms before it
    // can be expanded or clicked.
    const QModelIndex at = proxy->mapFromSource(fs->index(folder));
    QVERIFY(at.isValid());
    // Each ancestor is expanded so the target row gets a real rectangle to click.
    for (QModelIndex up = at.parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(at).center());
    // Proves the click reached the dialog and not just the tree's selection.
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), folder);
}

void Test_Chann_Dialogs::Type_Name(QWidget *d, const QString &name)
{
    auto *text = C<QLineEdit>(d, "Text1");
    text->setFocus();
    // Select-all then Delete empties the box as a user would, so the default "*.chann" is replaced
    // and not appended to.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(text, name);
    // Confirms every key arrived; a filtered or lost key would show here instead of in a later
    // message check.
    QCOMPARE(text->text(), name);
}

int Test_Chann_Dialogs::Dialog_Frames() const
{
    int n = 0;
    for (QMdiSubWindow *sub : w->Client()->subWindowList()) {
        const QWidget *in = sub->widget();
        // A subwindow with no widget counts too, so a test can see that closing a dialog leaves no
        // empty frame behind.
        if (!in || in->objectName() == "Form_open_chann" || in->objectName() == "Form_save_chann")
            ++n;
    }
    return n;
}

void Test_Chann_Dialogs::Confirm(QWidget *d)
{
    // Clicks the button itself, so the same path as a user's confirm runs.
    QTest::mouseClick(C<QPushButton>(d, "Command_enter"), Qt::LeftButton);
}

void Test_Chann_Dialogs::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("chinese");
    // Order of the expected strings: title, drive label, name label, confirm button, close button.
    QTest::addColumn<QStringList>("texts");   // title, Label_drive, Label_Name, Command_enter, Command_Close
    QTest::newRow("open, English") << int(Open_Kind) << false
                                   << QStringList{"Open Channcle File", "Drive:", "Open File:", "Confirm", "Cancel"};
    QTest::newRow("save, English") << int(Save_Kind) << false
                                   << QStringList{"Save Channel File", "Drive:", "Save File:", "Confirm", "Cancel"};
    QTest::newRow("open, Chinese") << int(Open_Kind) << true
                                   << QStringList{"打开信道参数文件", "驱动器：", "打开文件名：", "确  定", "取  消"};
    QTest::newRow("save, Chinese") << int(Save_Kind) << true
                                   << QStringList{"保存信道参数文件", "驱动器：", "保存文件名：", "确  定", "取  消"};
}

void Test_Chann_Dialogs::texts()
{
    QFETCH(int, kind);
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    if (chinese) {
        // Lang_Flag -1 selects the Chinese texts; cleanup switches back.
        Lang_Flag = -1;
        Install_Language();
    }
    // Held as a reference so each later read sees the flag's current value: 0 while closed, -1
    // while the dialog is open.
    const Integer &flag = kind == Open_Kind ? OpenChann_Open : SaveChann_Open;
    QCOMPARE(int(flag), 0);
    Open_Dialog(kind);
    // The second command must not add a second dialog: only one child with that name may exist
    // afterwards.
    Open_Dialog(kind);   // a second command shows one fresh window
    QCOMPARE(w->Client()->findChildren<QWidget *>(kind == Open_Kind ? "Form_open_chann" : "Form_save_chann").size(), 1);
    QWidget *d = Find_Dialog(kind);
    QVERIFY(d);
    QCOMPARE(int(flag), -1);
    QCOMPARE(d->windowTitle(), texts[0]);
    QCOMPARE(C<QLabel>(d, "Label_drive")->text(), texts[1]);
    QCOMPARE(C<QLabel>(d, "Label_Name")->text(), texts[2]);
    QCOMPARE(C<QPushButton>(d, "Command_enter")->text(), texts[3]);
    QCOMPARE(C<QPushButton>(d, "Command_Close")->text(), texts[4]);
    // Each dialog starts with the filter text in the name box.
    QCOMPARE(C<QLineEdit>(d, "Text1")->text(), QString("*.chann"));

    QTest::mouseClick(C<QPushButton>(d, "Command_Close"), Qt::LeftButton);
    QVERIFY(!Find_Dialog(kind));
    QCOMPARE(int(flag), 0);
    // QTRY_COMPARE keeps processing events until it matches, since the frame may be removed in a
    // later event loop pass.
    QTRY_COMPARE(Dialog_Frames(), 0);   // no empty frame is left behind
    // Opening and closing must show no prompt.
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Dialogs::placement()
{
    for (int kind : {Open_Kind, Save_Kind}) {
        QWidget *d = Open_Dialog(kind);
        auto *sub = qobject_cast<QMdiSubWindow *>(d->parentWidget());
        QVERIFY(sub);
        const QSize main = w->frameGeometry().size();
        const QSize inner = w->Client()->size();
        // Size follows the main frame, e.g. a 1200x780 frame gives an 800x600 subwindow; centred
        // in a 1000 pixel wide client area it sits at x 100, at the top.
        QVERIFY(qAbs(sub->width() - int(main.width() / 1.5)) <= 1);
        QVERIFY(qAbs(sub->height() - int(main.height() / 1.3)) <= 1);
        QVERIFY(qAbs(sub->x() - (inner.width() - sub->width()) / 2) <= 1);
        QCOMPARE(sub->y(), 0);
    }
}

void Test_Chann_Dialogs::browse()
{
    const QString dir = tmp->path();
    Write_All(dir + "/b.chann", "x");
    Write_All(dir + "/A.CHANN", "x");
    // notes.txt and c.chann.bak must not be listed, and inner.chann belongs to another folder.
    Write_All(dir + "/notes.txt", "x");
    Write_All(dir + "/c.chann.bak", "x");
    QDir(dir).mkdir("sub");
    Write_All(dir + "/sub/inner.chann", "x");

    QWidget *d = Open_Dialog(Open_Kind);
    auto *drive = C<QComboBox>(d, "Drive1");
    // At least the home entry and the "/" entry must be offered, with home first.
    QVERIFY(drive->count() >= 2);
    QCOMPARE(drive->itemData(0).toString(), QDir::homePath());
    QVERIFY(drive->findData("/") > 0);

    Go_To(d, dir);
    auto *files = C<QListWidget>(d, "File1");
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    // Only the two .chann names appear, in either case, with A.CHANN listed before b.chann.
    QCOMPARE(names, QStringList({"A.CHANN", "b.chann"}));

    // Item 1 is b.chann; clicking it copies the name into the name box.
    QListWidgetItem *item = files->item(1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
    QCOMPARE(C<QLineEdit>(d, "Text1")->text(), QString("b.chann"));

    Go_To(d, dir + "/sub");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QString("inner.chann"));

    // another drive starts at its root
    QCOMPARE(drive->currentData().toString(), QString("/"));
    // Index 0 is the home entry, so switching to it moves the folder to the home path.
    drive->setCurrentIndex(0);
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), QDir::homePath());
    drive->setCurrentIndex(drive->findData("/"));
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), QString("/"));
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Dialogs::save_right_after_start_then_open()
{
    // Nothing was edited yet, so this is the image the program starts with.
    const QByteArray start = Image_Bytes();
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    Confirm(d);
    // Exactly one prompt, the success text, appears, and the dialog closes.
    QCOMPARE(rec->texts(), QStringList({"Complete storing channel parameter."}));
    QCOMPARE(rec->titles(), QStringList({"Operate prompt"}));
    QVERIFY(!Find_Dialog(Save_Kind));
    QCOMPARE(int(SaveChann_Open), 0);

    const QByteArray file = Read_All(tmp->filePath("radio.chann"));
    // Only the first line's exact text is checked; the count of 256 CRLFs shows one line per
    // block.
    QCOMPARE(file.left(file.indexOf('\n') + 1),
             QByteArray(" 80  18  32  70  0  0  0  1  255  255  255  255  2  32  255  255 \r\n"));
    QCOMPARE(file.count("\r\n"), 256);
    // Saving must leave the image itself untouched.
    QCOMPARE(Image_Bytes(), start);

    // The image is changed before opening, so matching start afterwards proves the saved file was
    // read back.
    Edit_Image();
    rec->clear();
    d = Open_Dialog(Open_Kind);
    // the folder of the save is where the next dialog starts, on the drive that holds it
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), tmp->path());
    QCOMPARE(C<QComboBox>(d, "Drive1")->currentData().toString(), QString("/"));
    auto *tree = C<QTreeView>(d, "Dir1");
    QCOMPARE(tree->currentIndex().data().toString(), QFileInfo(tmp->path()).fileName());
    // An invalid root index means the tree shows from the model's top, not just from the saved
    // folder.
    QCOMPARE(tree->rootIndex(), QModelIndex());
    auto *files = C<QListWidget>(d, "File1");
    // The folder holds only the file saved above.
    QCOMPARE(files->count(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    QVERIFY(!Find_Dialog(Open_Kind));
    QCOMPARE(int(OpenChann_Open), 0);
    QCOMPARE(Image_Bytes(), start);
    // The open dialog's frame must also be gone once it closes.
    QTRY_COMPARE(Dialog_Frames(), 0);
}

void Test_Chann_Dialogs::other_layouts_open_the_same_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("commas") << "commas";
    QTest::newRow("one line") << "one line";
}

void Test_Chann_Dialogs::other_layouts_open_the_same()
{
    QFETCH(QString, layout);
    Edit_Image();
    const QByteArray edited = Image_Bytes();
    // Chann_File_Text renders the current edited image, so the rewritten layouts carry the same
    // numbers.
    QByteArray text = Chann_File_Text();
    if (layout == "commas")
        text = text.replace("  ", ",").replace(" ", "");
    else
        text = text.replace("\r\n", " ");
    // The comma layout keeps its 256 line breaks; the one-line layout has none.
    QCOMPARE(text.count('\n'), 0 + (layout == "commas" ? 256 : 0));
    Write_All(tmp->filePath("other.chann"), text);

    // Init_Globals runs before opening, so the edited image compared at the end has to come from
    // the file.
    Init_Globals();
    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    auto *files = C<QListWidget>(d, "File1");
    QCOMPARE(files->count(), 1);
    // a double click opens the file at once
    const QPoint at = files->visualItemRect(files->item(0)).center();
    // The first click selects the item; the double click must then open without Confirm.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    QCOMPARE(Image_Bytes(), edited);
}

void Test_Chann_Dialogs::name_checks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Trailing blanks and the full-width mark are part of the expected texts.
    const QString open_bad = "Open the file name of channel parameter is nullity ";
    const QString open_suffix = "Nullity file suffix name of channel parameter.";
    const QString save_bad = "Store the file name of channel parameter need is nullity. ";
    const QString save_suffix = "Advice don't modify file suffix name of system default ！";
    const struct
    {
        const char *name;
        bool bad_char;
    } cases[] = {
        {"*.chann", true},     {"my#file.chann", true}, {"my#file.txt", true}, {"a$b.chann", true},
        {"a\\b.chann", true},  {"sub/radio.chann", true}, {"radio.Chann", false}, {"radio.txt", false},
        {"radio.chann.bak", false}, {"chann", false},   {"", false},          {"radio. chann", false},
    };
    // Names with a character such as *, #, $, a backslash or a slash get the invalid-name message;
    // the rest get the suffix message. The mixed-case radio.Chann is rejected here, while
    // accepted_names saves radio.CHANN.
    for (const auto &c : cases) {
        QTest::addRow("open %s", c.name) << int(Open_Kind) << QString(c.name)
                                         << (c.bad_char ? open_bad : open_suffix);
        QTest::addRow("save %s", c.name) << int(Save_Kind) << QString(c.name)
                                         << (c.bad_char ? save_bad : save_suffix);
    }
}

void Test_Chann_Dialogs::name_checks()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // files the open dialog could read if it got so far
    QDir(tmp->path()).mkdir("sub");
    // Real channel files with these names exist, so a refusal cannot come from a missing file.
    for (const char *f : {"radio.Chann", "radio.txt", "sub/radio.chann", "radio.chann.bak"})
        Write_All(tmp->filePath(f), Chann_File_Text());
    Edit_Image();
    const QByteArray before = Image_Bytes();
    // Listing taken before the attempt, to prove a refused save writes nothing.
    const QStringList files = QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden);

    QWidget *d = Open_Dialog(kind);
    Go_To(d, tmp->path());
    // "*.chann" is the text the dialog starts with, so it is left as shown rather than retyped.
    if (name != "*.chann")
        Type_Name(d, name);
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({message}));
    // A refused name keeps the same dialog open for another try.
    QCOMPARE(Find_Dialog(kind), d);
    QCOMPARE(Image_Bytes(), before);
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden), files);
}

void Test_Chann_Dialogs::accepted_names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::newRow("lower case") << "radio.chann" << "radio.chann";
    QTest::newRow("upper case") << "radio.CHANN" << "radio.CHANN";
    // Blanks around the name are trimmed before saving.
    QTest::newRow("blanks around") << "  my radio.chann  " << "my radio.chann";
    // The suffix alone is a usable file name.
    QTest::newRow("suffix alone") << ".chann" << ".chann";
}

void Test_Chann_Dialogs::accepted_names()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    Edit_Image();
    const QByteArray edited = Image_Bytes();
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, typed);
    // Enter in the name box confirms as the button does
    QTest::keyClick(C<QLineEdit>(d, "Text1"), Qt::Key_Return);
    QCOMPARE(rec->texts(), QStringList({"Complete storing channel parameter."}));
    // The saved file holds exactly the text the current image renders to.
    QCOMPARE(Read_All(tmp->filePath(file)), Chann_File_Text());

    Init_Globals();
    rec->clear();
    // No Go_To here: the open dialog starts in the folder of the last save, as
    // save_right_after_start_then_open shows.
    d = Open_Dialog(Open_Kind);
    Type_Name(d, typed);
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    QCOMPARE(Image_Bytes(), edited);
}

void Test_Chann_Dialogs::bad_files_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");   // %1 stands for the file's path
    const QByteArray good = Chann_File_Text();
    int line_200 = 0;
    for (int k = 0; k < 199; ++k)
        line_200 = good.indexOf("\r\n", line_200) + 2;
    // The explicit length 20 keeps the embedded zero bytes, where a plain C string would stop at
    // the first one.
    QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
    QByteArray word = good;
    word.replace(good.indexOf("255", line_200), 3, "OFF");
    QByteArray big = good;
    big.replace(good.indexOf("255", line_200), 3, "256");
    QByteArray negative = good;
    negative.replace(good.indexOf(" 0 "), 3, " -1 ");

    QTest::newRow("empty") << QByteArray()
                           << "The file %1 is empty: a channel file holds 4096 numbers.";
    QTest::newRow("truncated") << good.left(line_200 + 20)
                               << "The file %1 ends at line 200 after 3188 of the 4096 numbers.";
    // Cutting before the last "255" and trimming drops only the final value: 4095 of 4096.
    QTest::newRow("4095 numbers") << good.left(good.lastIndexOf("255")).trimmed()
                                  << "The file %1 ends at line 256 after 4095 of the 4096 numbers.";
    QTest::newRow("binary") << binary
                            << "Line 1 of the file %1 holds \"?PNG\", which is not a number.";
    QTest::newRow("256") << big
                         << "Line 200 of the file %1 holds 256, which is not a whole number from 0 to 255.";
    QTest::newRow("-1") << negative
                        << "Line 1 of the file %1 holds -1, which is not a whole number from 0 to 255.";
    QTest::newRow("word") << word << "Line 200 of the file %1 holds \"OFF\", which is not a number.";
    // Marker content: this row writes no file at all.
    QTest::newRow("missing") << QByteArray("no file")
                             << "The file %1 cannot be opened: No such file or directory";
}

void Test_Chann_Dialogs::bad_files()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = tmp->filePath("bad.chann");
    // The "no file" row skips writing, so the path does not exist when opened.
    if (content != "no file")
        Write_All(path, content);
    Edit_Image();
    const QByteArray before = Image_Bytes();

    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "bad.chann");
    Confirm(d);
    // Every load failure adds the same second line saying the image was kept.
    QCOMPARE(rec->texts(), QStringList({message.arg(path) + "\nNothing was loaded: the channel data are as they were."}));
    QCOMPARE(rec->titles(), QStringList({"Operate prompt"}));
    QCOMPARE(Image_Bytes(), before);
    QCOMPARE(Find_Dialog(Open_Kind), d);
    // The flag stays -1 because the dialog stays open after a failed load.
    QCOMPARE(int(OpenChann_Open), -1);
}

void Test_Chann_Dialogs::folder_removed_after_opening()
{
    const QString gone = tmp->filePath("usb");
    QVERIFY(QDir().mkdir(gone));
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, gone);
    // The folder disappears after the dialog has navigated into it.
    QVERIFY(QDir(gone).removeRecursively());
    Type_Name(d, "radio.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"The file " + gone + "/radio.chann could not be saved: No such "
                                        "file or directory\nNothing was written: a file of that name is "
                                        "as it was."}));
    QCOMPARE(Find_Dialog(Save_Kind), d);
    // A failed save must not recreate the missing folder.
    QVERIFY(!QFileInfo::exists(gone));
}

void Test_Chann_Dialogs::name_is_a_folder()
{
    QVERIFY(QDir(tmp->path()).mkdir("radio.chann"));
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    Confirm(d);
    // The system's reason text is not fixed here, so only the start of the message is compared.
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts()[0].startsWith("The file " + tmp->filePath("radio.chann") + " could not be saved: "),
             qPrintable(rec->texts()[0]));
    QCOMPARE(Find_Dialog(Save_Kind), d);
    QVERIFY(QFileInfo(tmp->filePath("radio.chann")).isDir());
    // No partial or temporary file is left beside the folder.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"radio.chann"}));
}

void Test_Chann_Dialogs::disk_full_keeps_old_file()
{
    // The process may write no more than 4000 bytes to a file: the disk "fills up" mid-file.
    const QString path = tmp->filePath("radio.chann");
    const QByteArray old = Chann_File_Text();
    Write_All(path, old);
    Edit_Image();

    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ would end the process when a write passes the limit; ignoring it turns the overrun
    // into a write error, reported as File too large.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4000;
    // Lowered just before Confirm and restored right after, so only the save runs under the 4000
    // byte limit; the old file was written before.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    Confirm(d);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    QCOMPARE(rec->texts(), QStringList({"The file " + path + " could not be saved: File too large\n"
                                        "Nothing was written: a file of that name is as it was."}));
    // The earlier file keeps its full old contents even though the new write failed part way.
    QCOMPARE(Read_All(path), old);
    // No leftover temporary file stands next to the original.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"radio.chann"}));
    QCOMPARE(Find_Dialog(Save_Kind), d);
}

void Test_Chann_Dialogs::save_into_read_only_folder()
{
    // Returns early whenever Ran_Unprivileged() is true.
    if (Ran_Unprivileged())
        return;
    const QString folder = tmp->filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/radio.chann";
    const QByteArray old = Chann_File_Text();
    Write_All(path, old);
    // Owner may read and enter the folder but not write in it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Edit_Image();

    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, folder);
    Type_Name(d, "radio.chann");
    Confirm(d);
    // Write permission comes back so the temporary folder and its file can be removed in cleanup.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts()[0].startsWith("The file " + path + " could not be saved: "), qPrintable(rec->texts()[0]));
    QVERIFY2(rec->texts()[0].endsWith("\nNothing was written: a file of that name is as it was."),
             qPrintable(rec->texts()[0]));
    // The existing file in the locked folder keeps its old bytes.
    QCOMPARE(Read_All(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"radio.chann"}));
    QCOMPARE(Find_Dialog(Save_Kind), d);
}

void Test_Chann_Dialogs::open_unreadable_file()
{
    if (Ran_Unprivileged())
        return;
    const QString path = tmp->filePath("radio.chann");
    Write_All(path, Chann_File_Text());
    // Owner may write but not read, so opening for reading fails.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    Edit_Image();
    const QByteArray before = Image_Bytes();

    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"The file " + path + " cannot be opened: Permission denied\n"
                                        "Nothing was loaded: the channel data are as they were."}));
    QCOMPARE(Image_Bytes(), before);
    QCOMPARE(Find_Dialog(Open_Kind), d);
}

void Test_Chann_Dialogs::cancel_and_escape()
{
    // An existing file with a known content, to prove cancelling writes nothing over it.
    Write_All(tmp->filePath("radio.chann"), QByteArray("1 2 3"));
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    // The close button ends the save dialog without saving.
    QTest::mouseClick(C<QPushButton>(d, "Command_Close"), Qt::LeftButton);
    QVERIFY(!Find_Dialog(Save_Kind));

    d = Open_Dialog(Open_Kind);
    Type_Name(d, "radio.chann");
    // Escape in the name box closes the open dialog just as Cancel does.
    QTest::keyClick(C<QLineEdit>(d, "Text1"), Qt::Key_Escape);
    QVERIFY(!Find_Dialog(Open_Kind));
    QCOMPARE(int(OpenChann_Open), 0);
    // Neither dialog touched the file.
    QCOMPARE(Read_All(tmp->filePath("radio.chann")), QByteArray("1 2 3"));
    QTRY_COMPARE(Dialog_Frames(), 0);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Dialogs::chinese_messages()
{
    // Lang_Flag -1 selects the Chinese texts; cleanup switches back.
    Lang_Flag = -1;
    Install_Language();
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    // The dialog stays open after each refusal, so all three names go into the same dialog; only
    // the last one saves.
    Type_Name(d, "a#b.chann");
    Confirm(d);
    Type_Name(d, "radio.Chann");
    Confirm(d);
    Type_Name(d, "radio.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"保存信道参数所需要的文件名无效 ", "建议不要修改系统默认的文件后缀名！",
                                        "信道参数保存完毕 ！"}));
    QCOMPARE(rec->titles(), QStringList({"操作提示", "操作提示", "操作提示"}));

    QByteArray text = Chann_File_Text();
    text.replace(text.indexOf("255", text.indexOf("\r\n")), 3, "300");   // on line 2
    Write_All(tmp->filePath("bad.chann"), text);
    rec->clear();
    d = Open_Dialog(Open_Kind);
    // The first three names are refused and keep the dialog open; the last one loads and closes
    // it.
    for (const char *name : {"a/b.chann", "radio.txt", "bad.chann", "radio.chann"}) {
        Type_Name(d, name);
        Confirm(d);
    }
    QCOMPARE(rec->texts(), QStringList({"打开信道参数文件名无效 ", "无效的信道参数文件后缀名！",
                                        "文件 " + tmp->filePath("bad.chann") + " 的第 2 行是 300，不是 0 到 255 之间的整数。\n"
                                        "未调入任何数据，信道参数保持原样。",
                                        "信道参数从文件调入成功 ！"}));
}

void Test_Chann_Dialogs::open_replaces_what_editors_show_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("band");     // the band panel afterwards
    QTest::addColumn<QString>("state");    // the state panel afterwards
    QTest::addColumn<QString>("rx");       // channel 5 in the table afterwards

    // Channel 5's receive frequency and the band panel must show the loaded file, not what was on
    // screen.
    QTest::newRow("UHF file") << "uhf" << " 400-- 470 MHZ" << "" << "440.00000";
    QTest::newRow("VHF file") << "vhf" << " 136-- 174 MHZ" << "" << "146.50000";
    // An all-0xFF image leaves channel 5's cell empty and the band unchanged, with a note in the
    // state panel.
    QTest::newRow("erased radio, all 0xFF") << "erased" << " 400-- 470 MHZ"
                                            << "No valid band in the loaded data: the band stays 400-470 MHZ" << "";
}

void Test_Chann_Dialogs::open_replaces_what_editors_show()
{
    QFETCH(QString, file);
    QFETCH(QString, band);
    QFETCH(QString, state);
    QFETCH(QString, rx);

    // the file: channel 5 renamed and moved, the band of its model
    const QByteArray start = Image_Bytes();
    if (file == "erased") {
        // Every byte of all 256 blocks becomes 0xFF.
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 16; ++i)
                Radio_Data[b][i] = 0xFF;
    } else {
        // Channel 5 is given a receive frequency of 146.5 or 440, and the band range of the same
        // kind.
        Put_Channel(5, file == "vhf" ? 14650000 : 44000000);
        Put_Range(file == "vhf" ? 136 : 400, file == "vhf" ? 174 : 470);
        for (int k = 0; k < 5; ++k)
            Set_Name_Byte(20 + k, k < 3 ? 35 + k : 0xFF);   // XYZ
    }
    const QString path = tmp->filePath("other.chann");
    // An empty string from Write_Chann_File means the file was written.
    QCOMPARE(Write_Chann_File(path), QString());
    // Puts the starting image back, so the screen then shows data that differs from the file.
    std::memcpy(Radio_Data, start.constData(), sizeof Radio_Data);

    // on screen: channel 5 at 445.5 named ABC, the user looking at its receive frequency and name
    Put_Channel(5, 44550000);
    for (int k = 0; k < 5; ++k)
        Set_Name_Byte(20 + k, k < 3 ? 12 + k : 0xFF);
    w->Menu_Item("Channel_edit")->trigger();
    // Clicking the name column, then the receive column, leaves an editor open on channel 5's
    // receive cell showing 445.50000.
    Click_Cell(5, 7);
    Click_Cell(5, 1);
    QCOMPARE(Cell(5, 1), QString("445.50000"));

    // Opened from the menu, as a user does, while the table's editor is still open.
    w->Menu_Item("File_Open")->trigger();
    QWidget *d = Find_Dialog(Open_Kind);
    QVERIFY(d);
    Go_To(d, tmp->path());
    Type_Name(d, "other.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    const QByteArray loaded = Image_Bytes();

    // one click elsewhere in the table stores nothing of what it showed before
    Click_Cell(9, 0);
    // The click must not raise any prompt, such as an out-of-band warning for the stale value.
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY(Image_Bytes() == loaded);
    // The cell shows the loaded value, or nothing for the erased file.
    QCOMPARE(Cell(5, 1), rx);
    QCOMPARE(w->Panel(7)->text(), band);
    QCOMPARE(w->Panel(2)->text(), state);
    // The band variable agrees with the band shown in panel 7.
    QCOMPARE(Band_Low, Val(band));
}

void Test_Chann_Dialogs::save_takes_pending_edits_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<bool>("late");        // typed while the save dialog is already open
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<int>>("bytes");  // channel 3's bytes 0..7 in the file, or its name bytes

    // Packs each value two digits per byte, lowest pair first, e.g. 44750000 gives 0, 0, 0x75 =
    // 117, 0x44 = 68.
    const auto freq = [](long long rx, long long off) {
        QList<int> out;
        for (long long v : {rx, off})
            for (int i = 0; i < 4; ++i) {
                const int lo = int(v % 10), hi = int(v / 10 % 10);
                v /= 100;
                out.append(hi * 16 + lo);
            }
        return out;
    };
    // With transmit kept at 446, the second value is the distance to the receive value, e.g. 447.5
    // - 446 = 1.5 MHz, 150000 steps.
    QTest::newRow("receive, editor open") << 1 << "447.5" << false << false << QStringList{}
                                          << freq(44750000, 150000);
    QTest::newRow("transmit, scrolled out of view") << 2 << "449" << true << false << QStringList{}
                                                    << freq(44600000, 300000);
    // 480 is refused with a warning; receive ends at 400, so the distance to 446 is 46 MHz,
    // 4600000 steps.
    QTest::newRow("receive out of band") << 1 << "480" << false << false
                                         << QStringList{"Over the range of receive frequency ."}
                                         << freq(40000000, 4600000);
    QTest::newRow("name, scrolled out of view") << 7 << "rpt" << true << false << QStringList{}
                                                << QList<int>{29, 27, 31, 0xFF, 0xFF};
    // 441 with transmit 446 gives 5 MHz, 500000 steps.
    QTest::newRow("receive typed with the dialog open") << 1 << "441" << false << true << QStringList{}
                                                        << freq(44100000, 500000);
}

void Test_Chann_Dialogs::save_takes_pending_edits()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, scrolled);
    QFETCH(bool, late);
    QFETCH(QStringList, warnings);
    QFETCH(QList<int>, bytes);
    // Channel 3 starts at 446.00000 for both receive and transmit.
    Put_Channel(3, 44600000);
    w->activateWindow();
    // Keys only reach the focus widget once the main window is active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->Menu_Item("Channel_edit")->trigger();
    frm_chann *table = Host::Find<frm_chann>();
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");

    QWidget *d = nullptr;
    if (late) {
        w->Menu_Item("File_save")->trigger();
        d = Find_Dialog(Save_Kind);
        // Opening the dialog first makes it the active subwindow, so the table is made active
        // again before typing.
        w->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(table->parentWidget()));
    }
    // The click opens an editor on the cell, which becomes the focus widget that receives the
    // typed keys.
    Click_Cell(3, col);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (scrolled) {
        // A page step scrolls row 3 out of view; processEvents lets the scroll happen before the
        // save begins.
        grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
    }
    if (!late) {
        w->Menu_Item("File_save")->trigger();
        d = Find_Dialog(Save_Kind);
    }
    QVERIFY(d);
    Go_To(d, tmp->path());
    Type_Name(d, "typed.chann");
    Confirm(d);
    // Warnings raised while the pending edit is taken come before the success message.
    QCOMPARE(rec->texts(), warnings + QStringList{"Complete storing channel parameter."});
    const QString path = tmp->filePath("typed.chann");
    // Name edits compare the five name bytes of channel 3; the others compare channel 3's first
    // eight bytes.
    QCOMPARE(File_Values(path, col == 7 ? Name_Block * 16 + 10 : 3 * 16, col == 7 ? 5 : 8), bytes);
}

QTEST_MAIN(Test_Chann_Dialogs)
#include "test_chann_dialogs.moc"
