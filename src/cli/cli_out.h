// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the commands' words and data go: messages and usage errors to standard error, results and
// data ("-o -") to standard output.
#include <QByteArray>
#include <QString>

struct Cli_Call;

// One line on standard error.
void Cli_Err(const QString &line);
// A usage error: why, and where the help is. Gives Exit_Usage.
int Cli_Usage(const QString &why);

// Data for standard output ("-o -"): written whole, or an error said.
bool Cli_To_Stdout(const QByteArray &bytes);
// The output as the result line names it.
QString Cli_Output_Name(const QString &out);
// The result line goes to standard output, unless that holds the data itself.
void Cli_Result(const QString &line, const QString &out);

// The -o of a command that turns its file into another: given, and not the file being read (say
// why through Cli_Usage and give false).
bool Cli_Output_Taken(const Cli_Call &call);
