# shellcheck shell=bash
# What the project's scripts share, sourced by each of them: how a script
# says what failed, measures time, waits with a deadline, takes a --deadline
# option, configures the Windows build and cleans up on its way out. A change
# to how the scripts fail or wait is made here. Only bash; it sets no shell
# options.
#
#   source "$(dirname "$0")/lib.sh"       (scripts/ASCRIPT)

# The name that begins what a script says; a script may set its own first.
script_name=${script_name:-${0##*/}}
# The exit code of die.
die_status=${die_status:-1}

# Says something on stderr, as the script: "NAME: message".
say() {
  echo "$script_name: $*" >&2
}

# Says what failed and returns 1, for a function whose caller goes on:
#   step || fail "could not ..." || return
fail() {
  say "$@"
  return 1
}

# Says what failed and ends the script with die_status.
die() {
  say "$@"
  exit "$die_status"
}

# Milliseconds on a clock that a wait can be measured against.
now_ms() {
  local micro=${EPOCHREALTIME/[.,]/}
  echo $((micro / 1000))
}

# Seconds since MS (of now_ms), with one decimal.
seconds_since() {
  local elapsed=$(($(now_ms) - $1))
  printf '%d.%d' $((elapsed / 1000)) $((elapsed % 1000 / 100))
}

# Prints SECONDS, a wait on a plain machine, times TEST_TIME_SCALE: how many
# times slower than a plain machine this one is (1 when unset;
# cmake/TestTimeScale.cmake sets it for the tests). Fails on a scale that is
# not a whole number from 1 up, rather than waiting some other time.
scaled_seconds() {
  local scale=${TEST_TIME_SCALE-1}
  [[ $scale =~ ^[1-9][0-9]*$ ]] ||
    fail "TEST_TIME_SCALE is \"$scale\": a whole number from 1 up is expected" || return 2
  [[ ${1:-} =~ ^[0-9]+$ ]] || fail "scaled_seconds: a whole number of seconds is expected, not \"${1:-}\"" || return 2
  echo $(($1 * scale))
}

# The value of NAME in the CMake cache of BUILD, empty when it has none.
#   cmake_cache_value BUILD NAME
cmake_cache_value() {
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# Configures build/windows (from the checkout's root) for a script that builds
# programs, not tests: a build configured for the first time leaves the tests
# out, so that it needs none of what scripts/install-deps installs for them
# alone; one configured before keeps what it has.
configure_windows_programs() {
  local testing=()
  [[ -e build/windows/CMakeCache.txt ]] || testing=(-D BUILD_TESTING=OFF)
  cmake --preset windows "${testing[@]}"
}

# Field N of /proc/PID/stat, counted as proc(5) does: 3 the state, 6 the
# session. The command name, field 2, may hold spaces.
#   process_stat_field PID N
process_stat_field() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -ra fields <<<"${stat##*) }"
  echo "${fields[$2 - 3]}"
}

# A process that has ended counts as gone even before its parent has reaped
# it.
running() {
  local state
  state=$(process_stat_field "$1" 3) && [[ $state != Z ]]
}

ended() {
  ! running "$1"
}

# Runs the command until it succeeds (0), for up to SECONDS s (scaled to this
# machine: scaled_seconds); fails saying what it waited for if it never does,
# or at once if the command gives up (2 or more: what it waited for cannot
# come). A deadline, not a number of tries: on a busy machine one try can take
# a good part of a second. The tries come quickly at first, every 0.1 s later.
#   wait_for SECONDS WHAT COMMAND...
wait_for() {
  local seconds what=$2 start pause=0.01
  seconds=$(scaled_seconds "$1") || return
  shift 2
  start=$(now_ms)
  while :; do
    "$@"
    case $? in
      0) return 0 ;;
      1) ;;
      *)
        fail "gave up waiting for $what after $(seconds_since "$start") s"
        return
        ;;
    esac
    if (($(now_ms) - start >= seconds * 1000)); then
      fail "waited $(seconds_since "$start") s in vain for $what"
      return
    fi
    sleep "$pause"
    case $pause in
      0.01) pause=0.03 ;;
      *) pause=0.1 ;;
    esac
  done
}

# Takes "--deadline SECONDS" off the front of the arguments, if it is there:
# sets deadline to SECONDS (DEFAULT without it) and deadline_arguments to how
# many arguments it took.
#   take_deadline DEFAULT "$@"; shift "$deadline_arguments"
# shellcheck disable=SC2034 # deadline and deadline_arguments are the caller's
take_deadline() {
  deadline=$1 deadline_arguments=0
  [[ ${2:-} == --deadline ]] || return 0
  [[ ${3:-} =~ ^[1-9][0-9]*$ ]] || die "--deadline needs a whole number of seconds from 1 up, not \"${3:-}\""
  deadline=$3 deadline_arguments=2
}

# Runs COMMAND [ARGUMENT]... when the script ends, however it ends but by
# SIGKILL: the last one registered runs first. INT, TERM and HUP end the
# script through exit (with 128 and the signal's number), so that the clean-up
# runs then too; one that arrives while a command runs in the foreground
# takes effect when the command ends.
#   at_exit COMMAND [ARGUMENT]...
at_exit_commands=()
at_exit() {
  at_exit_commands+=("$(printf '%q ' "$@")")
  trap run_at_exit EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

run_at_exit() {
  local i
  for ((i = ${#at_exit_commands[@]} - 1; i >= 0; i--)); do
    # One that fails must neither stop the others nor change the exit code.
    eval "${at_exit_commands[i]}" || :
  done
}
