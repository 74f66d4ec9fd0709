# Steps that scripts/run, scripts/checker and scripts/test share; sourced, with $root (the
# repository) and $build (the build folder, absolute) set.

# The options that every script configures the build folder with: a script that configured it
# otherwise would change every compile flag, and the next one would compile everything again.
build_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# Configures the build folder unless it is configured with those options and knows the main
# job's targets (a cache from before they were added makes make know none): a configure run
# takes seconds that an unchanged restart need not spend.
configure_build() {
  configured_as_wanted || cmake -S "$root" -B "$build" "${build_options[@]}"
}

configured_as_wanted() {
  local option
  for option in "${build_options[@]#-D}"; do
    grep -qs "^${option%%=*}:[A-Z]*=${option#*=}\$" "$build/CMakeCache.txt" || return 1
  done
  grep -qs '/main_job\.dir$' "$build/CMakeFiles/TargetDirectories.txt"
}

# Configures as needed and builds the targets `$@` (with $jobs jobs), one script at a time in a
# build folder: two builds of one tree would write the same files at once.
build_targets() {
  mkdir -p "$build"
  (
    exec 8>>"$build/build.lock"
    flock -n 8 || { echo "${0##*/}: waiting for the build under way in $build" >&2; flock 8; }
    configure_build
    cmake --build "$build" -j "$jobs" --target "$@"
  )
}

# Stops the script named `$1` unless there is an X display to open its windows on.
require_display() {
  xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
  echo "$1: no X display${DISPLAY:+ at $DISPLAY}; run it in a desktop session, or over ssh -X, or under xvfb-run -a with x11vnc to watch" >&2
  exit 1
}

server=$root/scripts/catalogue-server

# Which catalogue server runs for the build folder (empty: none): each start takes a fresh port.
running_server() { grep -s '^server=' "$build/catalogue/connection.ini" || true; }

# Runs a command while it holds the catalogue server's lock: no server command of another
# script comes between the server commands that it runs.
with_server_lock() {
  mkdir -p "$build/catalogue"
  (
    exec 9>>"$build/catalogue/server.lock"
    flock 9
    "$@"
  )
}

# Stops the catalogue server `$1` (a running_server line) if it still runs: one that another
# script's start put in its place is that script's to stop.
stop_server_if_still_running() {
  [ -n "$1" ] || return 0
  with_server_lock stop_if_it_is_the_one_running "$1"
}

stop_if_it_is_the_one_running() {
  [ "$(running_server)" != "$1" ] || BUILD_DIR="$build" "$server" stop
}
