// SPDX-License-Identifier: GPL-3.0-or-later
// Flag_Guard: the channel table's scoped "busy" flag, shared by its editor and commit code.
#pragma once

// Sets a flag for the life of a scope and restores it afterwards (handlers nest).
class Flag_Guard
{
public:
    explicit Flag_Guard(bool &flag) : flag(flag), old(flag) { flag = true; }
    ~Flag_Guard() { flag = old; }
    Flag_Guard(const Flag_Guard &) = delete;
    Flag_Guard &operator=(const Flag_Guard &) = delete;

private:
    bool &flag;
    bool old;
};
