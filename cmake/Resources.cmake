# The programs look for their resources in ../share/quindle, seen from their own directory. The build tree gets
# the same shape as an installation: links to resources/, and the fonts copied from the system's packages.
set(QUINDLE_RESOURCE_DIR share/quindle)
set(staged ${PROJECT_BINARY_DIR}/${QUINDLE_RESOURCE_DIR})
file(MAKE_DIRECTORY ${staged}/iPhone/fonts)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources
    ${PROJECT_SOURCE_DIR}/resources/* ${PROJECT_SOURCE_DIR}/resources/iPhone/*)
list(REMOVE_ITEM entries iPhone)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources/${entry} ${staged}/${entry} SYMBOLIC)
endforeach()

foreach(font OpenSans-Bold Roboto-Light Roboto-Regular)
    find_file(QUINDLE_FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES open-sans roboto/unhinted roboto/unhinted/RobotoTTF)
    mark_as_advanced(QUINDLE_FONT_${font})
    configure_file(${QUINDLE_FONT_${font}} ${staged}/iPhone/fonts/${font}.ttf COPYONLY)
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${QUINDLE_RESOURCE_DIR})
install(DIRECTORY ${staged}/iPhone/fonts DESTINATION ${QUINDLE_RESOURCE_DIR}/iPhone)
