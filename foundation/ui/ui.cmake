# Outside libraries of the window part of the foundation: the web view of the info window and
# the zip container of the .xlsx list export. (libxlsxwriter is not used here: its bundled zip
# functions carry the same symbol names as QuaZip's, so the two cannot live in one program.)
include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets GLOBAL)
find_package(QuaZip-Qt6 REQUIRED GLOBAL)
target_link_libraries(foundation_ui PUBLIC Qt6::WebEngineWidgets QuaZip::QuaZip)
