# shellcheck shell=bash
# What ./play, ./check and .ci/run share: installing the packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever packages.txt names and this machine lacks. Without apt it can only say what is needed.
install_packages() {
    local wanted missing sudo=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. The build needs the equivalents of: ${wanted//$'\n'/ }" >&2
        return
    fi
    mapfile -t missing < <(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, or fewer where memory is short: a compiler or a test may take up to a gigabyte.
job_count() {
    local cores gigabytes limit
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 2^20) }' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 30 < gigabytes)); then gigabytes=$((limit >> 30)); fi
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET FOLDER [TARGET...]: FOLDER is where CMakePresets.json puts that preset.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" --parallel "$(job_count)" --target "${@:-all}"
}
