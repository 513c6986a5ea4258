# The shared shape of the timed training series.

target_sources(zorbix_kit PRIVATE ${CMAKE_CURRENT_LIST_DIR}/training_series.cpp)

zorbix_unit_tests(series_tests ${CMAKE_CURRENT_LIST_DIR}/training_series_test.cpp LIBS zorbix_kit)
