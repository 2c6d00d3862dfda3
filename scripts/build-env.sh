# Sourced by run.sh and test.sh. The compiler-cache settings of each compile
# travel with the compiler launcher (cmake/FastBuild.cmake); the cache's size
# is set here.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Configures build folder $1 with the given cache settings, once.
qh_configure() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
}
