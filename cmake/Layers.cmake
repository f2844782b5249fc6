# Each layer of src/ is a library (platform/qt two: its headers alone and the implementation)
# that shows only its own headers to the targets that link it.
# tintwell_layer_headers(target folder) gives the target an include root of its own in the build
# tree, holding a link to each header of the current source folder under `folder` ("color",
# "platform/qt"), so includes keep the "color/color_format.h" form. A target sees a header only
# through a target it links: `color` including a `form` header, or `form` including a `ui` or
# `platform/qt` one, does not compile. Subfolders are layers of their own and are not shown.
function(tintwell_layer_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header}
            SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
