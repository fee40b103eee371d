// SPDX-License-Identifier: GPL-3.0-or-later
// radiosim: a simulated radio on a pseudo-terminal, for using the programmer without a cable.
//
//   radiosim [--file radio.chann] [--pace] [--delay MS] [--silent] [--wrong-ident] [--timing FILE]
//
// Prints the path of its cable (a link to the pseudo-terminal, removed when it stops) and the line
// RADIOPROG_COM1=<path> that attaches it to the programmer as COM1, then answers until it is killed. With --file the radio's memory is loaded from
// that channel file (when it exists) and saved to it after every completed write or power adjustment.
// With --timing it notes when each frame arrived and when its answer went back, and writes them to
// FILE when it is stopped (the link benchmark splits each block's time between the two sides).
#include "core/startup.h"
#include "radiosim.h"

#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// A radio fresh from the factory: the programmer's own starting image with a few channels and names
// in it, so that a read shows something and a write passes the band checks at once.
radiosim::Memory Factory_Memory()
{
    Init_Globals();
    const struct
    {
        const char *freq;
        const char *name;
    } channels[] = {
        {"446.00625", "PMR1"}, {"446.01875", "PMR2"}, {"446.03125", "PMR3"},
        {"446.04375", "PMR4"}, {"433.07500", "LPD1"}, {"438.50000", "RPT"},
    };
    int n = 1;
    for (const auto &c : channels) {
        QString text = QString::fromLatin1(c.freq);
        Put_Freq(text, n, Ch_Rx);
        for (int i = 4; i < 8; ++i)
            Radio_Data[n][i] = 0x00;
        const int rest[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
        for (int i = 0; i < 8; ++i)
            Radio_Data[n][8 + i] = Integer(rest[i]);
        const QString name = QString::fromLatin1(c.name);
        for (int k = 0; k < name.size() && k < Name_Len; ++k)
            Set_Name_Byte((n - 1) * Name_Len + k, Cov_Char2Code(name.mid(k, 1)));
        ++n;
    }
    radiosim::Memory m{};
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 16; ++i)
            m[std::size_t(b * 16 + i)] = std::uint8_t(Radio_Data[b][i] & 0xFF);
    return m;
}

void Usage()
{
    std::fprintf(stderr,
                 "usage: radiosim [--file radio.chann] [--pace] [--delay MS] [--silent] "
                 "[--wrong-ident] [--timing FILE]\n");
}

// One line a frame: kind, address, then the steady-clock nanoseconds of its arrival, of when its
// answer was due through and of when the answer was sent (0 when there was none).
bool Save_Timing(const std::string &path, const std::vector<radiosim::Frame_Time> &times)
{
    std::FILE *f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    for (const radiosim::Frame_Time &t : times)
        std::fprintf(f, "%c %d %" PRId64 " %" PRId64 " %" PRId64 "\n", t.kind, t.address, t.arrived,
                     t.answer_due, t.answered);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Termination is taken synchronously below, so the radio can save its memory on the way out.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::string file;
    std::string timing;
    radiosim::Faults faults;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--file" && i + 1 < argc)
            file = argv[++i];
        else if (a == "--pace")
            faults.pace = true;
        else if (a == "--delay" && i + 1 < argc)
            faults.delay_ms = std::atoi(argv[++i]);
        else if (a == "--silent")
            faults.silent = true;
        else if (a == "--wrong-ident")
            faults.wrong_ident = true;
        else if (a == "--timing" && i + 1 < argc)
            timing = argv[++i];
        else {
            Usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }

    radiosim::Memory memory = Factory_Memory();
    struct stat st;
    if (!file.empty() && ::stat(file.c_str(), &st) == 0) {
        std::string error;
        if (!radiosim::load_channel_file(file, memory, &error)) {
            std::fprintf(stderr, "radiosim: %s\n", error.c_str());
            return 1;
        }
    }

    radiosim::Radio radio;
    radio.set_memory(memory);
    radio.set_faults(faults);
    radio.set_record_times(!timing.empty());
    if (!file.empty())
        radio.set_on_end([file](const radiosim::Memory &m) {
            std::string error;
            if (!radiosim::save_channel_file(file, m, &error))
                std::fprintf(stderr, "radiosim: %s\n", error.c_str());
        });
    std::string error;
    if (!radio.start(&error)) {
        std::fprintf(stderr, "radiosim: %s\n", error.c_str());
        return 1;
    }
    std::printf("Simulated radio on %s%s\n", radio.path().c_str(),
                faults.pace ? " (9600 bit/s)" : "");
    std::printf("RADIOPROG_COM1=%s\n", radio.path().c_str());
    std::fflush(stdout);

    int sig = 0;
    sigwait(&stop_signals, &sig);
    radio.stop();
    if (!timing.empty() && !Save_Timing(timing, radio.frame_times())) {
        std::fprintf(stderr, "radiosim: %s: %s\n", timing.c_str(), std::strerror(errno));
        return 1;
    }
    if (!file.empty() && !radiosim::save_channel_file(file, radio.memory(), &error)) {
        std::fprintf(stderr, "radiosim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
