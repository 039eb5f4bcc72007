# The Debian package, made by `cpack -G DEB` in a build configured for the prefix
# /usr (scripts/package does both).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${ORVANTA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build wireframe 3D objects and show them turning")
# Lines of the extended description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanta builds wireframe three-dimensional objects out of numbered points
and the straight segments that join them, shows them turned and in
perspective, and plays them in a full-screen animated demonstration.
Objects are made by typed procedures (NewPoint, NewLine and others), by
point and line dialogs, by a constructor of plane figures and solids, and
by attaching other projects as placed sub-projects. Projects are plain
text files. The program speaks Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries from what the program is linked with; the fonts the program draws
# its texts in, and Qt's own Russian texts, besides.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
