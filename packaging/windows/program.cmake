# What makes a Windows program of an executable: the icon in every size the
# shell shows, the version information, the application manifest, the Qt
# plugins it needs linked in, and no DLLs beside it.
set(KZ_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(kz_windows_program target)
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    set(pngs)
    foreach(size IN LISTS KZ_ICON_SIZES)
        list(APPEND pngs ${KZ_ICON_DIR}/${size}.png)
    endforeach()
    find_program(KZ_PYTHON3 python3 REQUIRED)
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
    target_link_options(${target} PRIVATE -Wl,--gc-sections $<$<CONFIG:Release,MinSizeRel>:-s>)
    # The windows platform and the Windows style; the program decodes only
    # PNG, which Qt GUI reads itself.
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats iconengines)
endfunction()
