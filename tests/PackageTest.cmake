# The package test: the Debian packages built from the source by
# scripts/package (which fails on any lintian error or warning), unpacked into
# a temporary root with dpkg-deb, their files and fields checked, and the
# installed program's tests run from the unpacked root.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

function(field deb name var)
    execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "dpkg-deb cannot read ${name} of ${deb}")
    endif()
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(out ${WORK_DIR}/packages)
run("scripts/package" ${SOURCE_DIR}/scripts/package ${out})

file(GLOB program_deb ${out}/vornel_*.deb)
file(GLOB data_deb ${out}/vornel-data_*_all.deb)
file(GLOB dbgsym_deb ${out}/vornel-dbgsym_*.deb)
foreach(deb program_deb data_deb dbgsym_deb)
    list(LENGTH ${deb} n)
    if(NOT n EQUAL 1)
        message(FATAL_ERROR "expected one ${deb}, found: ${${deb}}")
    endif()
endforeach()

field(${program_deb} Architecture arch)
if(arch STREQUAL "all")
    message(FATAL_ERROR "the program's package is architecture-independent")
endif()
field(${data_deb} Architecture arch)
if(NOT arch STREQUAL "all")
    message(FATAL_ERROR "the data package is for ${arch}, not all")
endif()
field(${program_deb} Depends depends)
foreach(dependency "vornel-data (= " fonts-dejavu-core fonts-liberation "fonts-texgyre | fonts-urw-base35"
                   qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libxapian30 libchm1)
    string(FIND "${depends}" "${dependency}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the program's package does not depend on ${dependency}: ${depends}")
    endif()
endforeach()

set(root ${WORK_DIR}/root)
foreach(deb ${program_deb} ${data_deb})
    run("dpkg-deb -x ${deb}" dpkg-deb -x ${deb} ${root})
endforeach()

foreach(file usr/bin/vornel usr/bin/vornel-query
             usr/share/vornel/help.chm usr/share/vornel/letters.dll usr/share/vornel/license.txt
             usr/share/vornel/search.idx
             usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
             usr/share/man/man1/vornel.1.gz usr/share/man/ru/man1/vornel.1.gz
             usr/share/man/man1/vornel-query.1.gz usr/share/man/ru/man1/vornel-query.1.gz
             usr/share/doc/vornel/copyright usr/share/doc/vornel/changelog.gz
             usr/share/doc/vornel-data/copyright)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not in the packages: ${file}")
    endif()
endforeach()

# The shipped executables are stripped: their debugging data are in the dbgsym package.
foreach(program vornel vornel-query)
    execute_process(COMMAND readelf --section-headers ${root}/usr/bin/${program} OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.debug_info")
        message(FATAL_ERROR "usr/bin/${program} is not stripped")
    endif()
endforeach()

if(DESKTOP_FILE_VALIDATE)
    run("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/${APP_ID}.desktop)
endif()

# The installed program's tests beside the unpacked executable, from a current
# folder that holds nothing, with a configuration folder of their own.
get_filename_component(probe ${PROBE} NAME)
file(COPY ${PROBE} DESTINATION ${root}/usr/bin)
set(elsewhere ${WORK_DIR}/elsewhere)
set(config ${WORK_DIR}/config)
file(MAKE_DIRECTORY ${elsewhere})
run("the packaged program's tests"
    ${CMAKE_COMMAND} -E chdir ${elsewhere}
    ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${config} ${root}/usr/bin/${probe})
if(NOT EXISTS ${config}/Vornel/vornel.ini)
    message(FATAL_ERROR "no settings file in the user's configuration folder")
endif()
run("the packaged vornel-query" ${CMAKE_COMMAND} -E chdir ${elsewhere} ${root}/usr/bin/vornel-query --help)
