# Debian's emscripten: its tools run on the system's Python, and find their node modules (acorn)
# in Debian's folder, which the machine's own node does not search.
# shellcheck shell=bash
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
