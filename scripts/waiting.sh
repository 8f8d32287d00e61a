# Sourced by scripts that wait for states: wait_until and the rest of
# scripts/common.sh.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
