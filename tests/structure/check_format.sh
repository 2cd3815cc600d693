#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted as .clang-format
# says. Usage: check_format.sh [--fix] [SOURCE_DIR [CLANG_FORMAT]]
# With --fix it formats those files in place instead.
set -euo pipefail

fix=false
if [[ ${1:-} == --fix ]]; then
    fix=true
    shift
fi
root=${1:-$(dirname "$0")/../..}
# Another major version formats differently: the style is written for 14.
clang_format=${2:-$(command -v clang-format)}
folders=(core lifepath web print ui app tests bench packaging)

if [[ ! -x $clang_format ]]; then
    echo "clang-format missing: run scripts/install-deps.sh test" >&2
    exit 1
fi

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}")
else
    mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
if ((${#files[@]} == 0)); then
    echo "no C++ sources found under $PWD" >&2
    exit 1
fi

if $fix; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi

unformatted=0
for file in "${files[@]}"; do
    if output=$("$clang_format" --dry-run --Werror "$file" 2>&1); then
        continue
    fi
    # One line per file: the full list of replacements would bury the result.
    if ! places=$(grep -c 'error: code should be clang-formatted' <<<"$output"); then
        echo "$file: $clang_format failed: $output" >&2
        exit 1
    fi
    echo "$file: $places places to reformat"
    unformatted=$((unformatted + 1))
done
if ((unformatted > 0)); then
    echo "$unformatted of ${#files[@]} files are not formatted; format them with"
    echo "    tests/structure/check_format.sh --fix"
    echo "and see one file's changes with: $clang_format FILE | diff FILE -"
    exit 1
fi
echo "${#files[@]} files formatted"
