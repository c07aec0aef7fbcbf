# The Debian package tubora, made by `cpack -G DEB` from the installed files: the
# libraries it needs are found by dpkg-shlibdeps; the font that the window asks for by
# name is loaded at run time, so its package is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tubora)
set(CPACK_PACKAGE_VENDOR tubora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wireway size calculator for electricians")
# The long description in lines that stay within 80 characters once the control file
# indents them by one.
set(CPACK_PACKAGE_DESCRIPTION
    "How large a conduit, ducting or trunking must be for a set of single-core
conductors or cables, by the data and rules of the wiring standard
SANS 10142-1. The window program tubora answers it with tick boxes and fields;
the command-line program tubora-calc gives the same answers for scripts and
whole cable schedules.")
set(CPACK_PACKAGE_CONTACT ${TUBORA_CONTACT_EMAIL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging information; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "tubora <${TUBORA_CONTACT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUBORA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font, Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)

include(CPack)
