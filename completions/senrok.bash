# bash completion for senrok: its options and switches, and the names of the
# stations of the network (by name or reading, from `senrok --stations`).

# The stations the word being typed may mean, best first, read with the
# switches the line gives (/Dname among them) and DAT as it is.
_senrok_stations() {
  local cur=$1 word switches=()
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    [[ $word == /* ]] && switches+=("$word")
  done
  local IFS=$'\n'
  COMPREPLY=($("${COMP_WORDS[0]}" "${switches[@]}" --stations "$cur" --limit 50 2>/dev/null | cut -f1))
}

_senrok() {
  local cur=${COMP_WORDS[COMP_CWORD]} i word option= taken=0
  # The option whose operands the words before this one are, and how many
  # of them are given.
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --query | --draw-journey | --draw-lines | --stations | --limit) option=$word taken=0 ;;
      -*) option= ;;
      *) [[ -n $option ]] && taken=$((taken + 1)) ;;
    esac
  done
  case $option:$taken in
    --query:[01] | --draw-journey:[01] | --stations:0)
      _senrok_stations "$cur"
      return ;;
    --draw-journey:2 | --draw-lines:0)
      local IFS=$'\n'
      COMPREPLY=($(compgen -f -X '!*.svg' -- "$cur") $(compgen -f -X '!*.pdf' -- "$cur")
                 $(compgen -d -S / -- "$cur"))
      return ;;
    --limit:0)
      return ;;
  esac
  COMPREPLY=($(compgen -W '--query --sweep --list --check --stations --limit --draw-lines
                            --draw-journey --json --sjis --help --version /U /K /D' -- "$cur"))
}
complete -F _senrok senrok
