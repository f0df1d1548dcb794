#!/bin/sh
# makensis making a 64-bit installer for the 64-bit game: CPack passes no
# option of its own that keeps "Target amd64-unicode" one argument.
exec makensis "-XTarget amd64-unicode" "$@"
