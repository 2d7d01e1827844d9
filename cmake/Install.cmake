# Install rules: the programs, a desktop entry that opens .sum files, the icon and the MIME type.
# Desktops refresh their MIME and icon caches on package installation; after a plain
# `cmake --install`, run update-mime-database and update-desktop-database on the prefix if needed.
include(GNUInstallDirs)

install(TARGETS tallix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command-line tool is defined after this file is read: install it once the folder is done.
function(tallix_install_cli)
    if(TARGET tallix-cli)
        install(TARGETS tallix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        install(TARGETS tallix-cli-draw LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallix)
    endif()
endfunction()
cmake_language(DEFER CALL tallix_install_cli)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tallix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tallix-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tallix.xml)
foreach(size 32x32 48x48 256x256)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/${size}/tallix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
