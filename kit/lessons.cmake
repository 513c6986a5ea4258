# Lesson files, their viewer and the lookup of program and data files.

# The file format on its own, for the lesson-file writer as well.
add_library(zorbix_lesson_file STATIC ${CMAKE_CURRENT_LIST_DIR}/lesson_file.cpp)
target_link_libraries(zorbix_kit PUBLIC zorbix_lesson_file)

target_sources(zorbix_kit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/file_lookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_paging.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_viewer.cpp
)

zorbix_unit_tests(lesson_tests
  ${CMAKE_CURRENT_LIST_DIR}/lesson_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_lookup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_viewer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_paging_test.cpp
  LIBS zorbix_kit
)
target_compile_definitions(lesson_tests PRIVATE
  LESSON_TESTS_BINARY_DIR="$<TARGET_FILE_DIR:lesson_tests>")
