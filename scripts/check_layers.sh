#!/usr/bin/env bash
# Fails when a header under src/game/ includes from a folder that comes after its own in the order below, so that
# the headers of game/'s folders never form a cycle. Sources may include from any folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. The vocabulary in base/ includes nothing else of the game. docs/architecture.md says what each holds.
order=(base core player business environment cruise goods progression ui ads staff motel retail
       cafe leisure fuel_wash cinema leagues contest themes workbench)

declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

status=0
for dir in src/game/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "src/game/$folder/ has no place in the folder order of scripts/check_layers.sh" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's|.*#include "game/([^/]+)/.*|\1|' <<<"$text")
    if [ -z "${rank[$target]+set}" ] || [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
      echo "$file:$line: game/$folder/ may not include from game/$target/, which comes after it" >&2
      status=1
    fi
  done < <(grep -rn --include='*.h' '^#include "game/' "$dir" || true)
done
exit $status
