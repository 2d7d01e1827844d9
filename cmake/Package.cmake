# `make package`: a Debian package built with CPack. What a desktop installation needs beyond the
# programs (AppStream data, manual pages, the Debian changelog and copyright) is installed here;
# Install.cmake installs the programs, the desktop entry, the icons and the MIME type.
include(GNUInstallDirs)

set(TALLIX_PACKAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${TALLIX_PACKAGE_DIR})

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/tallix.metainfo.xml
               ${TALLIX_PACKAGE_DIR}/org.tallix.tallix.metainfo.xml @ONLY)
install(FILES ${TALLIX_PACKAGE_DIR}/org.tallix.tallix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants manual pages and the changelog compressed reproducibly (gzip -9n).
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${TALLIX_PACKAGE_DIR}/changelog
               @ONLY)
add_custom_command(OUTPUT ${TALLIX_PACKAGE_DIR}/changelog.gz
    COMMAND gzip -9nc ${TALLIX_PACKAGE_DIR}/changelog > ${TALLIX_PACKAGE_DIR}/changelog.gz
    DEPENDS ${TALLIX_PACKAGE_DIR}/changelog)
set(manual_pages)
foreach(page tallix tallix-cli)
    set(source ${TALLIX_PACKAGE_DIR}/${page}.1)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/man/${page}.1 ${source} @ONLY)
    set(output ${TALLIX_PACKAGE_DIR}/${page}.1.gz)
    add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source})
    list(APPEND manual_pages ${output})
endforeach()

# A picture of the editor for software centres, painted by the program itself.
set(screenshot ${TALLIX_PACKAGE_DIR}/screenshot.png)
add_custom_command(OUTPUT ${screenshot}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tallix-cli> render
            --solve ${CMAKE_CURRENT_SOURCE_DIR}/packaging/screenshot.sum ${screenshot}
    DEPENDS tallix-cli tallix-cli-draw ${CMAKE_CURRENT_SOURCE_DIR}/packaging/screenshot.sum)
add_custom_target(package-data ALL DEPENDS ${TALLIX_PACKAGE_DIR}/changelog.gz ${manual_pages}
                                            ${screenshot})

install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TALLIX_PACKAGE_DIR}/changelog.gz
              ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallix)
install(FILES ${screenshot} DESTINATION ${CMAKE_INSTALL_DATADIR}/tallix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tallix developers")
set(CPACK_PACKAGE_CONTACT "The Tallix developers <developers@tallix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor, player and analyser for cross-sum puzzles")
set(CPACK_PACKAGE_DESCRIPTION
"Tallix builds cross-sum puzzles with the mouse, checks hand-entered digits
against the rules with undo, solves puzzles with its analyser and rates them
from one to five stars. It saves .sum files, exports box-drawing text and
prints one page. The command-line tool tallix-cli runs the same code on files.
The user interface is in Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Section misc, not games: Debian keeps the programs of its games section in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
