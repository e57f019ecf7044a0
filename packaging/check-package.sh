#!/usr/bin/env bash
# Checks that Paytrove installs and packages as a desktop program. Given a configured and
# built build directory, it
#   1. installs into a scratch directory (prefix /usr) and validates the desktop entry and
#      the AppStream metainfo there, and that both name the one application id and icon;
#   2. builds the Debian package with CPack and checks its file list, its dependencies and
#      that lintian finds no errors in it.
set -euo pipefail

build=$(realpath "$1")
app_id=org.paytrove.Paytrove
icon_sizes=(16 22 24 32 48 64 128 256)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a validator; any non-zero exit or error line fails, its report is shown either way.
validate() {
  local name=$1
  shift
  local report status=0
  report=$("$@" 2>&1) || status=$?
  if [ -n "$report" ]; then
    sed "s/^/  $name: /" <<<"$report"
  fi
  if [ "$status" -ne 0 ] || grep -qiE '(^|: )(error|E):' <<<"$report"; then
    fail "$name reports errors (exit $status)"
  fi
}

# The files every installation holds, relative to the prefix.
expected_files=(
  bin/paytrove
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/paytrove.1.gz
  share/doc/paytrove/copyright
  share/doc/paytrove/changelog.gz
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

echo "== installing into a scratch directory"
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected_files[@]}"; do
  [ -f "$root/usr/$file" ] || fail "the installation lacks /usr/$file"
done
[ -x "$root/usr/bin/paytrove" ] || fail "/usr/bin/paytrove is not executable"
for size in "${icon_sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || continue
  dimensions=$(file -b "$png" | grep -oE '[0-9]+ x [0-9]+' || true)
  [ "$dimensions" = "$size x $size" ] || fail "the ${size}x${size} icon measures '$dimensions'"
done

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
echo "== validating the desktop entry and the metainfo"
validate desktop-file-validate desktop-file-validate "$desktop"
validate appstreamcli appstreamcli validate --no-net "$metainfo"
validate appstreamcli-tree appstreamcli validate-tree --no-net "$root"

grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -qx "Exec=paytrove" "$desktop" || fail "the desktop entry does not start paytrove"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -qE "<release version=\"[^\"]+\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
  fail "the metainfo names no dated release"
grep -q "<screenshot" "$metainfo" || fail "the metainfo has no screenshot"

echo "== building the Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; exit 1; }
debs=("$scratch"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made no single .deb"
  exit 1
fi
deb=${debs[0]}
echo "  $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for file in "${expected_files[@]}"; do
  grep -qE " \./usr/$file\$" <<<"$contents" || fail "the package lacks /usr/$file"
done
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/paytrove$' <<<"$contents" ||
  fail "/usr/bin/paytrove is not an executable owned by root"

depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-liberation2; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done
[ "$(dpkg-deb -f "$deb" Package)" = paytrove ] || fail "the package is not named paytrove"

echo "== lintian"
lintian_status=0
lintian_report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || lintian_status=$?
if [ -n "$lintian_report" ]; then
  sed 's/^/  /' <<<"$lintian_report"
fi
if [ "$lintian_status" -ne 0 ] || grep -q '^E: ' <<<"$lintian_report"; then
  fail "lintian finds errors (exit $lintian_status)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all packaging checks passed"
