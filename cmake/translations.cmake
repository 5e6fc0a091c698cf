# SPDX-License-Identifier: MIT
# The messages outside the screen in other languages: po/<language>.po compiled with msgfmt
# (gettext) into the build tree's locale/<language>/LC_MESSAGES/kalvimorena.mo, and installed to
# share/locale. Without msgfmt the program is built all the same, in English only.
#
#   cmake --build build --target kalvimorena_pot    updates po/kalvimorena.pot and merges it
#                                                    into every po/<language>.po (xgettext)
#
# As gettext has it, po/LINGUAS names the languages (blank-separated, one a line, # begins a
# comment) and po/POTFILES.in the sources whose messages are translated (one a line, relative
# to the tree's top). A new language is po/<language>.po and its line in LINGUAS.
function(kalvimorena_po_list file out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/po/${file} lines)
  set(items)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(APPEND items ${words})
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/po/${file})
endfunction()
kalvimorena_po_list(LINGUAS KALVIMORENA_LANGUAGES)
kalvimorena_po_list(POTFILES.in message_sources)
# Where questions on the messages go (the template's Report-Msgid-Bugs-To): the maintainers, the
# package's contact too (install.cmake).
set(KALVIMORENA_MAINTAINERS_ADDRESS maintainers@kalvimorena.invalid)
set(KALVIMORENA_BUILD_LOCALEDIR ${CMAKE_BINARY_DIR}/locale)

find_program(MSGFMT_PROGRAM msgfmt)
if(MSGFMT_PROGRAM)
  set(catalogues)
  foreach(language ${KALVIMORENA_LANGUAGES})
    set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
    set(folder ${KALVIMORENA_BUILD_LOCALEDIR}/${language}/LC_MESSAGES)
    add_custom_command(
      OUTPUT ${folder}/kalvimorena.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      # --check: every translated format has the original's conversions.
      COMMAND ${MSGFMT_PROGRAM} --check -o ${folder}/kalvimorena.mo ${po}
      DEPENDS ${po}
      COMMENT "Compiling the ${language} messages"
      VERBATIM)
    list(APPEND catalogues ${folder}/kalvimorena.mo)
    install(FILES ${folder}/kalvimorena.mo
            DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
    set_property(TARGET uninstall APPEND PROPERTY KALVIMORENA_INSTALL_FOLDERS
                 ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  endforeach()
  add_custom_target(kalvimorena_messages ALL DEPENDS ${catalogues})
else()
  message(WARNING "msgfmt (package gettext) not found: the program is built without its "
                  "messages in other languages")
endif()

find_program(XGETTEXT_PROGRAM xgettext)
find_program(MSGMERGE_PROGRAM msgmerge)
# How the template is made from the sources, for the target below and the test that the
# translations are up to date with them (tests/package/). The marks: Translated and
# ForTranslation (console/messages.h) take a text, Complain a format.
set(KALVIMORENA_XGETTEXT_OPTIONS
    --language=C++ --from-code=UTF-8 --keyword=Translated --keyword=ForTranslation
    --keyword=Complain --flag=Complain:1:c-format --add-comments=TRANSLATORS
    --package-name=kalvimorena --package-version=${PROJECT_VERSION}
    --msgid-bugs-address=${KALVIMORENA_MAINTAINERS_ADDRESS}
    "--copyright-holder=KALVIMORENA developers" --no-location --sort-output)
set(KALVIMORENA_MESSAGE_SOURCES ${message_sources})
if(XGETTEXT_PROGRAM AND MSGMERGE_PROGRAM)
  set(merges)
  foreach(language ${KALVIMORENA_LANGUAGES})
    list(APPEND merges COMMAND ${MSGMERGE_PROGRAM} --quiet --update --backup=none --no-location
         --sort-output ${PROJECT_SOURCE_DIR}/po/${language}.po ${PROJECT_SOURCE_DIR}/po/kalvimorena.pot)
  endforeach()
  add_custom_target(
    kalvimorena_pot
    COMMAND ${XGETTEXT_PROGRAM} ${KALVIMORENA_XGETTEXT_OPTIONS} -o po/kalvimorena.pot
            ${message_sources}
    ${merges}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating po/kalvimorena.pot and the translations"
    VERBATIM)
endif()
