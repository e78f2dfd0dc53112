#!/usr/bin/env bash
# Every command and option that numora-cli's --help lists is in its manual page and is offered
# by its bash completion; every option of numora's --help is in numora's manual page.
# Usage: check_cli_docs.sh NUMORA_CLI CLI_MANPAGE COMPLETION [NUMORA MANPAGE]
set -uo pipefail
cli=$1 cli_page=$2 completion=$3 gui=${4:-} gui_page=${5:-}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The page's text with roff's escaped hyphens made plain.
page_text() { sed 's/\\-/-/g' "$1"; }

# The completions offered after the words given.
complete_after() {
    (
        # shellcheck source=/dev/null
        source "$completion"
        COMP_WORDS=(numora-cli "$@")
        COMP_CWORD=$(($# ))
        _numora_cli 2>/dev/null
        printf '%s\n' "${COMPREPLY[@]}" | sort
    )
}

commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || fail "no commands found in numora-cli --help"
cli_text=$(page_text "$cli_page")
offered=$(complete_after "")
for command in $commands; do
    grep -q -- "^\.B[IR]* $command\b" <<<"$cli_text" || fail "$cli_page: no entry for '$command'"
    grep -qx -- "$command" <<<"$offered" || fail "completion: '$command' not offered"
    options=$("$cli" "$command" --help | head -n 1 | grep -o -- '--[a-z-]*' | sort -u)
    offered_options=$(complete_after "$command" --)
    for option in $options; do
        grep -q -- "$option\b" <<<"$cli_text" || fail "$cli_page: '$command $option' missing"
        grep -qx -- "$option" <<<"$offered_options" ||
            fail "completion: '$command $option' not offered"
    done
done
for option in --help --version; do
    grep -qx -- "$option" <<<"$offered" || fail "completion: '$option' not offered"
    grep -q -- "$option\b" <<<"$cli_text" || fail "$cli_page: '$option' missing"
done

if [ -n "$gui" ]; then
    gui_text=$(page_text "$gui_page")
    for option in $("$gui" --help | grep -o -- '--[a-z-]*' | sort -u); do
        grep -q -- "$option\b" <<<"$gui_text" || fail "$gui_page: '$option' missing"
    done
fi

[ "$failures" -eq 0 ] && echo "manual pages and completion cover every command and option"
exit $((failures > 0))
