# The day of this version's release, in the forms that the files showing it need:
#   TUBORA_RELEASE_DAY           2026-12-15                        (AppStream)
#   TUBORA_RELEASE_DAY_RFC2822   Tue, 15 Dec 2026 00:00:00 +0000   (the package's changelog)
#   TUBORA_RELEASE_MONTH         December 2026                     (the manual pages)
set(TUBORA_RELEASE_DAY 2026-12-15)

# Sets `variable` to the release day written by date(1) in `format`, with the English
# names of days and months whatever the locale.
function(tubora_release_day_as format variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date --utc --date=${TUBORA_RELEASE_DAY} ${format}
    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "date could not write the release day ${TUBORA_RELEASE_DAY}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

tubora_release_day_as("+%a, %d %b %Y 00:00:00 +0000" TUBORA_RELEASE_DAY_RFC2822)
tubora_release_day_as("+%B %Y" TUBORA_RELEASE_MONTH)
