// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up sequence that fills the program's state (core/globals.h).

// Gives every global its start value, builds the tone and model tables and the default image: the
// part of the start-up sequence that needs no window. Calling it again gives an identical state.
void Init_Globals();

// Fills the six About texts for the current language.
void Set_About_Text();
