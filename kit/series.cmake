# The shared shape of the timed training series and the grid their problems stand in.

target_sources(zorbix_kit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/training_series.cpp
  ${CMAKE_CURRENT_LIST_DIR}/problem_grid.cpp
)

zorbix_unit_tests(series_tests
  ${CMAKE_CURRENT_LIST_DIR}/training_series_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/problem_grid_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_journal_test.cpp
  LIBS zorbix_kit
)
