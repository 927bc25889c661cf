# What `cmake --install` puts where (GNUInstallDirs), and the Debian package scripts/package makes of
# it. The program finds its data as ../share/emberline beside itself, so an installed tree runs from
# anywhere without the checkout.
include(GNUInstallDirs)

set(EMBERLINE_APP_ID org.emberline.Emberline)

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
install(FILES desktop/${EMBERLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${EMBERLINE_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/emberline.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE CHANGELOG.md README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package: emberline_VERSION_ARCH.deb, its library dependencies read from the program by
# dpkg-shlibdeps; the font is data, so it is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME emberline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Emberline developers <games@emberline.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action runner through a crumbling, burning world")
set(CPACK_PACKAGE_DESCRIPTION "The character runs on the spot while the world scrolls towards it: jump the
gaps and aim the gun, which fires by itself, at flying demons, charging beasts, meteors and bosses.
Gems buy upgrades that stay between runs.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://emberline.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
