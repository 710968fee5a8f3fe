# Installing and packaging: the program, its shipped files, the menu entry,
# icons drawn by the program's own letters, AppStream metainfo with
# screenshots of its screens, the manual page; CPack makes the .deb.
include(GNUInstallDirs)

set(TOLIMBO_APP_ID "org.tolimbo.Tolimbo")
set(TOLIMBO_HOMEPAGE "https://tolimbo.org" CACHE STRING "The project's web page, named in the metainfo and the package")
set(TOLIMBO_SCREENSHOT_URL "${TOLIMBO_HOMEPAGE}/screenshots" CACHE STRING
    "Where the screenshots in build/screenshots are published")
set(TOLIMBO_MAINTAINER "The Tolimbo developers <maintainers@users.noreply.c-seed-1cc42fb9.example>" CACHE STRING
    "The package's maintainer")
set(tolimbo_icon_sizes 16 22 24 32 48 64 128 256)

# Everything shipped is gathered in build/data (the hand libraries are built
# there too): the program in build/ seeds a user's folder from it, and it is
# what gets installed.
file(GLOB tolimbo_data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
foreach(file ${tolimbo_data_files})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${CMAKE_BINARY_DIR}/data/${name} COPYONLY)
endforeach()

# Icons and screenshots, drawn by the program's own code.
set(tolimbo_icons)
foreach(size ${tolimbo_icon_sizes})
  list(APPEND tolimbo_icons ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${TOLIMBO_APP_ID}.png)
endforeach()
set(tolimbo_screenshots
    ${CMAKE_BINARY_DIR}/screenshots/word-apple.png
    ${CMAKE_BINARY_DIR}/screenshots/letter-b.png
    ${CMAKE_BINARY_DIR}/screenshots/word-house.png)
add_custom_command(
  OUTPUT ${tolimbo_icons} ${tolimbo_screenshots}
  COMMAND tolimbo-art icons ${CMAKE_BINARY_DIR}/icons ${TOLIMBO_APP_ID} ${tolimbo_icon_sizes}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/screenshots
  COMMAND tolimbo-art screenshots ${CMAKE_BINARY_DIR}/screenshots
  DEPENDS tolimbo-art
  COMMENT "Drawing the icons and screenshots"
  VERBATIM)
add_custom_target(desktop_art ALL DEPENDS ${tolimbo_icons} ${tolimbo_screenshots})

# The metainfo's screenshots, captioned as the tool captions them.
set(TOLIMBO_SCREENSHOTS_XML "")
foreach(shot "word-apple.png|A letter brings up a word and its picture, drawn stroke by stroke"
             "letter-b.png|The first level: the screen fills with the letter pressed"
             "word-house.png|At the word levels each word comes with its own picture")
  string(REPLACE "|" ";" shot "${shot}")
  list(GET shot 0 file)
  list(GET shot 1 caption)
  set(type "")
  if(TOLIMBO_SCREENSHOTS_XML STREQUAL "")
    set(type " type=\"default\"")
  endif()
  string(APPEND TOLIMBO_SCREENSHOTS_XML
         "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
         "      <image type=\"source\" width=\"960\" height=\"600\">${TOLIMBO_SCREENSHOT_URL}/${file}</image>\n"
         "    </screenshot>\n")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/dist/tolimbo.desktop.in ${CMAKE_BINARY_DIR}/dist/${TOLIMBO_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/tolimbo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${TOLIMBO_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/tolimbo.1.in ${CMAKE_BINARY_DIR}/dist/tolimbo.1 @ONLY)

if(TARGET tolimbo)
  target_compile_definitions(tolimbo PRIVATE TOLIMBO_VERSION="${PROJECT_VERSION}"
                                             TOLIMBO_INSTALLED_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/tolimbo")
  install(TARGETS tolimbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolimbo)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${CMAKE_BINARY_DIR}/dist/${TOLIMBO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/dist/${TOLIMBO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_BINARY_DIR}/dist/tolimbo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The checks a package must pass, with the suite when the validators are there.
if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_file_valid
             COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/dist/${TOLIMBO_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME metainfo_valid
             COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                     ${CMAKE_BINARY_DIR}/dist/${TOLIMBO_APP_ID}.metainfo.xml)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolimbo)
set(CPACK_PACKAGE_VENDOR "The Tolimbo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letters, words and pictures for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A child presses a key and the letter appears in big drawn letters; at the word levels a word that begins with that letter appears with a picture drawn stroke by stroke, some moving, some with a tune. At the top level the child types, and a spelled word brings up its picture. Six levels, the child's own words, the alphabet and counting songs; full screen, with the keys that end it kept for the parents.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLIMBO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOLIMBO_HOMEPAGE}")
# The run-time libraries the program links (SDL2, the C++ library), as dpkg finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
