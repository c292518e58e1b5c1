# What an installed quorvane brings besides the program, its window module, desktop entry and
# icons (app/cli, app/window): a manual page and a bash completion, both made from the program's
# own --help when it is built, and its documentation; and the Debian package of all of it
# (scripts/package runs cpack -G DEB).

find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/quorvane.1.gz)
set(completion ${CMAKE_CURRENT_BINARY_DIR}/quorvane.bash-completion)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND ${HELP2MAN} --no-info --section=1 --source=Quorvane
          "--name=apply update rules to the form files of Delphi VCL projects"
          --output=${CMAKE_CURRENT_BINARY_DIR}/quorvane.1 $<TARGET_FILE:quorvane>
  # -n: no name or time in the header, so the same program gives the same file.
  COMMAND ${GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/quorvane.1
  DEPENDS quorvane
  COMMENT "Manual page quorvane(1) from quorvane --help")
add_custom_command(
  OUTPUT ${completion}
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/make-bash-completion $<TARGET_FILE:quorvane> ${completion}
  DEPENDS quorvane ${PROJECT_SOURCE_DIR}/packaging/make-bash-completion
  COMMENT "Bash completion of quorvane from quorvane --help")
add_custom_target(quorvane_help_pages ALL DEPENDS ${man_page} ${completion})

install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quorvane)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${doc_dir})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/forms ${PROJECT_SOURCE_DIR}/examples/rules
        DESTINATION ${doc_dir}/examples PATTERN "_backup_log" EXCLUDE)
# A native package's change log, compressed as Debian's policy wants it.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(quorvane_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorvane maintainers <maintainers@quorvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "apply update rules to the form files of Delphi VCL projects")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane finds every text form file (*.dfm) below a directory and applies a
table of update rules to each: it sets property values, deletes properties and
renames component classes. A test run reports every change without writing; a
real run keeps backups and a log, and can be undone. Rule tables can be kept as
table text (.tsv, .csv) in version control, and a check run gates CI.
.
The window edits the rule table in a grid; the command line (quorvane run)
needs no display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program and its window module link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts forms of Windows programs name (MS Sans Serif, Tahoma), for the window's look.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS bash-completion)
include(CPack)
