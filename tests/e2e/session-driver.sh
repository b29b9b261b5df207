# Sourced after x-session.sh: drives one running program through a long mixed session of
# exchanges, error boxes and information dialogs, by real key events only.

long_digits=$(printf '9%.0s' $(seq 30000))
long_zeros_five="$(printf '0%.0s' $(seq 29999))5"
printf '%s' "$long_digits" >"$scratch/long-digits"
printf '%s' "$long_zeros_five" >"$scratch/long-zeros-five"

# Valid pairs with their expected outputs, then bad ones with the input the box must name.
valid_first=('12' '$1F' ' 5' '@zeros' '-2147483648' 'x7fffffff')
valid_second=('-7' '0010' '+6' '-2147483648' '2147483647' '3')
valid_out1=('-7' '10' '6' '-2147483648' '2147483647' '3')
valid_out2=('12' '31' '5' '5' '-2147483648' '2147483647')
bad_first=('x' '@nines' '1' '' '0x')
bad_second=('5' '1' '1.5' '' '7')
bad_named=('x' '@nines' '1.5' '' '0x')

operations=0
error_boxes=0
information_dialogs=0

# Replaces the focused field's text; @nines and @zeros stand for the 30,000-character inputs,
# which are pasted rather than typed.
enter_text() {
    keys ctrl+a BackSpace
    case "$1" in
        @nines) offer_clipboard "$scratch/long-digits"; keys ctrl+v ;;
        @zeros) offer_clipboard "$scratch/long-zeros-five"; keys ctrl+v ;;
        '') ;;
        *) type_text "$1" ;;
    esac
}

# Expects the focus in the first input and leaves it there.
exchange_valid() {
    local k=$1 check=$2
    enter_text "${valid_first[k]}"
    keys Tab
    enter_text "${valid_second[k]}"
    keys Return
    if [[ "$check" == check ]]; then
        keys Tab Tab Tab Tab
        expect_equal "first output of pair $k" "$(copy_focused_text)" "${valid_out1[k]}" >/dev/null
        keys Tab
        expect_equal "second output of pair $k" "$(copy_focused_text)" "${valid_out2[k]}" >/dev/null
        keys Tab Tab
    else
        keys shift+Tab
    fi
    operations=$((operations + 1))
}

exchange_bad() {
    local k=$1 named copied
    enter_text "${bad_first[k]}"
    keys Tab
    enter_text "${bad_second[k]}"
    keys Return
    wait_for_window 'Didoderuvod' "$response_seconds" >/dev/null
    named=${bad_named[k]}
    [[ "$named" == @nines ]] && named=$long_digits
    clear_clipboard
    keys ctrl+c
    copied=$(copied_text)
    [[ "$copied" == "'$named' ist kein gültiger Integerwert." ]] ||
        fail "error box $error_boxes named the wrong input: '${copied:0:80}'"
    keys Return
    wait_for_no_window 'Didoderuvod'
    wait_for_active "$main_title"
    keys shift+Tab
    operations=$((operations + 1))
    error_boxes=$((error_boxes + 1))
}

open_information() {
    keys alt+i
    wait_for_window 'Informationen' "$response_seconds" >/dev/null
    if ((information_dialogs % 2 == 0)); then keys Escape; else keys Return; fi
    wait_for_no_window 'Informationen'
    wait_for_active "$main_title"
    operations=$((operations + 1))
    information_dialogs=$((information_dialogs + 1))
}

# One round: a valid and a bad exchange, and in two rounds of five the information dialog.
# Outputs are read back every $2 rounds.
drive_round() {
    local round=$1 check_every=$2 check=no
    ((round % check_every == 0)) && check=check
    exchange_valid $((round % ${#valid_first[@]})) "$check"
    exchange_bad $((round % ${#bad_first[@]}))
    ((round % 5 < 2)) && open_information
    return 0
}
