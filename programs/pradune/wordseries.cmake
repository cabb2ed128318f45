# The picture sheets of the word-and-text series MotsEnTas, MotsFaceTrous and
# Rizudarodaru, drawn from their descriptions in pictures/.
vantelo_picture_sheet(pictures/imamotstas1.sheet imamotsTas1.pdn)

# The text pictures of Rizudarodaru and its grid picture, drawn by make_texts
# from the blocks of data/dataPraduneSuite2.pdn and the emojis of the
# illustrations; the stamp stands for all of them.
set(rizu_source ${CMAKE_CURRENT_SOURCE_DIR}/data/dataPraduneSuite2.pdn)
set(rizu_illustrations ${CMAKE_CURRENT_SOURCE_DIR}/pictures/rizutextes.illustrations)
set(rizu_stamp ${CMAKE_CURRENT_BINARY_DIR}/rizutextes.stamp)
add_custom_command(OUTPUT ${rizu_stamp}
  COMMAND make_texts ${rizu_source} ${SUITE_DIR} ${rizu_illustrations}
  COMMAND ${CMAKE_COMMAND} -E touch ${rizu_stamp}
  DEPENDS ${rizu_source} ${rizu_illustrations} make_texts
  COMMENT "Drawing the texts of Rizudarodaru" VERBATIM)
add_custom_target(textes_rizudarodaru ALL DEPENDS ${rizu_stamp})
add_dependencies(picture_sheets textes_rizudarodaru)
