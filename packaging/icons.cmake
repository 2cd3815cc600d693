# The icon is drawn once, as SVG, and rendered to PNG at every size the
# desktop's icon theme and the windows use, so no size is ever scaled up and
# the program needs no SVG support when it runs.
set(KZ_ICON_SIZES 16 24 32 48 64 128 256)
# The window icon and the pictures in the windows need no more than 64
# pixels (32 at scale factor 2).
set(KZ_WINDOW_ICON_SIZES 16 32 48 64)
set(KZ_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

if(CMAKE_CROSSCOMPILING)
    # A program built for another system cannot run here: the renderer is
    # built for the build machine as a project of its own.
    include(ExternalProject)
    ExternalProject_Add(host_render_icon
        SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/icon
        BINARY_DIR ${PROJECT_BINARY_DIR}/host-render-icon
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/host-render-icon/render_icon)
    set(render_icon ${PROJECT_BINARY_DIR}/host-render-icon/render_icon)
    set(render_icon_target host_render_icon)
else()
    qt_add_executable(render_icon ${CMAKE_CURRENT_LIST_DIR}/icon/render_icon.cpp)
    target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
    set(render_icon render_icon)
    set(render_icon_target render_icon)
endif()

set(KZ_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/kzlifepath.svg)
set(pngs)
foreach(size IN LISTS KZ_ICON_SIZES)
    list(APPEND pngs ${KZ_ICON_DIR}/${size}.png)
endforeach()
add_custom_command(
    OUTPUT ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KZ_ICON_DIR}
    COMMAND ${render_icon} ${KZ_ICON_SVG} ${KZ_ICON_DIR} ${KZ_ICON_SIZES}
    DEPENDS ${render_icon_target} ${KZ_ICON_SVG}
    COMMENT "Rendering the icon to PNG"
    VERBATIM)
add_custom_target(icons ALL DEPENDS ${pngs})

# The window icon and the pictures in the windows, compiled into a resource
# here, in the folder whose rules make the PNGs: Make knows a custom
# command's outputs only in the folder that declares it.
set(window_icons)
foreach(size IN LISTS KZ_WINDOW_ICON_SIZES)
    list(APPEND window_icons ${KZ_ICON_DIR}/${size}.png)
endforeach()
add_library(kzicons STATIC)
qt_add_resources(kzicons window_icons PREFIX /icons BASE ${KZ_ICON_DIR} FILES ${window_icons})
# The PNGs are made by the icons target alone, never by two rules at once.
add_dependencies(kzicons icons)
