#!/usr/bin/env bash
# The guide names only what the tree holds. Usage: CheckGuide.sh <root> <guide>...
#
# Reads the backticked names of each guide (outside fenced code blocks, whose
# examples are allowed to show code that does not exist yet) and checks them
# against the tree at <root>:
#   - a name with a "/" is a path and must exist (names under build/ are what
#     a build makes, and names holding <, >, *, {, }, $ or quotes are patterns);
#   - a command whose first word is under scripts/ must be an executable file;
#   - a name written Class::member (or ns::Class::member) must be defined or
#     used under that name in the sources, or be a member named in a file that
#     defines that class or namespace.
# Prints every missing name with its guide and fails when there is one.
set -u
root=$1
shift
sources=(engine Classes tools tests host bench fuzz cmake)
missing=0
checked=0

report() {
  echo "$1: \`$2\` $3"
  missing=$((missing + 1))
}

known_member() {
  local qualified=$1
  local scope=${qualified%::*}
  scope=${scope##*::}
  local member=${qualified##*::}
  member=${member%%(*}
  local short="$scope::$member"
  (cd "$root" && grep -rqsF --include='*.h' --include='*.cpp' --include='*.inc' -- "$short" "${sources[@]}") &&
    return 0
  local files
  files=$(cd "$root" && grep -rlsE --include='*.h' --include='*.cpp' -- "(class|struct|namespace) $scope\b" \
    "${sources[@]}")
  [ -n "$files" ] || return 1
  (cd "$root" && grep -qsF -- "$member" $files)
}

for guide in "$@"; do
  if [ ! -f "$root/$guide" ]; then
    report "$guide" "$guide" "is not in the tree"
    continue
  fi
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    case $name in
    *' '*)
      first=${name%% *}
      case $first in
      scripts/*)
        checked=$((checked + 1))
        [ -x "$root/$first" ] || report "$guide" "$name" "runs $first, which is not an executable of the tree"
        ;;
      esac
      ;;
    *'<'* | *'>'* | *'*'* | *'{'* | *'}'* | *'$'* | *'"'* | *"'"*) ;;
    build/* | -*) ;;
    *::*)
      checked=$((checked + 1))
      known_member "$name" || report "$guide" "$name" "names a function or member the sources do not have"
      ;;
    */*)
      checked=$((checked + 1))
      [ -e "$root/${name%/}" ] || report "$guide" "$name" "names a path the tree lacks"
      ;;
    esac
  done < <(awk '/^[[:space:]]*```/ { fenced = !fenced; next } !fenced' "$root/$guide" | grep -o '`[^`]*`' |
    sed 's/^`//; s/`$//')
done

if [ $missing -gt 0 ]; then
  echo "$missing name(s) of the guide missing from the tree"
  exit 1
fi
echo "every one of the $checked names of the guide is in the tree"
