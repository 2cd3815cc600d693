#!/usr/bin/env bash
# Runs a command of this tree on another Debian release, in a system of that
# release made from the machine's own Debian archive with debootstrap and
# entered as a chroot. Needs root.
#   debian.sh RELEASE COMMAND [ARGUMENTS...]
# e.g. `scripts/debian.sh trixie scripts/test.sh linux`. The tree (what git
# tracks or would, as it is now) is copied to /src of that system, and the
# command runs there; its builds stay in the system, so the next run builds
# only what changed.
#
# The systems are cached in KZ_CACHE_DIR (default ~/.cache/kzlifepath):
#   debian-RELEASE.tar   a fresh minimal system, as debootstrap made it
#   debian-RELEASE/      one unpacked from it, where commands run; what they
#                        install stays
# --fresh runs the command in a fresh system instead, made for it and deleted
# after, with no tree in it; --share DIR shows DIR to the command as /share.
set -euo pipefail
cd "$(dirname "$0")/.."

fresh=
share=
while [[ ${1:-} == --* ]]; do
    case $1 in
        --fresh) fresh=yes; shift ;;
        --share) share=$(cd "$2" && pwd); shift 2 ;;
        *) echo "debian.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
release=${1:?usage: debian.sh [--fresh] [--share DIR] RELEASE COMMAND [ARGUMENTS...]}
shift
((EUID == 0)) || { echo "debian.sh needs root (debootstrap and chroot)" >&2; exit 1; }
cache=${KZ_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kzlifepath}
base=$cache/debian-$release.tar
system=$cache/debian-$release
mkdir -p "$cache"

if { [[ -z $fresh ]] && ! command -v rsync > /dev/null; } || { [[ ! -s $base ]] && ! command -v debootstrap > /dev/null; }; then
    scripts/install-deps.sh chroot
fi

# The machine's own archive, so a machine that reaches only it can do this.
mirror=$(cat /etc/apt/sources.list.d/*.sources 2> /dev/null | sed -n 's/^URIs: *//p' | grep -v security | head -1 || true)
mirror=${mirror:-$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list 2> /dev/null || true)}
mirror=${mirror:-http://deb.debian.org/debian}

if [[ ! -s $base ]]; then
    echo "== making a fresh Debian $release from $mirror"
    scratch=$(mktemp -d "$cache/debootstrap.XXXXXX")
    debootstrap --variant=minbase "$release" "$scratch" "$mirror" > "$scratch.log" 2>&1 \
        || {
            tail -20 "$scratch.log"
            # What debootstrap mounted inside may still be there: then keep it.
            findmnt -rn -o TARGET | grep -q "^$scratch/" || rm -rf "$scratch"
            exit 1
        }
    # The release's updates and security fixes, as an installed system has them.
    security=${mirror%/debian}/debian-security
    printf 'deb %s %s main\ndeb %s %s-updates main\ndeb %s %s-security main\n' \
        "$mirror" "$release" "$mirror" "$release" "$security" "$release" > "$scratch/etc/apt/sources.list"
    tar -C "$scratch" -cf "$base.part" .
    mv "$base.part" "$base"
    rm -rf "$scratch" "$scratch.log"
fi

unpack() {
    mkdir -p "$1"
    tar -C "$1" -xf "$base"
    # A machine id for D-Bus.
    [[ -s $1/etc/machine-id ]] || tr -d - < /proc/sys/kernel/random/uuid > "$1/etc/machine-id"
}

no_mounts_under() {
    if findmnt -rn -o TARGET | grep -q "^$1/"; then
        echo "something is still mounted under $1" >&2
        return 1
    fi
}

if [[ -n $fresh ]]; then
    system=$(mktemp -d "$cache/fresh-$release.XXXXXX")
    unpack "$system"
elif [[ ! -e $system/.complete ]]; then
    # Never delete a system with anything still mounted inside it.
    no_mounts_under "$system"
    rm -rf "$system"
    unpack "$system"
    touch "$system/.complete"
fi

copy_tree() {
    echo "== copying the tree to Debian $release"
    mkdir -p "$system/src"
    git ls-files -z --cached --others --exclude-standard > "$system/.files"
    rsync -a --from0 --files-from="$system/.files" ./ "$system/src/"
    # Files gone from the tree go from the copy too; the builds stay.
    (cd "$system/src" && find . -path './build*' -prune -o -type f -printf '%P\0' | sort -z) \
        | comm -z -13 <(sort -z "$system/.files") - | (cd "$system/src" && xargs -r -0 rm -f)
}
# Its root open to every user, as the tests that run the program as another
# user need: a folder from mktemp, unpacked into, is private.
chmod 755 "$system"
if [[ -z $fresh ]]; then
    copy_tree
fi

mounted=()
cleanup() {
    local target
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        target=${mounted[i]}
        umount -l "$target" 2> /dev/null || true
    done
    if [[ -n $fresh ]] && no_mounts_under "$system"; then
        rm -rf "$system"
    fi
}
trap cleanup EXIT
mount_in() {
    mount "$@"
    mounted+=("${*: -1}")
}
mount_in -t proc proc "$system/proc"
mount_in -t sysfs sys "$system/sys"
mount_in -t tmpfs -o mode=755 dev "$system/dev"
for node in null zero full random urandom tty; do
    touch "$system/dev/$node"
    mount_in --bind "/dev/$node" "$system/dev/$node"
done
mkdir -p "$system/dev/pts" "$system/dev/shm"
mount_in -t devpts -o newinstance,ptmxmode=0666 devpts "$system/dev/pts"
ln -sf pts/ptmx "$system/dev/ptmx"
ln -sf /proc/self/fd "$system/dev/fd"
mount_in -t tmpfs -o mode=1777 shm "$system/dev/shm"
mount_in -t tmpfs -o mode=1777 tmp "$system/tmp"
mkdir -p "$system/run"
mount_in -t tmpfs -o mode=755 run "$system/run"
# Name resolution for apt.
cp /etc/resolv.conf "$system/etc/resolv.conf"
# A fresh system of this machine's own release takes the packages apt has
# already fetched here, rather than fetch them again: the same files.
if [[ -n $fresh && $release == "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" && -d /var/cache/apt/archives ]]; then
    mount_in --bind /var/cache/apt/archives "$system/var/cache/apt/archives"
fi
if [[ -n $share ]]; then
    mkdir -p "$system/share"
    mount_in --bind "$share" "$system/share"
fi

echo "== Debian $release: $*"
status=0
chroot "$system" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI=$CI} \
    bash -c 'cd /src 2> /dev/null || cd /; exec "$@"' bash "$@" || status=$?
exit $status
