# Outside libraries of the window part of the foundation: the zip container of the .xlsx list
# export, and the web view of the info window in a module of its own (webansicht.h) that the
# program loads from its folder at the first use. (libxlsxwriter is not used here: its bundled zip
# functions carry the same symbol names as QuaZip's, so the two cannot live in one program.)
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets GLOBAL)
find_package(QuaZip-Qt6 REQUIRED GLOBAL)
target_link_libraries(foundation_ui PUBLIC QuaZip::QuaZip)
add_library(varnix_webansicht MODULE ${CMAKE_CURRENT_LIST_DIR}/webmodul/webansichtmodul.cpp
            ${CMAKE_CURRENT_LIST_DIR}/webansicht.h)
target_include_directories(varnix_webansicht PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(varnix_webansicht PRIVATE Qt6::WebEngineWidgets)
set_target_properties(varnix_webansicht PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
