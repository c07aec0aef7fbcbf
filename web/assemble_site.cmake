# Puts the web app together as plain files in SITE_DIR: the page PAGE (index.html)
# with the product's version PROJECT_VERSION, and the form's fields that the sizing
# tables give and the page's fixed words (both written by the command PAGE_FORM) put
# in, the page's other files PAGE_FILES (a list), the WebAssembly core from CORE_DIR,
# the module that writes the results workbook from RESULTS_WORKBOOK_DIR,
# the page's npm modules NPM_MODULES (a list of files), the program icon as SVG and as
# PNG in 192 and 512 pixels (drawn by rsvg-convert),
# and the service worker SERVICE_WORKER with the site's version and file list
# written in. The site's version is a digest of every file's content, so any change
# gives a new cache.
#
#   cmake -DPAGE=... -DPROJECT_VERSION=... -DPAGE_FILES=... -DSERVICE_WORKER=...
#         -DCORE_DIR=... -DRESULTS_WORKBOOK_DIR=... -DPAGE_FORM="node;page_form.js" -DICON_SVG=...
#         -DNPM_MODULES=... -DRSVG_CONVERT=... -DSITE_DIR=... -P assemble_site.cmake
# A script has no policies of its own: without this, "@PROJECT_VERSION@" in the
# replacement below would itself be read as the variable, and the marker never found.
cmake_policy(SET CMP0053 NEW)

foreach(setting PAGE PROJECT_VERSION PAGE_FILES SERVICE_WORKER CORE_DIR RESULTS_WORKBOOK_DIR
                PAGE_FORM ICON_SVG
                NPM_MODULES RSVG_CONVERT SITE_DIR)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "assemble_site.cmake needs -D${setting}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${SITE_DIR}")
file(MAKE_DIRECTORY "${SITE_DIR}")

file(COPY ${PAGE_FILES} "${CORE_DIR}/sizing_web.js" "${CORE_DIR}/sizing_web.wasm"
     "${RESULTS_WORKBOOK_DIR}/results_workbook_web.js"
     "${RESULTS_WORKBOOK_DIR}/results_workbook_web.wasm" DESTINATION "${SITE_DIR}")
file(COPY_FILE "${ICON_SVG}" "${SITE_DIR}/icon.svg")
file(COPY ${NPM_MODULES} DESTINATION "${SITE_DIR}")

# The page's markers are put in by plain replacement: configure_file would also empty
# the form's markers, which are no variables here.
file(READ "${PAGE}" page)
string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" page "${page}")
foreach(part conductors wireways words)
  execute_process(COMMAND ${PAGE_FORM} ${part} OUTPUT_VARIABLE fields RESULT_VARIABLE status)
  string(TOUPPER "${part}" marker)
  string(FIND "${page}" "@${marker}@" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the page's ${part} could not be written in")
  endif()
  string(REPLACE "@${marker}@" "${fields}" page "${page}")
endforeach()
file(WRITE "${SITE_DIR}/index.html" "${page}")

foreach(pixels 192 512)
  execute_process(
    COMMAND "${RSVG_CONVERT}" --width=${pixels} --height=${pixels} --format=png
            --output "${SITE_DIR}/icon-${pixels}.png" "${ICON_SVG}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "rsvg-convert could not draw the ${pixels} px icon")
  endif()
endforeach()

file(GLOB site_files LIST_DIRECTORIES false RELATIVE "${SITE_DIR}" "${SITE_DIR}/*")
list(SORT site_files)
set(digests "")
foreach(site_file IN LISTS site_files)
  file(SHA256 "${SITE_DIR}/${site_file}" digest)
  string(APPEND digests "${site_file} ${digest}\n")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING "${site_digest}" 0 16 SITE_VERSION)

list(JOIN site_files " " SITE_FILES)
set(SITE_FILES "./ ${SITE_FILES}")
configure_file("${SERVICE_WORKER}" "${SITE_DIR}/sw.js" @ONLY)
message(STATUS "Web app version ${SITE_VERSION} in ${SITE_DIR}")
