#!/usr/bin/env bash
# Installs the built game with `cmake --install` into a scratch prefix and checks it.
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
"$here/check_installed_game.sh" "$prefix"
