#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed files and the Debian package; see CMakeLists.txt beside this script.
# Exit 0 passed, 1 failed, 77 skipped because a tool is not installed (the message names its package).
set -uo pipefail

need() {   # need <command> <Debian package>
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIPPED: $1 is not installed (Debian package $2; scripts/setup installs it)"
    exit 77
  fi
}
fail() { echo "FAILED: $*"; exit 1; }

mode=$1; shift
case "$mode" in
desktop)
  need desktop-file-validate desktop-file-utils
  # no errors, warnings or hints: each hint is a way the desktop could file the entry better
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  echo "desktop entry valid: $1"
  ;;
metainfo)
  need appstreamcli appstream
  appstreamcli validate --no-net --pedantic "$1" || fail "appstreamcli validate"
  ;;
man)
  need man man-db
  err=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null) || fail "man: $err"
  [ -z "$err" ] || fail "man page warnings: $err"
  echo "man page renders without warnings: $1"
  ;;
man-examples)
  # every command line in the EXAMPLES section is one radioprog-cli takes: run with --help, each
  # shows the help of its command (an unknown command or option would be a usage error instead)
  page=$1 cli=$2
  examples=$(sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$page" | sed -e ':a' -e '/\\e$/{N;s/\\e\n//;ba' -e '}' \
             | sed -n 's/\\-/-/g; s/^radioprog-cli /radioprog-cli /p')
  [ -n "$examples" ] || fail "no examples in $page"
  while IFS= read -r line; do
    read -r -a words <<<"${line#radioprog-cli }"
    out=$("$cli" "${words[@]}" --help 2>&1) || fail "$line: $out"
    case "$out" in "Usage: radioprog-cli ${words[0]}"*) ;; *) fail "$line: $out" ;; esac
    echo "example taken: $line"
  done <<<"$examples"
  ;;
install)
  build=$1 id=$2 version=$3 sizes=$4; shift 4
  root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
  cmake --install "$build" --prefix "$root/usr" >/dev/null || fail "cmake --install"
  for f in share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
           share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml share/doc/radioprog/copyright; do
    [ -s "$root/usr/$f" ] || fail "not installed: $f"
  done
  # the icon drawn at each fixed size of the theme, each the size its folder says
  for n in ${sizes//,/ }; do
    png=$root/usr/share/icons/hicolor/${n}x$n/apps/$id.png
    [ -s "$png" ] || fail "not installed: share/icons/hicolor/${n}x$n/apps/$id.png"
    # the signature, then width and height as the header chunk gives them
    read -r -a b < <(od -An -v -tu1 -N24 "$png" | tr -s ' \n' '  ')
    [ "${b[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$png is not a PNG"
    w=$(( b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19] )) h=$(( b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23] ))
    [ "$w x $h" = "$n x $n" ] || fail "$png is $w x $h, not $n x $n"
  done
  # a file manager opens channel files with the program: the entry takes a file and names the type,
  # and the installed type, once registered, claims *.chann
  entry=$root/usr/share/applications/$id.desktop
  grep -q '^Exec=radioprog %f$' "$entry" || fail "the desktop entry does not pass a file: $(grep ^Exec= "$entry")"
  grep -q '^MimeType=application/x-radioprog-chann;$' "$entry" || fail "the desktop entry names no channel-file type"
  if command -v update-mime-database >/dev/null 2>&1; then
    # registered in a database of its own, as the system's would register it
    mime=$(mktemp -d); trap 'rm -rf "$root" "$mime"' EXIT
    cp -r "$root/usr/share/mime/packages" "$mime/"
    update-mime-database "$mime" || fail "update-mime-database"
    grep -q ':application/x-radioprog-chann:\*\.chann$' "$mime/globs2" \
      || fail "the channel-file type does not claim *.chann: $(cat "$mime/globs2")"
  else
    echo "update-mime-database not installed (package shared-mime-info): the file type is not registered"
  fi
  grep -q '<mediatype>application/x-radioprog-chann</mediatype>' "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "metainfo does not provide the channel-file type"
  for p in "$@"; do
    [ -x "$root/usr/bin/$p" ] || fail "not installed: bin/$p"
    [ -s "$root/usr/share/man/man1/$p.1.gz" ] || fail "not installed: share/man/man1/$p.1.gz"
    grep -q "<binary>$p</binary>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not provide $p"
    out=$("$root/usr/bin/$p" --version) || fail "$p --version"
    [ "$out" = "$p $version" ] || fail "$p --version said: $out"
  done
  grep -q "^Icon=$id$" "$root/usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
  grep -q "version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo lacks release $version"
  # the metainfo, desktop entry and icon together, as a software centre sees them
  if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
  else
    echo "appstreamcli not installed (package appstream): the installed tree is not validated"
  fi
  echo "installed: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
  ;;
deb)
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  need cpack cmake
  build=$1 id=$2 version=$3; shift 3
  out=$build/tests/packaging/deb
  rm -rf "$out"; mkdir -p "$out"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; fail "cpack"; }
  deb=$(ls "$out"/*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "no .deb in $out"
  echo "package: $deb"
  dpkg-deb -f "$deb"
  [ "$(dpkg-deb -f "$deb" Package)" = radioprog ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
  [ "$(dpkg-deb -f "$deb" Section)" = hamradio ] || fail "section"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "maintainer"
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libc6 libqt6core6 libqt6widgets6 libqt6serialport6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib (dpkg-shlibdeps): $depends"
  done
  root=$out/root
  dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
  for f in share/mime/packages/$id.xml share/icons/hicolor/16x16/apps/$id.png \
           share/icons/hicolor/256x256/apps/$id.png share/lintian/overrides/radioprog; do
    [ -s "$root/usr/$f" ] || fail "not in the package: $f"
  done
  for p in "$@"; do
    said=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$p" --version) \
      || fail "$p --version from the package"
    [ "$said" = "$p $version" ] || fail "$p --version said: $said"
  done
  # up to the main window, in Chinese, with no radio attached
  said=$(RADIOPROG_COM1=/nonexistent/radioprog-test-port \
         "$root/usr/bin/radioprog" --lang zh --screenshot "$out/main.png" 2>&1) \
    || fail "radioprog from the package: $said"
  [ -s "$out/main.png" ] || fail "no screenshot: $said"
  echo "$said"
  ;;
plan-fonts)
  # The Chinese channel plan with no font but those the package's dependencies install: the text
  # layer of its PDF must give back the characters printed.
  need dpkg-query dpkg
  depends=$1 test=$2
  root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
  mkdir -p "$root/fonts" "$root/cache"
  IFS=',' read -r -a packages <<<"$depends"
  for p in "${packages[@]}"; do
    p=${p%%(*}; p=${p%%|*}; p=$(echo $p)   # the first choice, without a version
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
      echo "SKIPPED: $p, a dependency of the package, is not installed (scripts/setup installs it)"; exit 77; }
    dpkg-query -L "$p" | grep -E '\.(ttf|ttc|otf)$' | while read -r f; do ln -sf "$f" "$root/fonts/"; done
  done
  echo "fonts of the dependencies: $(ls "$root/fonts" | tr '\n' ' ')"
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$root/fonts" "$root/cache" >"$root/fonts.conf"
  FONTCONFIG_FILE=$root/fonts.conf QT_QPA_PLATFORM=offscreen "$test" chinese_plan \
    || fail "the Chinese plan with the fonts of the package's dependencies alone"
  ;;
lintian)
  need lintian lintian
  build=$1
  deb=$(ls "$build"/tests/packaging/deb/*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "no package built by deb_package"
  # hints (I:) and pedantic notes (P:) shown too; what is reported on purpose is overridden in
  # packaging/lintian-overrides, with the reason
  report=$(lintian --allow-root --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1)
  echo "$report"
  ! grep -qE '^[EWI]: ' <<<"$report" || fail "lintian reports errors, warnings or hints"
  echo "lintian: no errors, warnings or hints"
  ;;
*)
  fail "unknown check $mode"
  ;;
esac
