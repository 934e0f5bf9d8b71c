# The installation test: cmake --install into a temporary prefix, the files
# checked, the desktop entry and the metainfo validated, and the installed
# program's tests run from <prefix>/bin in a current folder of their own,
# then again after the prefix has been moved.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file bin/vornel bin/vornel-query share/man/man1/vornel-query.1 share/man/ru/man1/vornel-query.1 share/vornel/help.chm share/vornel/letters.dll share/vornel/license.txt
             share/vornel/search.idx share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/man/man1/vornel.1 share/man/ru/man1/vornel.1 share/icons/hicolor/scalable/apps/${APP_ID}.svg)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
    file(SIZE ${prefix}/${file} size)
    if(size EQUAL 0)
        message(FATAL_ERROR "installed empty: ${file}")
    endif()
endforeach()
file(READ ${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg LIMIT 4096)
if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "the scalable icon is no SVG")
endif()

# Each PNG icon is a PNG of its size, as its header says.
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size IN LISTS sizes)
    set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "not installed: ${png}")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${png} is no PNG")
    endif()
    string(SUBSTRING "${dimensions}" 0 8 width)
    string(SUBSTRING "${dimensions}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width}x${height}, not ${size}x${size}")
    endif()
endforeach()

if(DESKTOP_FILE_VALIDATE)
    run("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/${APP_ID}.desktop)
else()
    message(WARNING "desktop-file-validate is not installed; the desktop entry was not validated")
endif()
if(APPSTREAMCLI)
    run("appstreamcli validate" ${APPSTREAMCLI} validate --no-net --pedantic
        ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
else()
    message(WARNING "appstreamcli is not installed; the metainfo was not validated")
endif()

# The installed program's tests, beside the installed executable, started
# from a current folder that holds nothing, with a configuration folder of
# their own; then once more after the whole prefix has moved.
get_filename_component(probe ${PROBE} NAME)
foreach(place prefix moved)
    if(place STREQUAL "moved")
        file(RENAME ${prefix} ${WORK_DIR}/moved)
        set(prefix ${WORK_DIR}/moved)
    endif()
    file(COPY ${PROBE} DESTINATION ${prefix}/bin)
    set(elsewhere ${WORK_DIR}/elsewhere-${place})
    set(config ${WORK_DIR}/config-${place})
    file(MAKE_DIRECTORY ${elsewhere})
    run("the installed program's tests in ${prefix}"
        ${CMAKE_COMMAND} -E chdir ${elsewhere}
        ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${config} ${prefix}/bin/${probe})
    if(NOT EXISTS ${config}/Vornel/vornel.ini)
        message(FATAL_ERROR "no settings file in the user's configuration folder")
    endif()
    file(GLOB stray ${prefix}/bin/*.ini ${elsewhere}/*)
    if(stray)
        message(FATAL_ERROR "files written beside the installed program or in the current folder: ${stray}")
    endif()
endforeach()
