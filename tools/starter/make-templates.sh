#!/usr/bin/env bash
# Writes the editor's template library into the build's editor folder, then lets the editor draw
# the thumbnails with its initialisation run ("Plexara.exe -I"), as an installation does.
#   usage: make-templates.sh EMULATOR STARTER_EXE EDITOR_EXE EDITOR_FOLDER STAMP
# The library is required: the step fails when it cannot be written. The thumbnails are not: the
# editor draws a missing thumbnail itself when its list is first shown. So when the editor cannot
# run here (no display, a hang, a box nobody answers) the step warns, drops the thumbnails that
# run may have left half-made, and goes on. Each Windows program gets a time limit, so the build
# never waits on one.
set -u

limit=${PLEXARA_TEMPLATES_TIMEOUT:-90}

# Both programs run in one Wine session on one display: a session started without a display
# leaves a desktop that a later windowed program of the same prefix cannot use.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec timeout -k 5 $((2 * limit + 30)) xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

emulator=$1 starter=$2 editor=$3 folder=$4 stamp=$5

# The library here is build output, written afresh so that a template no longer made does not
# linger. Wine sees the Unix file system through drive Z:.
rm -rf "$folder/Templates"
if ! timeout -k 5 "$limit" "$emulator" "$starter" "Z:$folder"; then
  echo "make-templates: writing the template library into $folder failed" >&2
  exit 1
fi

timeout -k 5 "$limit" "$emulator" "$editor" -I
status=$?
if [ $status -ne 0 ]; then
  echo "make-templates: warning: the thumbnail run ended with status $status;" \
    "the editor draws missing thumbnails when they are first shown" >&2
  find "$folder/Templates" -mindepth 3 -maxdepth 3 -type d -name Icons -exec rm -rf {} +
fi
touch "$stamp"
