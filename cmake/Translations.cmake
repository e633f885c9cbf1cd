# Translations: `cmake --build build --target update_translations` collects the strings of src/
# into translations/*.ts (lupdate); every build turns them into .qm files in share/pellucidan/i18n,
# where the start-up looks for them, built and installed alike.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
# plurals_en.ts holds only the plural forms of the English texts ("%n match(es)" → "1 match",
# "2 matches"); it is loaded under every other translation.
set(PELLUCIDAN_TS_FILES ${CMAKE_SOURCE_DIR}/translations/pellucidan_fr.ts)
set(PELLUCIDAN_PLURAL_TS_FILE ${CMAKE_SOURCE_DIR}/translations/plurals_en.ts)
set_source_files_properties(${PELLUCIDAN_TS_FILES} ${PELLUCIDAN_PLURAL_TS_FILE} PROPERTIES OUTPUT_LOCATION ${PELLUCIDAN_DATA_DIR}/i18n)
qt_add_lrelease(pellucidan TS_FILES ${PELLUCIDAN_TS_FILES} ${PELLUCIDAN_PLURAL_TS_FILE} QM_FILES_OUTPUT_VARIABLE PELLUCIDAN_QM_FILES)
add_custom_target(update_translations
  COMMAND Qt6::lupdate -no-obsolete -locations none -extensions cpp,h ${CMAKE_SOURCE_DIR}/src
          -ts ${PELLUCIDAN_TS_FILES}
  COMMAND Qt6::lupdate -pluralonly -no-obsolete -locations none -extensions cpp,h ${CMAKE_SOURCE_DIR}/src
          -ts ${PELLUCIDAN_PLURAL_TS_FILE}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  VERBATIM)
install(FILES ${PELLUCIDAN_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/pellucidan/i18n)
