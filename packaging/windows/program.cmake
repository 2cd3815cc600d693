# What makes a Windows program of an executable: the icon in every size the
# shell shows, the version information, the application manifest, the Qt
# plugins it needs linked in, no DLLs beside it, a signature when the build
# is given a certificate, and the licences of everything linked into it.
set(KZ_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The link line is spelled out whole, without response files, so that the
# relink kit can be made from it.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_OBJECTS 0)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_LIBRARIES 0)
find_program(KZ_PYTHON3 python3 REQUIRED)

function(kz_windows_program target)
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    set(pngs)
    foreach(size IN LISTS KZ_ICON_SIZES)
        list(APPEND pngs ${KZ_ICON_DIR}/${size}.png)
    endforeach()
    add_custom_command(OUTPUT ${ico}
        COMMAND ${KZ_PYTHON3} ${KZ_WINDOWS_DIR}/make_ico.py ${ico} ${pngs}
        DEPENDS ${KZ_WINDOWS_DIR}/make_ico.py icons
        COMMENT "Packing the icon for Windows"
        VERBATIM)

    set(KZ_ICO ${ico})
    set(KZ_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    string(REPLACE "." "," commas "${PROJECT_VERSION}.0.0")
    set(KZ_VERSION_COMMAS ${commas})
    set(KZ_VERSION_QUAD "${PROJECT_VERSION}.0.0")
    configure_file(${KZ_WINDOWS_DIR}/kzlifepath.manifest ${KZ_MANIFEST} @ONLY)
    configure_file(${KZ_WINDOWS_DIR}/kzlifepath.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES
        OBJECT_DEPENDS "${ico};${KZ_MANIFEST}")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)

    # One file that runs from anywhere (the runtimes are linked statically
    # throughout); unused code and data dropped, symbols stripped.
    # The link map tells which code of Qt and of the toolchain's libraries
    # ends up in the program, and so whose notices it must carry.
    target_link_options(${target} PRIVATE -Wl,--gc-sections $<$<CONFIG:Release,MinSizeRel>:-s>
        -Wl,-Map=$<TARGET_FILE_DIR:${target}>/${target}.map)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${KZ_WINDOWS_DIR}/sign.sh $<TARGET_FILE:${target}> ${KZ_PRODUCT_NAME}
        VERBATIM)
    # The windows platform and the Windows style; the program decodes only
    # PNG, which Qt GUI reads itself, and speaks over no network but its own
    # local socket, which needs neither TLS nor network information.
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats iconengines tls networkinformation)
endfunction()
