#!/usr/bin/env bash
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
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $out"
  # hints are suggestions, not faults (HamRadio could also go under Network or Audio)
  ! grep -E ': (error|warning): ' <<<"$out" || fail "desktop-file-validate: $out"
  echo "$out"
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
install)
  build=$1 id=$2 version=$3; shift 3
  root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
  cmake --install "$build" --prefix "$root/usr" >/dev/null || fail "cmake --install"
  for f in share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
           share/metainfo/$id.metainfo.xml share/doc/radioprog/copyright; do
    [ -s "$root/usr/$f" ] || fail "not installed: $f"
  done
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
lintian)
  need lintian lintian
  build=$1
  deb=$(ls "$build"/tests/packaging/deb/*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "no package built by deb_package"
  report=$(lintian --allow-root --tag-display-limit 0 "$deb" 2>&1)
  echo "$report"
  ! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"
  echo "lintian: no errors"
  ;;
*)
  fail "unknown check $mode"
  ;;
esac
