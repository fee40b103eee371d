// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl+C (and a polite kill) during a transfer: the signal only wakes the event loop, which then
// stops the transfers, closes their ports and removes anything half written before leaving with
// exit code 130. Nothing is done inside the signal handler itself.
#include <QObject>

class Cli_Interrupt : public QObject
{
    Q_OBJECT

public:
    // Catches SIGINT and SIGTERM for the life of this object.
    explicit Cli_Interrupt(QObject *parent = nullptr);
    ~Cli_Interrupt() override;

    bool Raised() const { return raised_; }

signals:
    void Interrupted();

private:
    void Woken();
    bool raised_ = false;
};
