#!/usr/bin/env bash
# Builds the Debian package build-package/numora_<version>_<arch>.deb from a Release build and
# runs lintian on it.
#
# With --check it then installs the package into a fresh minimal Debian 12 root made with
# debootstrap (from the Debian mirror apt uses here) and tries it there as a desktop would:
# --version, numora-cli, the PDF print, xdg-open on a .sud file, and a purge that must leave no
# file of the package behind. Every step that fails names itself; the script then exits 1.
# Run as root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/package.sh [--check]" >&2; exit 2; }
check=false
case $# in
  0) ;;
  1) [ "$1" = --check ] && check=true || usage ;;
  *) usage ;;
esac

[ "$(id -u)" -eq 0 ] || { echo "package.sh: run as root (it installs packages; --check mounts)" >&2; exit 1; }

# What only packaging needs: kept out of install-deps.sh, which CI runs.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

bash scripts/install-deps.sh
install_missing lintian dpkg-dev
$check && install_missing debootstrap

# --- the package ---
build=build-package
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNUMORA_BUILD_TESTS=OFF \
  -DNUMORA_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/numora_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/numora_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package.sh: cpack made no numora_*.deb" >&2; exit 1; }

echo
echo "== lintian $(basename "$deb")"
lintian_status=0
lintian --info "$deb" || lintian_status=$?
[ "$lintian_status" -eq 0 ] || { echo "FAIL: lintian found errors" >&2; exit 1; }
echo
echo "Package: $deb ($(du -k "$deb" | cut -f1) KiB; installed $(dpkg-deb -f "$deb" Installed-Size) KiB)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

$check || exit 0

# --- the check in a fresh Debian 12 root ---
version=$(dpkg-deb -f "$deb" Version)
puzzle=530070000600195000098000060800060003400803001700020006060000280000419005000080079

# The Debian mirror and the security mirror apt uses here, from one-line or deb822 sources.
apt_uri_for_suite() {
  local suite=$1
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed -e 's/\[[^]]*\]//' |
      awk -v s="$suite" '$1 == "deb" && $3 == s { print $2 }'
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      awk -v s="$suite" 'BEGIN { RS = ""; FS = "\n" }
        {
          types = ""; uris = ""; suites = ""
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^Types:/) types = substr($i, 7)
            if ($i ~ /^URIs:/) uris = substr($i, 6)
            if ($i ~ /^Suites:/) suites = substr($i, 8)
          }
          if (types !~ /(^| )deb( |$)/) next
          n = split(suites, list, " ")
          for (j = 1; j <= n; j++)
            if (list[j] == s) { split(uris, u, " "); print u[1] }
        }' "$file"
    done
  } | head -n 1
}
mirror=$(apt_uri_for_suite bookworm)
security=$(apt_uri_for_suite bookworm-security)

failures=()
fail() { echo "FAIL: $1" >&2; failures+=("$1"); }
step() { echo; echo "== $1"; }

root=$(mktemp -d /var/tmp/numora-check.XXXXXX)
chmod 755 "$root"  # the root's / must be open to the player

# Everything mounted under the root, deepest first.
mounts_under_root() { findmnt -rn -o TARGET | awk -v r="$root/" 'index($0, r) == 1' | sort -r; }

# Ends what still runs inside the root, unmounts everything under it and only then removes it:
# rm -rf across a bind-mounted /dev or /proc would delete the host's.
cleanup() {
  local status=$? pid mount
  trap - EXIT
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
  done
  sleep 0.5
  for mount in $(mounts_under_root); do
    umount -R "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
  done
  if [ -n "$(mounts_under_root)" ]; then
    echo "package.sh: still mounted under $root, leaving it in place:" >&2
    mounts_under_root >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
  exit "$status"
}
trap cleanup EXIT

# Runs a command in the root as root, or as the player with -u, with a clean environment.
in_root() {
  local user=() home=/root
  if [ "$1" = -u ]; then
    shift
    user=(--userspec=player:player)
    home=/home/player
  fi
  chroot "${user[@]}" "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=$home \
    XDG_RUNTIME_DIR=/tmp/runtime-$(basename $home) LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# A step that cannot go on ends the check.
give_up() { fail "$1"; echo >&2; echo "package.sh --check: FAILED (${#failures[@]}): ${failures[*]}" >&2; exit 1; }

step "a fresh Debian 12 root from ${mirror:-?}"
[ -n "$mirror" ] || give_up "debootstrap: no bookworm mirror found in /etc/apt/sources.list*"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 20 "$root.debootstrap.log" >&2
  rm -f "$root.debootstrap.log"
  give_up "debootstrap: could not make a Debian 12 root from $mirror"
}
rm -f "$root.debootstrap.log"
{
  echo "deb $mirror bookworm main"
  echo "deb $mirror bookworm-updates main"
  [ -z "$security" ] || echo "deb $security bookworm-security main"
} >"$root/etc/apt/sources.list"

step "mounting /proc, /sys and /dev in the root"
mount -t proc proc "$root/proc" || give_up "mount /proc in the root"
mount --bind /sys "$root/sys" || give_up "mount /sys in the root"
mount --bind /dev "$root/dev" || give_up "mount /dev in the root"
mount --bind /dev/pts "$root/dev/pts" || give_up "mount /dev/pts in the root"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq || give_up "apt-get update in the root"
in_root sh -c "cd /tmp && apt-get install -y -qq --no-install-recommends ./$(basename "$deb")" ||
  give_up "apt-get install ./$(basename "$deb") in the root"
in_root useradd -m player || give_up "useradd player in the root"
install -d -m 0700 "$root/tmp/runtime-root" "$root/tmp/runtime-player"
in_root chown player:player /tmp/runtime-player

step "numora --version and numora-cli --version (no display)"
for program in numora numora-cli; do
  out=$(in_root -u "$program" --version 2>&1) || true
  [ "$out" = "$program $version" ] ||
    fail "$program --version printed '$out', expected '$program $version'"
done

step "numora-cli count"
out=$(echo "$puzzle" | in_root -u numora-cli count 2>&1) || true
[ "$out" = 1 ] || fail "numora-cli count printed '$out', expected 1"

step "manual pages and bash completion are in place"
for file in /usr/share/man/man6/numora.6.gz /usr/share/man/man6/numora-cli.6.gz \
  /usr/share/bash-completion/completions/numora-cli; do
  [ -f "$root$file" ] || fail "manual pages and completion: $file missing"
done

step "installing what a desktop has beside it"
in_root apt-get install -y -qq --no-install-recommends xvfb xauth xdg-utils shared-mime-info \
  desktop-file-utils libfile-mimeinfo-perl xdotool || give_up "apt-get install of the desktop tools"

echo "$puzzle" | in_root -u numora-cli to-sud /home/player/game.sud || give_up "numora-cli to-sud game.sud"

step "numora --print-to-pdf game.sud"
in_root -u sh -c 'cd && xvfb-run -a numora --print-to-pdf game.sud game.pdf' ||
  fail "numora --print-to-pdf game.sud game.pdf exited with an error"
head -c 5 "$root/home/player/game.pdf" 2>/dev/null | grep -q '%PDF-' ||
  fail "numora --print-to-pdf wrote no PDF file"

step "xdg-open game.sud"
mime=$(in_root -u xdg-mime query filetype /home/player/game.sud 2>&1) || true
[ "$mime" = application/x-numora-sudoku ] || fail "xdg-mime: game.sud has the type '$mime'"
handler=$(in_root -u xdg-mime query default application/x-numora-sudoku 2>&1) || true
[ "$handler" = io.github.numora.Numora.desktop ] ||
  fail "xdg-mime: the type's handler is '$handler', not io.github.numora.Numora.desktop"
# Other programs' puzzle files open with the program as well (.ss stays Scheme's).
for ext in sdk sdm; do
  echo 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79 \
    >"$root/home/player/puzzle.$ext"
  mime=$(in_root -u xdg-mime query filetype "/home/player/puzzle.$ext" 2>&1) || true
  [ "$mime" = "application/x-sudoku-$ext" ] || fail "xdg-mime: puzzle.$ext has the type '$mime'"
  handler=$(in_root -u xdg-mime query default "application/x-sudoku-$ext" 2>&1) || true
  [ "$handler" = io.github.numora.Numora.desktop ] ||
    fail "xdg-mime: application/x-sudoku-$ext's handler is '$handler'"
done
# xdg-open runs the desktop file's Exec line; the window's title must name the game.
cat >"$root/tmp/open-game.sh" <<'SCRIPT'
cd
xdg-open game.sud >xdg-open.log 2>&1 &
for i in $(seq 60); do
  window=$(xdotool search --name 'game\.sud' 2>/dev/null | head -n 1)
  if [ -n "$window" ]; then
    echo "window title: $(xdotool getwindowname "$window")"
    kill "$(xdotool getwindowpid "$window")"
    exit 0
  fi
  sleep 1
done
cat xdg-open.log
exit 1
SCRIPT
in_root -u xvfb-run -a sh /tmp/open-game.sh ||
  fail "xdg-open game.sud: no numora window titled with game.sud within 60 s"
[ ! -e "$root/home/player/.local/share/applications" ] ||
  fail "the installed numora registered itself under the player's ~/.local/share"

step "apt-get purge numora"
files=$(in_root dpkg-query -L numora) || give_up "dpkg-query -L numora"
in_root apt-get purge -y -qq numora || fail "apt-get purge numora exited with an error"
in_root dpkg-query -W -f='${Status}\n' numora 2>/dev/null | grep -q 'install ok' &&
  fail "apt-get purge: numora is still installed"
while IFS= read -r path; do
  [ -n "$path" ] && [ "$path" != /. ] || continue
  if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
    # A folder stays only when another package owns it too.
    in_root dpkg-query -S "$path" >/dev/null 2>&1 || fail "apt-get purge left the folder $path"
  elif [ -e "$root$path" ] || [ -L "$root$path" ]; then
    fail "apt-get purge left $path"
  fi
done <<<"$files"
# The caches the desktop's triggers built must forget the type and the entry too.
[ ! -e "$root/usr/share/mime/application/x-numora-sudoku.xml" ] ||
  fail "apt-get purge left the MIME type in /usr/share/mime"
! grep -qs numora "$root/usr/share/applications/mimeinfo.cache" ||
  fail "apt-get purge left the entry in mimeinfo.cache"

echo
if [ ${#failures[@]} -gt 0 ]; then
  echo "package.sh --check: FAILED (${#failures[@]}):" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "package.sh --check: all steps passed ($(basename "$deb") on a fresh Debian 12 root)"
