#!/usr/bin/env bash
# Checks the Windows packages under Wine (headless, in an Xvfb of its own):
# the portable zip holds the one program file; the installer, run silently,
# puts the program, its Start-menu entry and its uninstall entry where a
# per-user install belongs; the program starts from the entry with its
# window title; the uninstaller refuses while the program runs; the
# uninstaller the entry names removes all of it, and keeps a folder that
# holds a file of the user's. Waits for states, never for fixed
# times.
# Usage: scripts/windows-installer-test.sh [BUILD_DIR]   (default build-win32,
# with the targets windows-setup and windows-zip built)
# Environment: GV_RUN_TIMEOUT (per wait, s).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/display.sh
source scripts/wine-session.sh
source scripts/waiting.sh
build=$(cd "${1:-build-win32}" && pwd)
wait_limit=${GV_RUN_TIMEOUT:-60}
out="$build/installer-test"
mkdir -p "$out"
rm -f "$out/failure.png"
say() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*"; }
fail() {
  say "FAIL: $*"
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}
[ -f "$build/windows-package/package.env" ] || fail "$build/windows-package/package.env is missing: configure $build"
source "$build/windows-package/package.env"
[ -f "$setup_file" ] || fail "no installer $setup_file: build the target windows-setup"
[ -f "$portable_zip" ] || fail "no portable zip $portable_zip: build the target windows-zip"
program="$build/windows-package/$program_name.exe"

say "the portable zip"
entries=$(cmake -E tar tf "$portable_zip")
[ "$entries" = "$program_name.exe" ] || fail "the zip should hold $program_name.exe alone, holds: $entries"
rm -rf "$out/zip" && mkdir "$out/zip"
(cd "$out/zip" && cmake -E tar xf "$portable_zip")
cmp -s "$out/zip/$program_name.exe" "$program" || fail "the zipped program is not the built one"

# No menu builder: it would copy the Start-menu entry into this machine's
# desktop menus.
trap stop_wine_session EXIT
start_wine_session "$build" "$out" "winemenubuilder.exe=d" || fail "Wine did not start"

win_env() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$program_name"
key_exists() { wine reg query "$key" >/dev/null 2>&1; }
# One value of the uninstall key as reg prints it: "REG_SZ<tab>text".
reg_value() {
  wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 \{4\}\(REG_[A-Z_]*\) \{4\}\(.*\)$/\1\t\2/p"
}
expect_value() {
  local got
  got=$(reg_value "$1")
  [ "$got" = "$2"$'\t'"$3" ] || fail "uninstall key: $1 should be $2 '$3', is '${got//$'\t'/ }'"
}

win_instdir="$(win_env LOCALAPPDATA)\\Programs\\$program_name"
instdir=$(unix_path "$win_instdir")
lnk="$(unix_path "$(win_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")/$shortcut_name.lnk"
[ -n "$instdir" ] && [ "$instdir" != / ] || fail "no folder for $win_instdir"
# What an earlier run that failed half-way may have left.
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -rf "$instdir" "$lnk"

say "silent install"
timeout "$wait_limit" wine "$setup_file" /S >"$out/setup.log" 2>&1 || fail "the installer failed (see $out/setup.log)"
[ "$(ls "$instdir" 2>/dev/null | sort | tr '\n' ' ')" = "$program_name.exe uninstall.exe " ] ||
  fail "$win_instdir should hold $program_name.exe and uninstall.exe, holds: $(ls "$instdir" 2>&1)"
cmp -s "$instdir/$program_name.exe" "$program" || fail "the installed program is not the built one"
[ -f "$lnk" ] || fail "no Start-menu entry $lnk"
strings -el "$lnk" | grep -qiF "$win_instdir\\$program_name.exe" || fail "the Start-menu entry does not name the program"

say "the uninstall entry"
wine reg query "$key" >"$out/uninstall-key.txt" 2>&1 || fail "no uninstall key $key"
expect_value DisplayName REG_SZ "$short_title"
expect_value DisplayIcon REG_SZ "$win_instdir\\$program_name.exe,0"
expect_value DisplayVersion REG_SZ "$version"
expect_value Publisher REG_SZ "$publisher"
expect_value InstallLocation REG_SZ "$win_instdir"
expect_value UninstallString REG_SZ "\"$win_instdir\\uninstall.exe\""
expect_value QuietUninstallString REG_SZ "\"$win_instdir\\uninstall.exe\" /S"
expect_value NoModify REG_DWORD 0x1
expect_value NoRepair REG_DWORD 0x1
# Kilobytes of the folder: the program and the uninstaller.
size=$(reg_value EstimatedSize | sed -n 's/^REG_DWORD\t0x//p')
kb=$(du -k --apparent-size -c "$instdir"/* | tail -1 | cut -f1)
[ -n "$size" ] && (($((16#$size)) >= kb - 2 && $((16#$size)) <= kb + 2)) ||
  fail "EstimatedSize should be about ${kb} KB, is 0x$size"

say "the program starts from its Start-menu entry"
# The title as a whole, its characters taken as they stand.
title_pattern="^$(sed 's/[][\\.*^$(){}?+|]/\\&/g' <<<"$title")\$"
window_up() { xdotool search --name "$title_pattern" >/dev/null; }
wine start /unix "$lnk" >"$out/program.log" 2>&1
wait_until "the window '$title'" window_up
win=$(xdotool search --name "$title_pattern" | head -1)
# The window is the installed copy's, not the build's.
tr '\0' ' ' <"/proc/$(xdotool getwindowpid "$win")/cmdline" | grep -qiF "$win_instdir\\$program_name.exe" ||
  fail "the window does not belong to the installed program"
import -window root "$out/1-installed-program.png"

# A running program cannot be removed: the uninstaller stops and keeps all.
# Run in place (_?=) so that wine waits for it.
say "no uninstall while the program runs"
if wine "$win_instdir\\uninstall.exe" /S "_?=$win_instdir" >"$out/uninstall.log" 2>&1; then
  fail "the uninstaller reported success while the program ran"
fi
[ -f "$instdir/$program_name.exe" ] && [ -f "$instdir/uninstall.exe" ] && [ -f "$lnk" ] && key_exists ||
  fail "the uninstaller removed part of the install while the program ran"
xdotool windowfocus --sync "$win"
xdotool key alt+F4
wait_until "the program to close" eval "! window_up"

# The entry's own command, as the Apps list runs it. The uninstaller copies
# itself away and returns at once: wait for what it removes.
say "silent uninstall"
quiet=$(reg_value QuietUninstallString | cut -f2)
uninstaller=$(sed -n 's/^"\(.*\)" \/S$/\1/p' <<<"$quiet")
wine "$uninstaller" /S >>"$out/uninstall.log" 2>&1 || fail "the uninstaller failed (see $out/uninstall.log)"
# The key goes last.
wait_until "the uninstall key to go" bash -c "! wine reg query '$key' >/dev/null 2>&1"
[ ! -e "$instdir" ] || fail "$win_instdir is left, holding: $(ls "$instdir")"
[ ! -e "$lnk" ] || fail "the Start-menu entry is left"

# A folder of the user's choosing with a file of the user's: the
# uninstaller takes what it installed and leaves the folder and the file.
say "a folder with the user's own file"
own_dir="$out/own-folder"
rm -rf "$own_dir" && mkdir -p "$own_dir" && echo mine >"$own_dir/notes.txt"
win_own_dir=$(winepath -w "$own_dir" 2>/dev/null | tr -d '\r')
timeout "$wait_limit" wine "$setup_file" /S "/D=$win_own_dir" >>"$out/setup.log" 2>&1 || fail "the installer failed"
expect_value InstallLocation REG_SZ "$win_own_dir"
wine "$win_own_dir\\uninstall.exe" /S >>"$out/uninstall.log" 2>&1 || fail "the uninstaller failed"
wait_until "the uninstall key to go" bash -c "! wine reg query '$key' >/dev/null 2>&1"
[ "$(ls "$own_dir")" = notes.txt ] || fail "the folder should keep notes.txt alone, holds: $(ls "$own_dir")"
[ ! -e "$lnk" ] || fail "the Start-menu entry is left"
say "windows installer test: passed"
