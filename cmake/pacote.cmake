# The Debian package (cpack -G DEB), from the install rules of cmake/instalar.cmake.
# dpkg-shlibdeps finds the libraries the programs link; what Qt loads at run time
# it cannot see and is named here: the SQL drivers (the proposal index and the
# shared registry), the platform plugins (a window, or none offscreen), Qt's
# Portuguese texts and the chart fonts the links in share/selecao/fonts point to.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selecao)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision of the package, as in resources/debian/changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR Brisatech)
set(CPACK_PACKAGE_CONTACT "Brisatech <suporte@brisatech.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "seleção de ventiladores industriais")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Com o programa, a engenharia de vendas responde às consultas de clientes:\n\
informados os pontos de trabalho, mostra os ventiladores do catálogo que os\n\
atendem, com ponto de operação, motor, ruído e curva de desempenho, e emite\n\
folha de dados e proposta em PDF. Inclui o programa de linha de comando\n\
selecao-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.brisatech.com.br")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6sql6-ibase, qt6-qpa-plugins, qt6-translations-l10n, \
fonts-dejavu-core, fonts-noto-core, shared-mime-info, desktop-file-utils")
set(CPACK_STRIP_FILES ON)
# /etc/selecao/implantacao.ini is the machine's: an upgrade keeps its changes.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/pacote/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
file(WRITE ${CMAKE_BINARY_DIR}/pacote/conffiles
  "${CMAKE_INSTALL_FULL_SYSCONFDIR}/selecao/implantacao.ini\n")

# Debian's copyright and changelog, and the manual pages, compressed as policy asks.
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/selecao)
set(SELECAO_CHANGELOG ${CMAKE_BINARY_DIR}/pacote/changelog.Debian.gz)
add_custom_command(OUTPUT ${SELECAO_CHANGELOG}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/resources/debian/changelog > ${SELECAO_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/debian/changelog
  VERBATIM)
add_custom_target(changelog-pacote ALL DEPENDS ${SELECAO_CHANGELOG})
install(FILES ${SELECAO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/selecao)
foreach(programa selecao selecao-cli)
  set(manual ${CMAKE_BINARY_DIR}/pacote/${programa}.1.gz)
  add_custom_command(OUTPUT ${manual}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/resources/debian/${programa}.1 > ${manual}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/debian/${programa}.1
    VERBATIM)
  list(APPEND SELECAO_MANUAIS ${manual})
endforeach()
add_custom_target(manuais-pacote ALL DEPENDS ${SELECAO_MANUAIS})
install(FILES ${SELECAO_MANUAIS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
