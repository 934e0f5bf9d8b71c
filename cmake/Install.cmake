# Installation: the executable in bin/, the files it reads in share/vornel/
# (found relative to the executable, see platform/DataFiles.h), the desktop
# entry, the icon in the hicolor theme, the AppStream metainfo and the man pages.
include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS Svg)

set(VORNEL_APP_ID org.example.vornel)
set(VORNEL_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/data/desktop)

install(TARGETS vornel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Everything the staged program folder holds beside the executable.
install(FILES ${VORNEL_STAGE_DIR}/help.chm ${VORNEL_STAGE_DIR}/letters.dll ${VORNEL_STAGE_DIR}/license.txt
              ${VORNEL_SEARCH_INDEX}
        DESTINATION ${VORNEL_INSTALL_DATADIR})
install(FILES ${VORNEL_DESKTOP_DIR}/${VORNEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORNEL_DESKTOP_DIR}/${VORNEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages: English in man1, Russian in ru/man1.
install(FILES ${PROJECT_SOURCE_DIR}/man/vornel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/man/ru/vornel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)

# The icon files are the program's own picture, drawn by the same code at build time.
add_executable(vornel_icon ${PROJECT_SOURCE_DIR}/shell/IconTool.cpp ${PROJECT_SOURCE_DIR}/shell/ProgramPicture.cpp)
target_include_directories(vornel_icon PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(vornel_icon PRIVATE Qt6::Gui Qt6::Svg)
set(VORNEL_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(VORNEL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VORNEL_ICON_FILES ${VORNEL_ICON_DIR}/scalable/apps/${VORNEL_APP_ID}.svg)
foreach(size IN LISTS VORNEL_ICON_SIZES)
    list(APPEND VORNEL_ICON_FILES ${VORNEL_ICON_DIR}/${size}x${size}/apps/${VORNEL_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${VORNEL_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vornel_icon> ${VORNEL_APP_ID} ${VORNEL_ICON_DIR}
    DEPENDS vornel_icon
    COMMENT "Drawing the icon files"
    VERBATIM)
add_custom_target(vornel_icons ALL DEPENDS ${VORNEL_ICON_FILES})
install(DIRECTORY ${VORNEL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
