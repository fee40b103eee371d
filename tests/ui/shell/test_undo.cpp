// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the main window, and the question before Exit throws unsaved work away.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/language.h"
#include "ui/features/Form_Edit_Test.h"
#include "ui/features/frm_option.h"
#include "ui/files/Form_Import_Csv.h"
#include "ui/files/Form_open_chann.h"
#include "ui/files/Form_save_chann.h"
#include "ui/files/chann_dialog.h"
#include "formats/chann_file.h"
#include "formats/csv_format.h"
#include "looking_images.h"
#include "main_window_fixture.h"
#include "ui/shell/Form_type.h"
#include "ui/shell/MDImain.h"
#include "ui/host.h"

#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

enum Step_Kind { Cell, Edit_Dialog, Options, Fm_Presets, Model, Open_File, Import, Clear, Paste_Rows, Delete_Row };

QWidget *Focus()
{
    return QApplication::focusWidget();
}

void Type(const QString &s)
{
    QTest::keyClicks(Focus(), s);
}

void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(Focus(), k, m);
}

template<class T> T *Child(QWidget *w, const char *name)
{
    return w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
}

} // namespace

class Test_Undo : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void each_kind_of_step_data();
    void each_kind_of_step();
    void menu_items_name_the_step_data();
    void menu_items_name_the_step();
    void keys_data();
    void keys();
    void editor_keeps_its_own_undo();
    void menu_names_what_undo_takes_back();
    void typing_is_one_step_data();
    void typing_is_one_step();
    void caption_marks_unsaved_changes();
    void exit_asks_with_unsaved_changes_data();
    void exit_asks_with_unsaved_changes();
    void exit_saves_then_closes();
    void exit_stays_when_the_save_is_cancelled();
    void exit_asks_nothing_without_changes();
    void exit_asks_for_a_value_being_typed();
    void open_keeps_a_value_being_typed();
    void file_commands_take_a_value_being_typed_data();
    void file_commands_take_a_value_being_typed();
    void undo_keys_after_enter_data();
    void undo_keys_after_enter();
    void looking_keeps_the_steps_data();
    void looking_keeps_the_steps();
    void a_step_holds_only_its_own_change();

private:
    QTableWidget *Grid() const;
    void Click_Cell(int r, int c);
    void Commit_Cell(int r, int c, const QString &text);
    QString Do_Step(int kind);
    QString Shown(int kind) const;
    void Exit(const QString &how);
    QAction *Undo() const { return w->Menu_Item("Edit_Undo"); }
    QAction *Redo() const { return w->Menu_Item("Edit_Redo"); }
    // Opens the Edit menu and closes it again: the items are named as the user sees them.
    void Look_At_Edit_Menu();
};

void Test_Undo::initTestCase()
{
    // The file dialogs start in the home folder.
    QVERIFY(Use_Own_Home());
}

void Test_Undo::init()
{
    QVERIFY(Open_Main());
}

void Test_Undo::cleanup()
{
    Close_Main();
}

QTableWidget *Test_Undo::Grid() const
{
    return Child<QTableWidget>(Host::Find<frm_chann>(), "MSF_chann");
}

void Test_Undo::Click_Cell(int r, int c)
{
    QTableWidget *grid = Grid();
    QVERIFY(grid);
    grid->scrollToItem(grid->item(r, c));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, c)).center());
}

void Test_Undo::Commit_Cell(int r, int c, const QString &text)
{
    Click_Cell(r, c);
    Type(text);
    Key(Qt::Key_Return);
}

// Takes one step of the kind through the windows a user would use; returns its name.
QString Test_Undo::Do_Step(int kind)
{
    switch (kind) {
    case Cell:
        Commit_Cell(5, 1, "446.5");
        return "channel 5 receive frequency";
    case Edit_Dialog: {
        Form_Chann_Edit *d = Form_Chann_Edit::Open();
        auto *rx = Child<QLineEdit>(d, "Text_RX_Freq");
        rx->setFocus();
        rx->selectAll();
        Type("446.5");
        Key(Qt::Key_Return);
        return QString("channel %1 receive frequency").arg(int(Cur_Chann));
    }
    case Options: {
        frm_option *d = frm_option::Open();
        auto *sql = Child<QComboBox>(d, "Combo_Sql");
        sql->setFocus();
        Key(Qt::Key_Down);
        return "option Squelch Level";
    }
    case Fm_Presets: {
        Form_Edit_Test *d = Form_Edit_Test::Open();
        auto *grid = Child<QTableWidget>(d, "MSF_chann");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
        Type("88.5");
        Key(Qt::Key_Return);
        return "FM presets";
    }
    case Model: {
        Form_type *d = Form_type::Open();
        auto *list = Child<QComboBox>(d, "Combo_type");
        list->setCurrentIndex(1 - list->currentIndex());
        const QString name = list->currentText();
        QTest::mouseClick(Child<QPushButton>(d, "Command_enter"), Qt::LeftButton);
        return "model " + name;
    }
    case Open_File: {
        // A file whose channel 9 is set; the image itself is left as it was.
        const Image_Data before = Current_Image();
        QString rx = "445.5";
        Put_Freq(rx, 9, 0);
        const QString path = home.filePath("radio.chann");
        if (!Write_Chann_File(path).isEmpty())
            return QString();
        Replace_Image(before);
        Form_open_chann *d = Form_open_chann::Open();
        if (static_cast<Chann_Dialog *>(d)->Dir1_Path() != home.path())
            return "the dialog starts elsewhere";
        auto *name = Child<QLineEdit>(d, "Text1");
        name->setText("radio.chann");
        QTest::mouseClick(Child<QPushButton>(d, "Command_enter"), Qt::LeftButton);
        rec->clear();
        return "open file radio.chann";
    }
    case Import: {
        const Image_Data before = Current_Image();
        QString rx = "434.0";
        Put_Freq(rx, 4, 0);
        for (int i = 4; i < 8; ++i)
            Radio_Data[4][i] = 0;
        Radio_Data[4][12] = 0x02;
        Radio_Data[4][13] = 0x20;
        const QString path = home.filePath("plan.csv");
        if (!Write_Csv_File(path, Csv_Format::Ours).isEmpty())
            return QString();
        Replace_Image(before);
        Form_Import_Csv *d = Form_Import_Csv::Open(path);
        QTest::mouseClick(Child<QPushButton>(d, "Command_Only"), Qt::LeftButton);
        rec->clear();
        return "import file plan.csv";
    }
    case Clear:
        QTest::mouseClick(Child<QPushButton>(Host::Find<frm_chann>(), "Command_Clear"), Qt::LeftButton);
        return "clear all channels";
    case Paste_Rows:
        // Two rows from a spreadsheet, pasted on channel 6 by its number.
        QGuiApplication::clipboard()->setText(
            "Channel\tRX MHz\tTX MHz\tDecode\tEncode\tPower\tBandwidth\tScan\tVOX\tBCL\tTX Stop\tName\n"
            "1\t431.5\t431.5\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\tA\n"
            "2\t432.5\t432.5\tOFF\tOFF\tLow\tNarrow\tYes\tNo\tNo\tNo\tB\n");
        Click_Cell(6, 0);
        Key(Qt::Key_V, Qt::ControlModifier);
        return "paste channels 6-7";
    case Delete_Row:
        Click_Cell(1, 0);
        Host::Find<frm_chann>()->findChild<QAction *>("Rows_Delete")->trigger();
        return "delete channel 1";
    }
    return QString();
}

// What the window of the kind shows of the image.
QString Test_Undo::Shown(int kind) const
{
    switch (kind) {
    case Cell: return Grid()->item(5, 1)->text();
    case Edit_Dialog: return Child<QLineEdit>(Host::Find<Form_Chann_Edit>(), "Text_RX_Freq")->text();
    case Options: return Child<QComboBox>(Host::Find<frm_option>(), "Combo_Sql")->currentText();
    case Fm_Presets: return Child<QTableWidget>(Host::Find<Form_Edit_Test>(), "MSF_chann")->item(0, 1)->text();
    case Model: return w->Panel(7)->text();
    case Open_File: return Grid()->item(9, 1)->text();
    case Import: return Grid()->item(4, 1)->text();
    case Clear: return Grid()->item(2, 1)->text();
    case Paste_Rows: return Grid()->item(7, 1)->text();
    case Delete_Row: return Grid()->item(1, 1)->text();
    }
    return QString();
}

void Test_Undo::each_kind_of_step_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cell commit") << int(Cell);
    QTest::newRow("channel edit dialog") << int(Edit_Dialog);
    QTest::newRow("optional features") << int(Options);
    QTest::newRow("FM presets") << int(Fm_Presets);
    QTest::newRow("model dialog") << int(Model);
    QTest::newRow("open file") << int(Open_File);
    QTest::newRow("CSV import") << int(Import);
    QTest::newRow("clear") << int(Clear);
    QTest::newRow("paste rows") << int(Paste_Rows);
    QTest::newRow("delete and move up") << int(Delete_Row);
}

void Test_Undo::each_kind_of_step()
{
    QFETCH(int, kind);
    // The window is open before the step: the options window writes back what it shows as it
    // fills, and an image it has shown is what its undo returns to.
    if (kind == Options)
        frm_option::Open();
    // A channel to clear, taken as a step of its own.
    Commit_Cell(2, 1, "440.5");
    QVERIFY(Undo()->isEnabled());
    const Image_Data before = Current_Image();
    const QString band = w->Panel(7)->text();

    const QString step = Do_Step(kind);
    QVERIFY(rec->texts().isEmpty());
    const Image_Data after = Current_Image();
    QVERIFY(after != before);
    const QString shown_after = Shown(kind);
    QCOMPARE(Undo()->text(), "Undo " + step);

    Undo()->trigger();
    QVERIFY(Current_Image() == before);
    const QString shown_before = Shown(kind);
    QVERIFY2(shown_before != shown_after, qPrintable(shown_before));
    QCOMPARE(w->Panel(7)->text(), band);   // the band follows the restored image
    QCOMPARE(Redo()->text(), "Redo " + step);
    QCOMPARE(Undo()->text(), QString("Undo channel 2 receive frequency"));

    Redo()->trigger();
    QVERIFY(Current_Image() == after);
    QCOMPARE(Shown(kind), shown_after);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Undo::menu_items_name_the_step_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");   // nothing to undo; after a commit; after its undo
    QTest::newRow("English") << false
                             << QStringList{"Undo", "Redo", "Undo channel 5 receive frequency",
                                            "Redo channel 5 receive frequency"};
    QTest::newRow("Chinese") << true
                             << QStringList{QString::fromUtf8("撤销"), QString::fromUtf8("重做"),
                                            QString::fromUtf8("撤销 信道 5 接收频率"),
                                            QString::fromUtf8("重做 信道 5 接收频率")};
}

void Test_Undo::menu_items_name_the_step()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    if (chinese)
        w->Language_chn_Click();
    QCOMPARE(Undo()->text(), texts[0]);
    QCOMPARE(Redo()->text(), texts[1]);
    QVERIFY(!Undo()->isEnabled());
    QVERIFY(!Redo()->isEnabled());

    Commit_Cell(5, 1, "446.5");
    QCOMPARE(Undo()->text(), texts[2]);
    QVERIFY(Undo()->isEnabled());
    QCOMPARE(Redo()->text(), texts[1]);
    QVERIFY(!Redo()->isEnabled());

    Undo()->trigger();
    QCOMPARE(Undo()->text(), texts[0]);
    QVERIFY(!Undo()->isEnabled());
    QCOMPARE(Redo()->text(), texts[3]);
    QVERIFY(Redo()->isEnabled());
    // The Edit menu carries them first, above its windows.
    const QList<QAction *> edit = Child<QMenu>(w, "Edit")->actions();
    QCOMPARE(edit.value(0), Undo());
    QCOMPARE(edit.value(1), Redo());
    QVERIFY(edit.value(2)->isSeparator());
}

void Test_Undo::keys_data()
{
    QTest::addColumn<QKeyCombination>("redo");
    QTest::newRow("Ctrl+Y") << (Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void Test_Undo::keys()
{
    QFETCH(QKeyCombination, redo);
    const Image_Data before = Current_Image();
    Commit_Cell(5, 1, "446.5");
    const Image_Data after = Current_Image();
    Grid()->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Current_Image() == before);
    QCOMPARE(Grid()->item(5, 1)->text(), QString());
    Key(redo.key(), redo.keyboardModifiers());
    QVERIFY(Current_Image() == after);
    QCOMPARE(Grid()->item(5, 1)->text(), QString("446.50000"));
}

void Test_Undo::Look_At_Edit_Menu()
{
    auto *edit = w->findChild<QMenu *>("Edit");
    QVERIFY(edit);
    edit->popup(w->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(edit->isVisible());
    edit->hide();
}

void Test_Undo::menu_names_what_undo_takes_back()
{
    // While channel 3's receive frequency is being typed, Undo takes that value back (it is first
    // stored as a step of its own), and the menu says so.
    Commit_Cell(2, 1, "446.2");
    const Image_Data after = Current_Image();
    Click_Cell(3, 1);
    Type("446.3");
    Look_At_Edit_Menu();
    QCOMPARE(Undo()->text(), QString("Undo channel 3 receive frequency"));
    QVERIFY(Undo()->isEnabled());
    Undo()->trigger();
    QVERIFY(Current_Image() == after);
    Look_At_Edit_Menu();
    QCOMPARE(Undo()->text(), QString("Undo channel 2 receive frequency"));
    QCOMPARE(Redo()->text(), QString("Redo channel 3 receive frequency"));

    // typed in a box of Optional Features that stores at each key: named after that box
    frm_option *options = frm_option::Open();
    Child<QComboBox>(options, "Combo_Pon_Mode")->setCurrentIndex(2);
    auto *box = Child<QLineEdit>(options, "Text_Pon_Msg");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    Type("AB");
    Look_At_Edit_Menu();
    QCOMPARE(Undo()->text(), QString("Undo option PowerOn MSG"));
    QVERIFY(!Redo()->isEnabled());
    options->close();

    // an '&' in a file name shows as written, not as a mnemonic
    QVERIFY(Write_Chann_File(home.filePath("R&D.chann")).isEmpty());
    Form_open_chann *open = Form_open_chann::Open();
    Child<QLineEdit>(open, "Text1")->setText("R&D.chann");
    QTest::mouseClick(Child<QPushButton>(open, "Command_enter"), Qt::LeftButton);
    rec->clear();
    Look_At_Edit_Menu();
    QCOMPARE(Undo()->text(), QString("Undo open file R&&D.chann"));
    QVERIFY(QKeySequence::mnemonic(Undo()->text()).isEmpty());
}

void Test_Undo::editor_keeps_its_own_undo()
{
    Commit_Cell(5, 1, "446.5");
    const Image_Data after = Current_Image();
    Click_Cell(6, 1);
    Type("44");
    auto *editor = qobject_cast<QLineEdit *>(Focus());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("44"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The text being typed is taken back, not the image.
    QVERIFY(editor->text() != "44");
    QVERIFY(editor->isVisible());
    QVERIFY(Current_Image() == after);
    QCOMPARE(Undo()->text(), QString("Undo channel 5 receive frequency"));
    QCOMPARE(Grid()->item(5, 1)->text(), QString("446.50000"));
}

void Test_Undo::typing_is_one_step_data()
{
    QTest::addColumn<bool>("dialog");   // the channel dialog's name, or the power-on message
    QTest::newRow("channel name") << true;
    QTest::newRow("power-on message") << false;
}

void Test_Undo::typing_is_one_step()
{
    QFETCH(bool, dialog);
    // Both boxes store at each key; the undo history takes the typing as one step once the box is left.
    if (dialog)
        Commit_Cell(3, 1, "446.3");
    QWidget *window = dialog ? static_cast<QWidget *>(Form_Chann_Edit::Open()) : frm_option::Open();
    auto *box = Child<QLineEdit>(window, dialog ? "Text_Name" : "Text_Pon_Msg");
    QVERIFY(box);
    QApplication::processEvents();
    if (!dialog)
        Child<QComboBox>(window, "Combo_Pon_Mode")->setCurrentIndex(2);   // the message shows at power-on
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    const Image_Data before = Current_Image();
    Type("ABC");
    QVERIFY(Current_Image() != before);   // stored as typed
    Key(Qt::Key_Tab);
    QVERIFY(Focus() != box);
    QCOMPARE(Undo()->text(), dialog ? QString("Undo channel 3 name") : QString("Undo option PowerOn MSG"));
    Undo()->trigger();
    QVERIFY(Current_Image() == before);
    QVERIFY(box->text() != "ABC");
}

void Test_Undo::caption_marks_unsaved_changes()
{
    const QString clean = "Dorvin RADIO series program software ";
    QCOMPARE(w->windowTitle(), clean);
    Commit_Cell(5, 1, "446.5");
    QCOMPARE(w->windowTitle(), clean + " *");
    Undo()->trigger();
    QCOMPARE(w->windowTitle(), clean);   // back to what was there: nothing unsaved
    Redo()->trigger();
    QCOMPARE(w->windowTitle(), clean + " *");

    // Saved: the mark goes, and an undo of a saved change brings it back.
    Form_save_chann *save = Form_save_chann::Open();
    QCOMPARE(static_cast<Chann_Dialog *>(save)->Dir1_Path(), home.path());
    Child<QLineEdit>(save, "Text1")->setText("saved.chann");
    QTest::mouseClick(Child<QPushButton>(save, "Command_enter"), Qt::LeftButton);
    QCOMPARE(rec->texts(), QStringList{"Complete storing channel parameter."});
    rec->clear();
    QCOMPARE(w->windowTitle(), clean);
    Undo()->trigger();
    QCOMPARE(w->windowTitle(), clean + " *");

    // Opened: what the file holds is the saved state.
    Form_open_chann *open = Form_open_chann::Open();
    Child<QLineEdit>(open, "Text1")->setText("saved.chann");
    QTest::mouseClick(Child<QPushButton>(open, "Command_enter"), Qt::LeftButton);
    rec->clear();
    QCOMPARE(w->windowTitle(), clean);
    QCOMPARE(Undo()->text(), QString("Undo open file saved.chann"));

    // The mark survives a language switch, on the new caption.
    w->Language_chn_Click();
    Commit_Cell(7, 1, "446.5");
    QVERIFY(w->windowTitle().endsWith(" *"));
    QVERIFY(!w->windowTitle().startsWith("Dorvin"));
}

void Test_Undo::exit_asks_with_unsaved_changes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    for (const char *how : {"File_exit", "Menu_exit", "toolbar", "close button"}) {
        QTest::newRow(qPrintable(QString("%1, Discard").arg(how))) << QString(how) << int(Prompt_Answer::Discard);
        QTest::newRow(qPrintable(QString("%1, Cancel").arg(how))) << QString(how) << int(Prompt_Answer::Cancel);
    }
}

void Test_Undo::Exit(const QString &how)
{
    if (how == "toolbar")
        w->Toolbar1_ButtonClick("Exit");
    else if (how == "close button")
        w->close();
    else
        w->Menu_Item(how)->trigger();
}

void Test_Undo::exit_asks_with_unsaved_changes()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    Commit_Cell(5, 1, "446.5");
    rec->answer = Prompt_Answer(answer);
    Exit(how);
    QCOMPARE(rec->questions.size(), 1);
    QCOMPARE(rec->questions[0].text, QString("Save changes?"));
    QCOMPARE(rec->questions[0].title, QString("Operate prompt"));
    const bool discard = answer == int(Prompt_Answer::Discard);
    QCOMPARE(w->isVisible(), !discard);
    QCOMPARE(Host::Find<frm_chann>().isNull(), discard);
    QVERIFY(!Host::Find<Form_save_chann>());
    QVERIFY(rec->texts().isEmpty());
}

void Test_Undo::exit_saves_then_closes()
{
    w->Language_chn_Click();
    Commit_Cell(5, 1, "446.5");
    rec->answer = Prompt_Answer::Save;
    w->close();
    QCOMPARE(rec->questions.size(), 1);
    QCOMPARE(rec->questions[0].text, QString::fromUtf8("是否保存修改？"));
    // The save dialog asks where; the program waits for it.
    QPointer<Form_save_chann> save = Host::Find<Form_save_chann>();
    QVERIFY(save);
    QVERIFY(w->isVisible());
    Child<QLineEdit>(save, "Text1")->setText("exit.chann");
    QTest::mouseClick(Child<QPushButton>(save, "Command_enter"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return !w->isVisible(); }));
    QCOMPARE(rec->questions.size(), 1);
    QByteArray saved;
    QVERIFY(Load_Chann_File(home.filePath("exit.chann"), saved).isEmpty());
    QVERIFY(saved == Image_Snapshot());
}

void Test_Undo::exit_stays_when_the_save_is_cancelled()
{
    Commit_Cell(5, 1, "446.5");
    rec->answer = Prompt_Answer::Save;
    w->Menu_Item("File_exit")->trigger();
    QPointer<Form_save_chann> save = Host::Find<Form_save_chann>();
    QVERIFY(save);
    QTest::mouseClick(Child<QPushButton>(save, "Command_Close"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&save] { return save.isNull(); }));
    QTest::qWait(50);
    QVERIFY(w->isVisible());
    QVERIFY(w->windowTitle().endsWith(" *"));
    // Asked again next time.
    rec->answer = Prompt_Answer::Cancel;
    w->close();
    QCOMPARE(rec->questions.size(), 2);
    QVERIFY(w->isVisible());
}

void Test_Undo::exit_asks_nothing_without_changes()
{
    // Changed and undone: the image is what it was, so there is nothing to lose.
    Commit_Cell(5, 1, "446.5");
    Undo()->trigger();
    w->Menu_Item("Menu_exit")->trigger();
    QVERIFY(rec->questions.isEmpty());
    QVERIFY(!w->isVisible());
}

void Test_Undo::exit_asks_for_a_value_being_typed()
{
    // A name typed without leaving the cell is on the screen: quitting would lose it.
    Commit_Cell(5, 1, "446.5");
    Image_Stored();
    QVERIFY(!w->windowTitle().endsWith(" *"));
    Click_Cell(5, 7);
    Type("ABC");
    rec->answer = Prompt_Answer::Cancel;
    w->close();
    QCOMPARE(rec->questions.size(), 1);
    QCOMPARE(rec->questions[0].text, QString("Save changes?"));
    QVERIFY(w->isVisible());
}

void Test_Undo::open_keeps_a_value_being_typed()
{
    QVERIFY(Write_Chann_File(home.filePath("plain.chann")).isEmpty());
    Click_Cell(5, 1);
    Type("446.5");
    Form_open_chann *open = Form_open_chann::Open();
    Child<QLineEdit>(open, "Text1")->setText("plain.chann");
    QTest::mouseClick(Child<QPushButton>(open, "Command_enter"), Qt::LeftButton);
    rec->clear();
    QCOMPARE(Grid()->item(5, 1)->text(), QString());
    // The typed value is a step of its own, under the file's.
    QCOMPARE(Undo()->text(), QString("Undo open file plain.chann"));
    Undo()->trigger();
    QCOMPARE(Undo()->text(), QString("Undo channel 5 receive frequency"));
    QCOMPARE(Grid()->item(5, 1)->text(), QString("446.50000"));
}

void Test_Undo::file_commands_take_a_value_being_typed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("export CSV") << "File_ExportCsv" << "Dialog_Export_Csv";
    QTest::newRow("print") << "File_print" << "Print_Preview";
    QTest::newRow("export PDF") << "File_pdf" << "Pdf_Dialog";
}

// What the command puts out is what the screen shows: a value typed without leaving its cell is
// taken, as a step of its own, before the command's dialog opens.
void Test_Undo::file_commands_take_a_value_being_typed()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    Click_Cell(5, 1);
    Type("446.5");
    w->Menu_Item(item)->trigger();
    QCOMPARE(Undo()->text(), QString("Undo channel 5 receive frequency"));
    auto *d = w->findChild<QDialog *>(dialog);
    QVERIFY(d);
    d->reject();
}

void Test_Undo::undo_keys_after_enter_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("channel table") << "grid";
    QTest::newRow("channel edit dialog") << "dialog";
    QTest::newRow("options receive frequency") << "options";
}

void Test_Undo::undo_keys_after_enter()
{
    QFETCH(QString, where);
    QLineEdit *box = nullptr;
    if (where == "dialog")
        box = Child<QLineEdit>(Form_Chann_Edit::Open(), "Text_RX_Freq");
    else if (where == "options")
        box = Child<QLineEdit>(frm_option::Open(), "Text_RX_Freq");
    const Image_Data before = Current_Image();
    if (box) {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();
        Type("446.5");
        Key(Qt::Key_Return);
    } else {
        Commit_Cell(5, 1, "446.5");
    }
    const Image_Data after = Current_Image();
    QVERIFY(after != before);
    // The focus stays in the box just committed, which has no typing left to take back.
    QVERIFY(qobject_cast<QLineEdit *>(Focus()));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Current_Image() == before);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Current_Image() == after);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(Current_Image() == after);
}

void Test_Undo::looking_keeps_the_steps_data()
{
    QTest::addColumn<int>("kind");   // the window looked at between the undos and the redos
    QTest::newRow("optional features") << int(Options);
    QTest::newRow("channel edit on an odd channel") << int(Edit_Dialog);
    QTest::newRow("FM presets") << int(Fm_Presets);
    QTest::newRow("model dialog") << int(Model);
}

void Test_Undo::looking_keeps_the_steps()
{
    // A file with odd bytes (a shift out of band, the VOX inhibit bit, a preset past the band) is
    // opened: that is the saved state.
    QFETCH(int, kind);
    const Image_Data file = Looking::Odd_Image(Current_Image());
    QVERIFY(Write_Chann_File(home.filePath("odd.chann"), Looking::Bytes(file)).isEmpty());
    Form_open_chann *open = Form_open_chann::Open();
    Child<QLineEdit>(open, "Text1")->setText("odd.chann");
    QTest::mouseClick(Child<QPushButton>(open, "Command_enter"), Qt::LeftButton);
    rec->clear();
    const Image_Data opened = Current_Image();
    const QString clean = w->windowTitle();
    QVERIFY(!clean.endsWith(" *"));

    Commit_Cell(3, 1, "446.3");
    Commit_Cell(4, 1, "446.4");
    const Image_Data two = Current_Image();
    Undo()->trigger();
    Undo()->trigger();
    QVERIFY(Current_Image() == opened);
    QCOMPARE(w->windowTitle(), clean);

    // Looked at, the window takes no step, empties no redo and marks nothing.
    switch (kind) {
    case Options:
        frm_option::Open();
        break;
    case Edit_Dialog:
        Click_Cell(5, 0);
        QTest::mouseClick(Child<QPushButton>(Host::Find<frm_chann>(), "Command_Edit"), Qt::LeftButton);
        break;
    case Fm_Presets: {
        auto *grid = Child<QTableWidget>(Form_Edit_Test::Open(), "MSF_chann");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
        Key(Qt::Key_Escape);
        Click_Cell(1, 0);   // the table comes to the front
        break;
    }
    case Model:
        Form_type::Open();
        break;
    }
    QCOMPARE(Undo()->text(), QString("Undo open file odd.chann"));
    QCOMPARE(Redo()->text(), QString("Redo channel 3 receive frequency"));
    QCOMPARE(w->windowTitle(), clean);

    Redo()->trigger();
    Redo()->trigger();
    QVERIFY(Current_Image() == two);
    QCOMPARE(w->windowTitle(), clean + " *");
    // Exit asks exactly when the mark shows.
    rec->answer = Prompt_Answer::Cancel;
    w->Menu_Item("Menu_exit")->trigger();
    QCOMPARE(rec->questions.size(), 1);
    QVERIFY(w->isVisible());

    // Undone back to the opened file: nothing unsaved, nothing asked.
    Undo()->trigger();
    Undo()->trigger();
    QCOMPARE(w->windowTitle(), clean);
    QVERIFY(Current_Image() == opened);
    w->Menu_Item("Menu_exit")->trigger();
    QCOMPARE(rec->questions.size(), 1);
    QVERIFY(!w->isVisible());
    // Optional Features warns of the file's duplex shift out of the band once, however often undo
    // and redo show the record again.
    QCOMPARE(rec->texts(), kind == Options ? QStringList{"Over the range of TX frequency ."} : QStringList());
}

void Test_Undo::a_step_holds_only_its_own_change()
{
    // A name typed in the channel dialog is stored at each key and named when the box is left, or
    // when the history takes what is pending. The options window, open and untouched, names no step
    // of its own meanwhile: one Undo takes back the name, under the name's step.
    Commit_Cell(3, 1, "446.3");
    frm_option::Open();
    Click_Cell(3, 0);
    QTest::mouseClick(Child<QPushButton>(Host::Find<frm_chann>(), "Command_Edit"), Qt::LeftButton);
    auto *name = Child<QLineEdit>(Host::Find<Form_Chann_Edit>(), "Text_Name");
    QVERIFY(name);
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    const Image_Data before = Current_Image();
    Type("AB");
    QVERIFY(Current_Image() != before);
    Undo()->trigger();
    QVERIFY(Current_Image() == before);
    QCOMPARE(Redo()->text(), QString("Redo channel 3 name"));
    QCOMPARE(Undo()->text(), QString("Undo channel 3 receive frequency"));
    Redo()->trigger();
    QCOMPARE(Undo()->text(), QString("Undo channel 3 name"));
    QVERIFY(rec->texts().isEmpty());
}

QTEST_MAIN(Test_Undo)
#include "test_undo.moc"
