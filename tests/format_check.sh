#!/bin/sh
# Fails when clang-format would change a tracked C++ source: the tree keeps the layout
# .clang-format writes down. Usage: format_check.sh CLANG_FORMAT SOURCE_DIR
# Outside a git checkout there is no list of tracked sources: the test is skipped (77).
set -eu
clang_format=$1
cd "$2"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: no tracked sources to check"
  exit 77
fi
if git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run -Werror; then
  exit 0
fi
echo "These sources differ from .clang-format; 'clang-format -i FILE' formats one:" >&2
git ls-files '*.cpp' '*.h' | while read -r file; do
  "$clang_format" "$file" | cmp -s - "$file" || echo "  $file" >&2
done
exit 1
