# The program's modules: shared libraries it loads on Linux when first
# needed, each from one folder found from the program's own, in the build
# tree as once installed. Windows links everything in and has none.
include(GNUInstallDirs)

# A private library folder of the program's, where Debian puts those, in the
# architecture's folder (where the package's tools take it for no library of
# the system's, which ldconfig would be run for).
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(KZ_MODULE_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/kzlifepath)
else()
    set(KZ_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/kzlifepath)
endif()
# The same folder from the program's: what the program looks in.
file(RELATIVE_PATH KZ_MODULES_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${KZ_MODULE_DIR})
# The program is built in app/.
get_filename_component(KZ_MODULE_OUTPUT_DIR ${CMAKE_BINARY_DIR}/app/${KZ_MODULES_FROM_PROGRAM} ABSOLUTE)

# kz_add_module(NAME name SOURCES files... [LIBRARIES targets...]): the
# module NAME.so, built beside the program as it is installed, showing only
# its plugin's entry, installed and stripped as Debian strips a library. The
# program names it in KZ_MODULES (a global property) to build it with itself.
function(kz_add_module)
    cmake_parse_arguments(PARSE_ARGV 0 MODULE "" "NAME" "SOURCES;LIBRARIES")
    if(NOT MODULE_NAME OR NOT MODULE_SOURCES OR MODULE_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "kz_add_module needs NAME and SOURCES, and nothing else but LIBRARIES: ${ARGN}")
    endif()
    add_library(${MODULE_NAME} MODULE ${MODULE_SOURCES})
    set_target_properties(${MODULE_NAME} PROPERTIES
        PREFIX "" SUFFIX ".so"
        LIBRARY_OUTPUT_DIRECTORY ${KZ_MODULE_OUTPUT_DIR}
        CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${MODULE_NAME} PRIVATE ${MODULE_LIBRARIES})
    # The static libraries linked in stay the module's own, unseen by the program.
    target_link_options(${MODULE_NAME} PRIVATE -Wl,--exclude-libs,ALL)
    install(TARGETS ${MODULE_NAME} LIBRARY DESTINATION ${KZ_MODULE_DIR}
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # A shared object keeps the symbols it is linked by; the compiler's
    # comment and the .note section go, the build id stays.
    install(CODE "execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KZ_MODULE_DIR}/${MODULE_NAME}.so\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
    set_property(GLOBAL APPEND PROPERTY KZ_MODULES ${MODULE_NAME})
endfunction()
