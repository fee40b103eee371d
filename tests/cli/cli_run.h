// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command-line tests share: running radioprog-cli as a user would (its exit code and both
// outputs), and channel files of a programmed memory.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"
#include "formats/chann_file.h"
#include "link_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace cli_test {

struct Result
{
    int code = -1;   // -1: it did not end in time; -2: it crashed
    QString out;
    QString err;
};

// How often a batch looks for a radio coming or going, in the tests (the program's own is 2000 ms).
constexpr int Look_Ms = 400;

// The environment a command-line test runs the program in: the simulated radio on COM1, backups in
// the test's own folder, English, and the link's intervals short, since this radio answers at once
// or not at all (a test that is about one of them sets it again).
inline QProcessEnvironment Cli_Env(const radiosim::Radio &radio, const QTemporaryDir &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RADIOPROG_COM1"), QString::fromStdString(radio.path()));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("RADIOPROG_RETRY_MS"), QStringLiteral("100"));
    env.insert(QStringLiteral("RADIOPROG_SEND_MS"), QStringLiteral("2"));
    env.insert(QStringLiteral("RADIOPROG_RESPONSE_MS"), QStringLiteral("300"));
    env.insert(QStringLiteral("RADIOPROG_LOOK_MS"), QString::number(Look_Ms));
    return env;
}

inline QProcess *Spawn_Cli(const QProcessEnvironment &env, const QStringList &args, QObject *parent)
{
    auto *p = new QProcess(parent);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(RADIOPROG_CLI), args);
    return p;
}

inline Result Run_Cli(const QProcessEnvironment &env, const QStringList &args, int timeout_ms = 60000)
{
    std::unique_ptr<QProcess> p(Spawn_Cli(env, args, nullptr));
    Result r;
    if (!p->waitForFinished(timeout_ms)) {
        p->kill();
        p->waitForFinished();
        return r;
    }
    r.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2;
    r.out = QString::fromUtf8(p->readAllStandardOutput());
    r.err = QString::fromUtf8(p->readAllStandardError());
    return r;
}

// A memory the program could have written: the start-up image with a few channels and names.
inline radiosim::Memory Programmed_Memory();

// What each command-line test function starts from: a simulated radio on COM1 holding a programmed
// memory, a folder of its own and the environment to run the program in. A test class derives from
// it and calls Start() from init() and Stop() from cleanup().
class Cli_Test : public QObject
{
protected:
    void Start()
    {
        fx = std::make_unique<link_test::Radio_Fixture>();
        fx->radio->set_memory(Programmed_Memory());
        dir = std::make_unique<QTemporaryDir>();
        env = Cli_Env(*fx->radio, *dir);
    }
    void Stop()
    {
        fx.reset();
        dir.reset();
    }
    QProcess *Spawn(const QStringList &args) { return Spawn_Cli(env, args, this); }
    Result Run(const QStringList &args, int timeout_ms = 60000) { return Run_Cli(env, args, timeout_ms); }
    QString Path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<link_test::Radio_Fixture> fx;
    std::unique_ptr<QTemporaryDir> dir;
    QProcessEnvironment env;
};

inline radiosim::Memory Programmed_Memory()
{
    Init_Globals();
    for (int n = 1; n <= 6; ++n) {
        QString text = QStringLiteral("44%1.12500").arg(n);
        Put_Freq(text, n, Ch_Rx);
        for (int i = 4; i < 8; ++i)
            Radio_Data[n][i] = 0;
        const int rest[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
        for (int i = 0; i < 8; ++i)
            Radio_Data[n][8 + i] = Integer(rest[i]);
        Set_Name_Byte((n - 1) * Name_Len, Cov_Char2Code(QStringLiteral("A")) + n);
    }
    const radiosim::Memory m = link_test::Image_Memory();
    Init_Globals();
    return m;
}

inline QByteArray File_Image(const radiosim::Memory &m)
{
    return QByteArray(reinterpret_cast<const char *>(m.data()), radiosim::Memory_Size);
}

inline QByteArray File_Of(const radiosim::Memory &m)
{
    return Chann_File_Text(File_Image(m));
}

} // namespace cli_test
