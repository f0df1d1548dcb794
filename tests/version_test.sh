#!/usr/bin/env bash
# The game's version as the build names it, for a copy of SOURCE committed into
# a scratch repository of two commits, configured 14 hours east of UTC:
# - a full clone and a shallow one (--depth 1) of the last commit name it
#   alike, <project version>~git<its committer's date and time in UTC>.<hash>,
#   in the packages, the metainfo's newest release (a development one, with
#   notes) and the changelog;
# - a commit one second later sorts above it, and an existing build folder
#   takes the new version when it is next built;
# - a tarball of the commit (git archive) and the commit tagged v<version> are
#   the project's version, a stable release above every development build
#   leading to it, and every older release in the metainfo sorts below them.
set -euo pipefail
source_dir=$1
[ -e "$source_dir/.git" ] || { echo "SKIP: $source_dir is no git checkout"; exit 77; }
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
export TZ=PADANKA-14
project_version=$(sed -n 's/^project(Padanka2000 VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

git_as_tester() {
    git -c user.name=Tester -c user.email=tester@padanka.invalid "$@"
}
commit() { # repository, committer date; an author date far older, which must not count
    GIT_COMMITTER_DATE=$2 GIT_AUTHOR_DATE="2001-01-01T00:00:00+0000" \
        git_as_tester -C "$1" commit --quiet --allow-empty -m "commit of $2"
}

repository=$workdir/repository
git init --quiet "$repository"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar -c --no-recursion -f -) | tar -x -C "$repository"
git -C "$repository" add --all
commit "$repository" "2026-12-16T10:00:00+0000"
# 23:30:05 two hours east of UTC: 21:30:05 in UTC.
commit "$repository" "2026-12-17T23:30:05+0200"
hash=$(git -C "$repository" rev-parse HEAD)
expected=$project_version~git20261217.213005.${hash:0:7}

# Configures FOLDER and prints the version it names everywhere, or fails.
configure() {
    cmake -S "$1" -B "$1/build" -G Ninja -DBUILD_TESTING=OFF >"$1/configure.log" 2>&1 ||
        { cat "$1/configure.log"; return 1; }
    named_version "$1"
}
named_version() {
    local build=$1/build
    local package metainfo_release changelog
    package=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
    metainfo_release=$(sed -n '/<release /{s/.*version="\([^"]*\)".*/\1/p;q}' \
        "$build/packaging/cz.vorlak.padanka2000.metainfo.xml")
    changelog=$(sed -n '1s/^padanka2000 (\(.*\)) .*/\1/p' "$build/packaging/changelog")
    if [ "$package" != "$metainfo_release" ] || [ "$package" != "$changelog" ]; then
        echo "package $package, metainfo $metainfo_release, changelog $changelog" >&2
        return 1
    fi
    echo "$package"
}
release_type() {
    sed -n '/<release /{s/.*type="\([^"]*\)".*/\1/p;q}' \
        "$1/build/packaging/cz.vorlak.padanka2000.metainfo.xml"
}
newest_release_has_notes() {
    sed -n '/<release /,/<\/release>/{p;/<\/release>/q}' \
        "$1/build/packaging/cz.vorlak.padanka2000.metainfo.xml" | grep -q '<description>'
}

git clone --quiet "file://$repository" "$workdir/full"
git clone --quiet --depth 1 "file://$repository" "$workdir/shallow"
[ "$(git -C "$workdir/shallow" rev-list --count HEAD)" = 1 ] || fail "the shallow clone is not shallow"
mkdir "$workdir/tarball"
git -C "$repository" archive --format=tar HEAD | tar -x -C "$workdir/tarball"

full=$(configure "$workdir/full") || fail "the full clone names different versions"
shallow=$(configure "$workdir/shallow") || fail "the shallow clone names different versions"
tarball=$(configure "$workdir/tarball") || fail "the tarball names different versions"
echo "full clone:    $full"
echo "shallow clone: $shallow"
echo "tarball:       $tarball"
[ "$full" = "$expected" ] || fail "the full clone is $full, not $expected"
[ "$shallow" = "$expected" ] || fail "the shallow clone is $shallow, not $expected"
[ "$tarball" = "$project_version" ] || fail "the tarball is $tarball, not $project_version"
[ "$(release_type "$workdir/full")" = development ] || fail "a clone's release is not a development one"
[ "$(release_type "$workdir/tarball")" = stable ] || fail "the tarball's release is not a stable one"
for folder in full tarball; do
    newest_release_has_notes "$workdir/$folder" || fail "the $folder's newest release has no notes"
done
dpkg --compare-versions "$full" lt "$tarball" || fail "$full does not sort below $tarball"
older_releases=$(sed -n 's/.*<release version="\([0-9.]*\)".*/\1/p' "$source_dir/packaging/"*.metainfo.xml.in)
for older in $older_releases; do
    dpkg --compare-versions "$full" gt "$older" || fail "$full does not sort above the release $older"
done

# One second later; the existing build folder configures itself again.
commit "$workdir/full" "2026-12-17T21:30:06+0000"
cmake --build "$workdir/full/build" --target build.ninja >/dev/null
later=$(named_version "$workdir/full") || fail "the later commit names different versions"
echo "a second later: $later"
dpkg --compare-versions "$later" gt "$full" || fail "$later does not sort above $full"

git_as_tester -C "$workdir/full" tag -a -m "Padanka 2000 $project_version" "v$project_version"
tagged=$(configure "$workdir/full") || fail "the tagged commit names different versions"
echo "tagged v$project_version: $tagged"
[ "$tagged" = "$project_version" ] || fail "the tagged commit is $tagged, not $project_version"
[ "$(release_type "$workdir/full")" = stable ] || fail "the tagged commit's release is not a stable one"

[ "$failures" -eq 0 ]
