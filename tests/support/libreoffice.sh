# LibreOffice Calc for the shell tests that need a real spreadsheet program: run without
# a display, with a home and a profile of its own in the test's work folder ($work).
# Sourced by the test scripts.
# shellcheck shell=bash
export HOME=$work
unset XDG_RUNTIME_DIR

# Saves a file as another, by a filter such as "xlsx", "ods" or "csv:...".
soffice_convert() {  # filter, folder to write into, file
  soffice -env:UserInstallation="file://$work/profile" --headless --convert-to "$1" \
    --outdir "$2" "$3" >/dev/null 2>&1
}
