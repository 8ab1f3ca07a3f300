# Shared set-up of ./run, ./test and ./bench: packages, build, package.
# Sourced, not run. Expects ROOT to be the repository root.

ll_need_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done <"$ROOT/scripts/packages.txt"
    ((${#missing[@]} == 0)) && return 0
    local sudo=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "sudo is missing; as root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing missing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

ll_ccache_env() {
    export CCACHE_BASEDIR="$ROOT"
    export CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
}

# ll_build PRESET [targets...]
ll_build() {
    local preset=$1
    shift
    ll_ccache_env
    local dir="$ROOT/build/$preset"
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake --preset "$preset" -S "$ROOT" >/dev/null || return 1
    fi
    # LL_JOBS bounds the compilers as it bounds CTest; ninja's default is two more than the cores.
    local jobs=()
    [[ -n ${LL_JOBS:-} ]] && jobs=(-j "$LL_JOBS")
    cmake --build "$dir" -- "${jobs[@]}" -l "${LL_LOAD:-8}" "$@" || return 1
}

# ll_pack PRESET: content/ into build/PRESET/package
ll_pack() {
    local dir="$ROOT/build/$1"
    # Fontconfig and Pango keep caches to the end of the process; LeakSanitizer would take them for ours.
    ASAN_OPTIONS=detect_leaks=0 "$dir/bin/lastlane-pack" --content "$ROOT/content" --out "$dir/package" --quiet
}

# A fresh cipher key and IV in a file only the user can read; prints its path.
ll_make_key_file() {
    local file
    file=$(mktemp "${TMPDIR:-/tmp}/lastlane-key.XXXXXX") || return 1
    chmod 600 "$file"
    {
        echo "cipher-key=$(openssl rand -hex 16)"
        echo "cipher-iv=$(openssl rand -hex 16)"
    } >"$file"
    echo "$file"
}
