# What `cmake --install` puts where (GNUInstallDirs); debian/ packages that tree, with the program in
# games/ (CMAKE_INSTALL_BINDIR=games). The program finds its data as ../share/emberline beside itself,
# so an installed tree runs from anywhere without the checkout.
include(GNUInstallDirs)

set(EMBERLINE_APP_ID org.emberline.Emberline)
include(cmake/Metainfo.cmake)

# The manual page is printed by a small program from the option table --help reads.
add_executable(emberline_manual tools/ManualPage.cpp)
target_link_libraries(emberline_manual PRIVATE emberline_platform)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/emberline.6
  COMMAND emberline_manual > ${CMAKE_BINARY_DIR}/emberline.6
  DEPENDS emberline_manual
  COMMENT "Writing the manual page emberline.6")
add_custom_target(emberline_manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/emberline.6)

install(TARGETS emberline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/emberline)
install(FILES desktop/${EMBERLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EMBERLINE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${EMBERLINE_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/emberline.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE CHANGELOG.md README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
