# The finger-spelling picture libraries, built from the hands' vector source by
# the project's own tools: build/data/FSIGNLRG.GXL (A.PCC-Z.PCC, large) and
# build/data/FSIGNSML.GXL (A.PCS-Z.PCS, small), beside the other shipped files:
# the program seeds a user's folder from there and they are installed with them.
set(hand_source ${CMAKE_SOURCE_DIR}/art/hands/handshapes.txt)
set(hand_images ${CMAKE_BINARY_DIR}/hands)
set(hand_libraries ${CMAKE_BINARY_DIR}/data/FSIGNLRG.GXL ${CMAKE_BINARY_DIR}/data/FSIGNSML.GXL)
set(large_hands)
set(small_hands)
foreach(letter A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
  list(APPEND large_hands ${hand_images}/${letter}.PCC)
  list(APPEND small_hands ${hand_images}/${letter}.PCS)
endforeach()
add_custom_command(
  OUTPUT ${hand_libraries}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND tolimbo-hands ${hand_source} ${hand_images}
  COMMAND tolimbo-library create ${CMAKE_BINARY_DIR}/data/FSIGNLRG.GXL ${large_hands}
  COMMAND tolimbo-library create ${CMAKE_BINARY_DIR}/data/FSIGNSML.GXL ${small_hands}
  DEPENDS ${hand_source} tolimbo-hands tolimbo-library
  COMMENT "Drawing the finger-spelling hands"
  VERBATIM)
add_custom_target(hand_libraries ALL DEPENDS ${hand_libraries})

# Tests look at the hands as built.
if(TARGET tolimbo_tests)
  add_dependencies(tolimbo_tests hand_libraries)
  target_compile_definitions(tolimbo_tests PRIVATE TOLIMBO_HAND_LIBRARIES="${CMAKE_BINARY_DIR}/data")
endif()
# The gallery's sheet of the hands reads them where they are built.
target_compile_definitions(tools_common PRIVATE TOLIMBO_HAND_LIBRARIES="${CMAKE_BINARY_DIR}/data")
add_dependencies(tolimbo-gallery hand_libraries)
