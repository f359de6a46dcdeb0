#!/usr/bin/env bash
# Fails, naming the lines, if a folder of the sources includes one that it must not know.
set -euo pipefail
cd "$1"

declare -A forbidden=(
    [platform]='ui|state|game|setup|options|app'
    [ui]='state|game|setup|options|app'
    [state]='ui|game|setup|options|app'
    [game]='setup|options|app'
    [setup]='options|app'
    [options]='setup|app'
)

status=0
for folder in "${!forbidden[@]}"; do
    if grep -rnE "#include \"(${forbidden[$folder]})/" "$folder"; then
        status=1
    fi
done
exit $status
