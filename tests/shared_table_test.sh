#!/usr/bin/env bash
# A high-score table shared by a group, and tables whose write could not be
# made, as two ordinary accounts of one group meet them. Root sets the folders
# up (as an administrator would); the accounts, made by scripts/install-deps.sh,
# do the writing, since root ignores permissions.
#   tests/shared_table_test.sh TOP_TABLE_TOOL SHIPPED_TOP10
set -euo pipefail
tool=$1
shipped=$2
group=padanka-hraci
players=(padanka-hrac1 padanka-hrac2)
if [ "$(id -u)" -ne 0 ]; then
    echo "needs root to give the folders to root and the group"
    exit 77
fi
for player in "${players[@]}"; do
    id -nG "$player" 2>/dev/null | grep -qw "$group" ||
        { echo "no account $player in group $group: run scripts/install-deps.sh"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$tool" "$work/tool"
as() {
    local player=$1
    shift
    setpriv --reuid="$player" --regid="$player" --init-groups \
        env HOME="$work" QT_QPA_PLATFORM=offscreen "$work/tool" "$@"
}
fail() { echo "FAIL: $*"; exit 1; }

# 1. root:group 0664 in a root:group 0775 folder: every member can enter a name,
#    one after the other, and the table stays the group's.
mkdir -m 775 "$work/shared"
cp "$shipped" "$work/shared/Top10.sco"
chown root:"$group" "$work/shared" "$work/shared/Top10.sco"
chmod 664 "$work/shared/Top10.sco"
as "${players[0]}" enter "$work/shared/Top10.sco" Prvni 900000 || fail "first player's name refused"
[ "$(stat -c '%G %a' "$work/shared/Top10.sco")" = "$group 664" ] ||
    fail "the table lost its group or mode: $(stat -c '%U:%G %a' "$work/shared/Top10.sco")"
as "${players[1]}" enter "$work/shared/Top10.sco" Druhy 800000 || fail "second player's name refused"
[ "$(stat -c '%G %a' "$work/shared/Top10.sco")" = "$group 664" ] || fail "group lost after the second"
[ "$(as "${players[0]}" names "$work/shared/Top10.sco" | head -n 2 | tr '\n' ' ')" = "Prvni Druhy " ] ||
    fail "the names are not both in the table"

# 2. Tables a player may open for writing but not replace: the check at game
#    over must say so (no name is asked), and a write must leave them whole.
mkdir -m 1777 "$work/sticky"
cp "$shipped" "$work/sticky/Top10.sco"
chmod 666 "$work/sticky/Top10.sco"
mkdir -m 755 "$work/locked" "$work/own"
cp "$shipped" "$work/locked/Top10.sco"
chmod 666 "$work/locked/Top10.sco"
chown "${players[0]}" "$work/own"
ln -s ../locked/Top10.sco "$work/own/Top10.sco"
for table in "$work/sticky/Top10.sco" "$work/own/Top10.sco"; do
    message=$(as "${players[0]}" check "$table" 2>&1) && fail "$table passed the check"
    grep -q "chybí oprávnění" <<<"$message" || fail "$table: unexpected message: $message"
    grep -qF "$table" <<<"$message" || fail "the message does not name $table: $message"
    as "${players[0]}" enter "$table" Treti 900000 2>/dev/null && fail "$table was written"
    cmp -s "$shipped" "$table" || fail "$table changed"
done
[ -z "$(find "$work/sticky" "$work/locked" "$work/own" -name '.*.tmp')" ] || fail "temporary files left"
echo "shared and unreplaceable tables: all passed"
