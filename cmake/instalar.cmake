# What `cmake --install` and the Debian package put where: the programs in bin/,
# the read-only program folder (catalogue, databases shipped empty, pictures, fonts,
# manual) in share/selecao, the machine's settings in /etc/selecao, and the
# desktop's menu entry, icon, file type and software-centre description.
# The user's files (selecao.cnf, pedidos.db and its markers, temp/, arquivos/) are
# never installed: the program makes them in the user's data folder.

install(TARGETS selecao-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET selecao)
  install(TARGETS selecao RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The catalogue as the generator wrote it into the build's program folder. The
# build's own index template may be gone (the build folder was started once):
# the generator's copy in modelos/ is installed instead.
install(DIRECTORY ${SELECAO_PASTA_PROGRAMA}/dados/ DESTINATION ${SELECAO_INSTALAR_DADOS}/dados
  FILES_MATCHING PATTERN "*.dat" PATTERN "acessorios.db" PATTERN "tarsa.db")
install(FILES ${SELECAO_MODELOS_GERADOS}/_pedidos.db DESTINATION ${SELECAO_INSTALAR_DADOS}/dados)
install(FILES ${SELECAO_PASTA_PROGRAMA}/tipo.txt ${SELECAO_PASTA_PROGRAMA}/implantacao.ini
  DESTINATION ${SELECAO_INSTALAR_DADOS})
foreach(pasta imagens dim doc)
  install(DIRECTORY ${SELECAO_PASTA_PROGRAMA}/${pasta} DESTINATION ${SELECAO_INSTALAR_DADOS})
endforeach()
# The chart fonts stay the system's (their packages are dependencies): links,
# relative so that they also hold in a staged tree.
foreach(fonte DejaVuSans.ttf DejaVuSans-Bold.ttf NotoSansSymbols2-Regular.ttf)
  if(SELECAO_FONTE_${fonte})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/instalar/fonts)
    file(RELATIVE_PATH destino ${SELECAO_INSTALAR_DADOS_COMPLETO}/fonts ${SELECAO_FONTE_${fonte}})
    file(CREATE_LINK ${destino} ${CMAKE_BINARY_DIR}/instalar/fonts/${fonte} SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/instalar/fonts/${fonte} DESTINATION ${SELECAO_INSTALAR_DADOS}/fonts)
  endif()
endforeach()

# Each machine's server settings: a configuration file of the system, read before
# the copy in share/selecao.
install(FILES ${CMAKE_SOURCE_DIR}/resources/implantacao.ini
  DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/selecao)

set(SELECAO_ID br.com.brisatech.selecao)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/${SELECAO_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/instalar/${SELECAO_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${SELECAO_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/instalar/${SELECAO_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/selecao-projeto.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${SELECAO_PASTA_PROGRAMA}/icones/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
