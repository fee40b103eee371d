# SPDX-License-Identifier: GPL-3.0-or-later
# Instrumented builds, each in a build folder of its own.
#
# RADIOPROG_SANITIZE: everything built with AddressSanitizer and UndefinedBehaviorSanitizer, stopping
# at the first finding (scripts/test --sanitize). Qt itself is not instrumented; what it is known to
# leak is listed in scripts/sanitizer-suppressions, which the tests are run with.
#
# RADIOPROG_FUZZ: everything instrumented for libFuzzer as well, and the fuzz targets built as
# libFuzzer programs (scripts/fuzz). Needs clang.

option(RADIOPROG_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RADIOPROG_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)

set(RADIOPROG_SANITIZER_ENV "")
if(RADIOPROG_FUZZ OR RADIOPROG_SANITIZE)
  set(sanitizers address,undefined)
  if(RADIOPROG_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "RADIOPROG_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all)
  set(supp ${CMAKE_SOURCE_DIR}/scripts/sanitizer-suppressions)
  set(RADIOPROG_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${supp}:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
