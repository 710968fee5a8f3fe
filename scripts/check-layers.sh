#!/usr/bin/env bash
# Checks that every #include of the program's folders points down the layers
# (or within its own folder), never up and never across between pictures/ and
# parents/. Prints each offending file and line and fails if there is one.
#
#   app/            may include everything below
#   play/           pictures/ parents/ state/ media/ platform/
#   pictures/  parents/   (siblings: never each other)   state/ media/ platform/
#   state/          media/ platform/
#   media/          platform/
#   platform/       platform/ only (the interface; never platform/host/ or a host)
#   platform/host/  platform/
#   platform/<host>/ platform/ platform/host/
# tests/, bench/, fuzz/ and tools/ use any layer (tools never app/).
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
cd "$root"

# The layer of a file or of an included path: its folder, with platform split
# into the interface, the host-side helpers and each host.
layer_of() {
    case "$1" in
        platform/host/*) echo platform_host ;;
        platform/*/*) echo "platform_$(echo "$1" | cut -d/ -f2)" ;;
        platform/*) echo platform ;;
        *) echo "${1%%/*}" ;;
    esac
}

allowed() {  # allowed FROM TO
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    case "$from" in
        platform) return 1 ;;
        platform_host) [ "$to" = platform ] ;;
        platform_*) [ "$to" = platform ] || [ "$to" = platform_host ] ;;
        media) [ "$to" = platform ] ;;
        state) [[ "$to" =~ ^(platform|media)$ ]] ;;
        pictures | parents) [[ "$to" =~ ^(platform|media|state)$ ]] ;;
        play) [[ "$to" =~ ^(platform|media|state|pictures|parents)$ ]] ;;
        app) [ "$to" != tests ] && [ "$to" != tools ] ;;
        tools) [ "$to" != app ] ;;
        tests | bench | fuzz) return 0 ;;
        *) return 0 ;;
    esac
}

folders=(app play pictures parents state media platform tools)
known='^(app|play|pictures|parents|state|media|platform|tools|tests|bench|fuzz)/'
bad=0
include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
while IFS= read -r hit; do
    [[ "$hit" =~ $include_re ]] || continue
    file=${BASH_REMATCH[1]} line=${BASH_REMATCH[2]} inc=${BASH_REMATCH[3]}
    [[ "$inc" =~ $known ]] || continue
    from=$(layer_of "$file")
    to=$(layer_of "$inc")
    if ! allowed "$from" "$to"; then
        echo "$file:$line: includes \"$inc\": ${from} may not include ${to}" >&2
        bad=1
    fi
done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" 2>/dev/null || true)

if [ "$bad" -ne 0 ]; then
    echo "Layer check failed: see docs/DEVELOPING.md, \"Layers\"." >&2
    exit 1
fi
echo "Layer check: every include points down the layers."
