# What `cmake --install` puts in place and what `cpack -G DEB` packs: the
# programs, the manual page, the shell completions, the schema of the JSON
# output, the sample network and the copyright file.
include(GNUInstallDirs)

# Every program of the package: senrok and each helper program it runs.
# Append a helper's target here where it is defined.
list(APPEND SENROK_PROGRAMS senrok)
install(TARGETS ${SENROK_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What scripts/start.sh builds: the programs and what installing them
# needs (the manual page), not the tests.
add_custom_target(senrok_programs DEPENDS ${SENROK_PROGRAMS})

# The page for this version, compressed as Debian keeps manual pages.
configure_file(doc/senrok.1 ${CMAKE_BINARY_DIR}/senrok.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/senrok.1.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/senrok.1
  DEPENDS ${CMAKE_BINARY_DIR}/senrok.1)
add_custom_target(senrok_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/senrok.1.gz)
add_dependencies(senrok_programs senrok_manual)
install(FILES ${CMAKE_BINARY_DIR}/senrok.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Where bash-completion and Debian's zsh look for them.
install(FILES completions/senrok.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME senrok)
install(FILES completions/_senrok DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES doc/senrok.schema.json DESTINATION ${CMAKE_INSTALL_DATADIR}/senrok)
# The HTTP service's unit, where systemd looks for the units of packages.
if(TARGET senrok-serve)
  # Made when installing, for the prefix installed to.
  install(CODE "
    set(SENROK_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(SENROK_DATADIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
    configure_file(${CMAKE_SOURCE_DIR}/cmake/senrok.service.in ${CMAKE_BINARY_DIR}/senrok.service @ONLY)")
  install(FILES ${CMAKE_BINARY_DIR}/senrok.service DESTINATION lib/systemd/system)
endif()
install(FILES examples/SENROK.DAT examples/UNCHIN.DAT examples/YOMI.TXT
        DESTINATION ${CMAKE_INSTALL_DATADIR}/senrok/examples)

set(CPACK_PACKAGE_NAME senrok)
set(CPACK_PACKAGE_VENDOR "senrok project")
set(SENROK_MAINTAINER "senrok project <maintainers@users.noreply.c-seed-f9244fac.example>"
    CACHE STRING "The package's Maintainer: a name and an address")
set(CPACK_PACKAGE_CONTACT "${SENROK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SENROK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "railway route finder for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads a railway network from a Shift-JIS route-data file and finds the journeys between two stations by a through train, with one change or with two, with distance, time and fare; sweeps all pairs of 30 major cities and lists the network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link come from dpkg-shlibdeps; what they only
# run or read is named here (one package a list element).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN SENROK_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(APPEND SENROK_DEB_RECOMMENDS cups-client)
list(JOIN SENROK_DEB_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
