#!/usr/bin/env bash
# Unpacks Debian's packages of another processor, with everything they depend on, into a
# folder that a cross-build links against and qemu-user runs from (qemu's -L).
#   debian-sysroot.sh ARCHITECTURE FOLDER PACKAGE...        (ARCHITECTURE: arm64, armhf, s390x)
# The host's package lists and its installed packages are left alone: apt reads the host's
# sources into lists of its own under FOLDER.apt/, knows of nothing installed, and only
# downloads; dpkg-deb unpacks. Installing the packages through the host's multiarch instead
# would upgrade the host's own packages to the versions that match them. A second run with
# the same packages does nothing.
set -euo pipefail

architecture=$1
root=$2
shift 2
packages=("$@")

# What the folder holds: the packages, and how this script laid them out.
stamp=$root/.packages
wanted="$architecture ${packages[*]} $(sha1sum <"$0" | cut -c1-40)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  exit 0
fi

state=$root.apt
mkdir -p "$state/lists/partial" "$state/archives/partial"
: >"$state/status"
apt_options=(
  -o "APT::Architecture=$architecture" -o "APT::Architectures=$architecture"
  -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::State::status=$state/status"
  -o "Dir::Cache=$state" -o "Dir::Cache::archives=$state/archives"
  -o "Debug::NoLocking=1" -o "APT::Install-Recommends=false"
)
echo "== the package lists of $architecture"
apt-get "${apt_options[@]}" update -qq
echo "== downloading ${packages[*]} for $architecture, and what they depend on"
apt-get "${apt_options[@]}" install -y -qq --download-only "${packages[@]}" >/dev/null

rm -rf "$root"
# A dpkg database of the unpacked packages, as if installed there, which dpkg-shlibdeps reads
# (--admindir) to learn which package holds each library and which versions it needs: each
# package's control fields, its files as they lie under the folder, and its shlibs and
# symbols files.
database=$root/var/lib/dpkg
mkdir -p "$database/info" "$database/updates"
# The layout of a database that names packages with their architecture.
echo 1 >"$database/info/format"
control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
for deb in "$state"/archives/*.deb; do
  dpkg-deb -x "$deb" "$root"
  package=$(dpkg-deb -f "$deb" Package)
  name=$package
  [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] && name=$package:$architecture
  { dpkg-deb -f "$deb" | sed '/^Package:/a Status: install ok installed'; echo; } \
    >>"$database/status"
  dpkg-deb -c "$deb" | sed -E 's|^.* \./?||; s| -> .*||; s|/$||' |
    sed "s|^|$root/|; s|/$||" >"$database/info/$name.list"
  rm -rf "${control:?}"/*
  dpkg-deb -e "$deb" "$control"
  for file in shlibs symbols; do
    [ -f "$control/$file" ] && cp "$control/$file" "$database/info/$name.$file"
  done
done
# The programs take the host's font configuration and fonts, as the host's own programs do,
# so that a window measures its captions in the same faces on either processor.
rm -rf "$root/etc/fonts" "$root/usr/share/fonts"
# Debian's libraries name each other by absolute paths (the C library's linker scripts,
# symbolic links into /lib): within the folder they must point into it.
find "$root" -type l -lname '/*' | while read -r link; do
  target=$(readlink "$link")
  ln -sfn "$root$target" "$link"
done
echo "== $(find "$state/archives" -name '*.deb' | wc -l) packages unpacked into $root"
# Unpacked, the downloads are no longer needed.
rm -f "$state"/archives/*.deb
echo "$wanted" >"$stamp"
