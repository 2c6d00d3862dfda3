# Sourced by run.sh and test.sh: compiler-cache settings that let a clone in
# another folder (CI) reuse what an earlier build compiled.
export CCACHE_BASEDIR="$(pwd)"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Configures build folder $1 with the given cache settings, once.
qh_configure() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
}
