# help.chm: the help pages (UTF-8 in data/help) are turned into Windows-1251 and
# compiled by chmcmd into a real Compiled HTML Help file beside the program.

find_program(VORNEL_CHMCMD chmcmd)
if(NOT VORNEL_CHMCMD)
    message(FATAL_ERROR "chmcmd (package fp-utils) is needed to build help.chm; run scripts/deps")
endif()
find_path(VORNEL_CHMLIB_INCLUDE_DIR chm_lib.h)
find_library(VORNEL_CHMLIB_LIBRARY chm)
if(NOT VORNEL_CHMLIB_INCLUDE_DIR OR NOT VORNEL_CHMLIB_LIBRARY)
    message(FATAL_ERROR "chmlib (package libchm-dev, header chm_lib.h) is needed to read help.chm; run scripts/deps")
endif()

set(VORNEL_HELP_SOURCE_DIR ${PROJECT_SOURCE_DIR}/data/help)
set(VORNEL_HELP_FILES
    help.hhp help.hhc help.hhk
    index.htm keywords.htm
    digit.htm birthday.htm num.htm analiz.htm opt.htm article.htm
    search.htm calendar.htm chooser.htm
)
set(VORNEL_HELP_WORK_DIR ${CMAKE_CURRENT_BINARY_DIR}/help)
set(VORNEL_HELP_CHM ${VORNEL_STAGE_DIR}/help.chm)

list(TRANSFORM VORNEL_HELP_FILES PREPEND ${VORNEL_HELP_SOURCE_DIR}/ OUTPUT_VARIABLE _help_sources)
add_custom_command(
    OUTPUT ${VORNEL_HELP_CHM}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/encode_help.py
            --src ${VORNEL_HELP_SOURCE_DIR} --out ${VORNEL_HELP_WORK_DIR} ${VORNEL_HELP_FILES}
    COMMAND ${CMAKE_COMMAND} -E remove -f ${VORNEL_HELP_WORK_DIR}/help.chm
    COMMAND ${VORNEL_CHMCMD} --no-html-scan --verbosity 0 help.hhp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VORNEL_STAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${VORNEL_HELP_WORK_DIR}/help.chm ${VORNEL_HELP_CHM}
    WORKING_DIRECTORY ${VORNEL_HELP_WORK_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/encode_help.py ${VORNEL_ENCODE_SCRIPTS_COMMON} ${_help_sources}
    COMMENT "Compiling help.chm"
    VERBATIM)
file(MAKE_DIRECTORY ${VORNEL_HELP_WORK_DIR})
add_custom_target(vornel_help_chm DEPENDS ${VORNEL_HELP_CHM})

# Reading help.chm: chmlib behind a small class, and the sitemap (.hhc/.hhk) reader.
add_library(vornel_chm STATIC ChmFile.cpp ChmFile.h Sitemap.cpp Sitemap.h)
target_include_directories(vornel_chm PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${VORNEL_CHMLIB_INCLUDE_DIR})
target_link_libraries(vornel_chm PUBLIC Qt6::Core vornel_platform PRIVATE ${VORNEL_CHMLIB_LIBRARY})
# ChmFile.cpp puts its own LZX entry points in front of chmlib's: the program exports them.
target_link_options(vornel_chm INTERFACE -Wl,--export-dynamic-symbol=LZXinit -Wl,--export-dynamic-symbol=LZXdecompress)
target_link_libraries(vornel_chm PRIVATE ${CMAKE_DL_LIBS})
target_link_libraries(vornel_forms PUBLIC vornel_chm)
# Building the program or the tests builds the help file as well.
add_dependencies(vornel_forms vornel_help_chm)
