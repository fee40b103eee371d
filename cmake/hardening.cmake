# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a Debian package is built with (what dpkg-buildflags gives): a stack protector,
# checked string and memory functions where the compiler optimises (the checks need it), and a
# symbol table bound at start and then made read-only. The sanitizer and fuzzing builds do without:
# they check all of this and more, and the checked functions would hide faults from them.
if(NOT RADIOPROG_SANITIZE AND NOT RADIOPROG_FUZZ)
  add_compile_options(-fstack-protector-strong
                      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
