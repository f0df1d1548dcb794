#!/usr/bin/env bash
# scripts/install-deps.sh on a machine where everything is there does nothing
# and needs no root; a name that only a virtual package gives counts as there;
# what is really missing (a package, the Czech locale) is installed, with sudo.
# Runs as the unprivileged account "nobody" when started as root, with sudo,
# apt-get, localedef and the account tools replaced by stand-ins that only note
# their call, and the list of installed packages edited for each case.
#   tests/install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
chmod 755 "$workdir"
mkdir "$workdir/bin"
cp "$source_dir/scripts/install-deps.sh" "$workdir/"

installed=$workdir/installed
dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Provides}\n' >"$installed"
grep -q '^ii *qt6-base-dev ' "$installed" && grep -q '^ii *weston ' "$installed" || {
    echo "FAIL: run scripts/install-deps.sh first: this test edits what it installed"
    exit 1
}
for tool in sudo apt-get localedef groupadd useradd; do
    cat >"$workdir/bin/$tool" <<TOOL
#!/bin/sh
echo "$tool \$*" >>"\$CALLS"
[ "$tool" != sudo ] || exec "\$@"
TOOL
done
cat >"$workdir/bin/dpkg-query" <<'TOOL'
#!/bin/sh
cat "$PACKAGES"
TOOL
cat >"$workdir/bin/locale" <<'TOOL'
#!/bin/sh
printf '%s\n' C C.utf8 POSIX $LOCALES
TOOL
chmod -R a+rX "$workdir"
chmod a+x "$workdir"/bin/*

account=()
[ "$(id -u)" -ne 0 ] || account=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

failures=0
# name | how the installed list is edited (sed) | the locales there | the calls expected
while IFS='|' read -r name edit locales expected; do
    sed "$edit" "$installed" >"$workdir/packages-$name"
    calls=$workdir/calls-$name
    : >"$calls"
    chmod 666 "$calls"
    "${account[@]}" env PATH="$workdir/bin:$PATH" CALLS="$calls" PACKAGES="$workdir/packages-$name" \
        LOCALES="$locales" "$workdir/install-deps.sh" >"$workdir/out-$name" 2>&1 ||
        { echo "FAIL: $name: install-deps.sh failed:"; cat "$workdir/out-$name"; failures=$((failures + 1)); continue; }
    got=$(tr '\n' ';' <"$calls")
    if [ "$got" != "$expected" ]; then
        echo "FAIL: $name: expected the calls \"$expected\", got \"$got\""
        failures=$((failures + 1))
    else
        echo "$name: ${expected:-no call}"
    fi
done <<'CASES'
everything there|s/^//|cs_CZ.utf8|
the OpenGL headers only inside qt6-base-dev|/^ii *libqt6opengl6-dev /d; s/^\(ii *qt6-base-dev .*\)$/\1, libqt6opengl6-dev (= 6.8.2)/|cs_CZ.utf8|
the compositor missing|/^ii *weston /d|cs_CZ.utf8|sudo apt-get update -qq;apt-get update -qq;sudo apt-get install -y -qq --no-install-recommends weston;apt-get install -y -qq --no-install-recommends weston;
the compositor removed but its settings kept|s/^ii *weston /rc weston /|cs_CZ.utf8|sudo apt-get update -qq;apt-get update -qq;sudo apt-get install -y -qq --no-install-recommends weston;apt-get install -y -qq --no-install-recommends weston;
the Czech locale missing|s/^//||sudo localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8;localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8;
CASES
[ "$failures" -eq 0 ] || exit 1
