# Files installed compressed, as Debian installs manual pages and changelogs: gzip -9
# without a name or time stamp, so that the same file gives the same bytes.

# Compresses `file` (a file of the build tree) into `file`.gz and installs that in
# `destination`.
function(tubora_install_compressed file destination)
  get_filename_component(name ${file} NAME)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND gzip -9 --no-name --stdout ${file} > ${file}.gz
    DEPENDS ${file}
    COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "compressed_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

# A program's manual page in section 1: the page of the calling folder with the
# product's version and release month written in.
#   tubora_manual_page(tubora-calc.1)
function(tubora_manual_page page)
  configure_file(${page} ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
  tubora_install_compressed(${CMAKE_CURRENT_BINARY_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
