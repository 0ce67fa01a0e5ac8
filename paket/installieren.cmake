# cmake --install: the five programs and the lane simulator (no desktop entry) with their modules,
# forms, templates and help pages in one program folder (<prefix>/lib/varnix), launchers in
# <prefix>/bin, desktop entries and icons.
# The program folder is only read; every program writes below the user's folders.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "" FORCE)
endif()
include(GNUInstallDirs)
# one folder for every architecture's build: the programs find their files beside them
set(VARNIX_PROGRAMMORDNER lib/varnix)

set(_programme Varnix Anzeige Varlink Start Update Bahnsimulator)
install(TARGETS ${_programme} RUNTIME DESTINATION ${VARNIX_PROGRAMMORDNER})
install(TARGETS ${VARNIX_PLATTFORMMODULE} varnix_webansicht LIBRARY DESTINATION ${VARNIX_PROGRAMMORDNER})
install(FILES ${CMAKE_SOURCE_DIR}/platform/office/modul/varnix_office.py DESTINATION ${VARNIX_PROGRAMMORDNER})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/printing/formulare/ DESTINATION ${VARNIX_PROGRAMMORDNER}/Formulare)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Internet/ DESTINATION ${VARNIX_PROGRAMMORDNER}/Internet)
install(FILES ${CMAKE_SOURCE_DIR}/printing/Variablenauswahl.txt ${CMAKE_SOURCE_DIR}/app/main/Distributoren.inf
        DESTINATION ${VARNIX_PROGRAMMORDNER})
install(FILES ${VARNIX_HILFESEITEN} DESTINATION ${VARNIX_PROGRAMMORDNER}/Hilfe)

# launchers: links into the program folder, so each program finds its folder beside it
foreach(prog ${_programme})
  string(TOLOWER ${prog} _klein)
  if(_klein STREQUAL "varnix")
    set(_name varnix)
  else()
    set(_name varnix-${_klein})
  endif()
  file(RELATIVE_PATH _ziel /${CMAKE_INSTALL_BINDIR} /${VARNIX_PROGRAMMORDNER}/${prog})
  install(CODE "
    set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    file(CREATE_LINK \"${_ziel}\" \"\${_bin}/${_name}\" SYMBOLIC)
    message(STATUS \"Link: \${_bin}/${_name} -> ${_ziel}\")")
endforeach()

file(GLOB _eintraege ${CMAKE_CURRENT_LIST_DIR}/*.desktop)
install(FILES ${_eintraege} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
file(GLOB _symbole ${CMAKE_CURRENT_LIST_DIR}/symbole/*.svg)
install(FILES ${_symbole} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# scripts/package: a Debian package of the installed tree
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Varnix <varnix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vereinsverwaltung, Wettkämpfe und Anzeigen für Kegelbahnen")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# loaded at run time (dlopen) or started, so not found by the library scan
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libfbclient2, firebird3.0-server-core, libqt6sql6-ibase, libcurl4, libcups2, libpcsclite1, qt6-translations-l10n, xdg-utils, adwaita-icon-theme, fonts-dejavu-core")
# letters and spreadsheets in the office suite, when the club has it
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer, libreoffice-calc, python3-uno")
# the PC/SC service and the USB readers' driver for chip cards
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pcscd, libccid")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
