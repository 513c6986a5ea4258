# The palette of platform/cga_palette.txt as C++ for the terminal back end and as
# a script module for the web page's theme, so that both show the same colours.
set(ZORBIX_CGA_PALETTE_FILE ${CMAKE_CURRENT_LIST_DIR}/cga_palette.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORBIX_CGA_PALETTE_FILE})

# Sets names and colours (lists of 16 in screen order; colours as RRGGBB) in the caller.
function(zorbix_read_cga_palette names colours)
  file(STRINGS ${ZORBIX_CGA_PALETTE_FILE} lines REGEX "^[0-9]")
  set(found_names)
  set(found_colours)
  set(expected 0)
  foreach(line ${lines})
    if(NOT line MATCHES "^([0-9]+) ([a-z-]+) ([0-9A-F][0-9A-F]) ([0-9A-F][0-9A-F]) ([0-9A-F][0-9A-F])$"
       OR NOT CMAKE_MATCH_1 EQUAL expected)
      message(FATAL_ERROR "${ZORBIX_CGA_PALETTE_FILE}: colour ${expected} expected, not \"${line}\"")
    endif()
    list(APPEND found_names ${CMAKE_MATCH_2})
    list(APPEND found_colours "${CMAKE_MATCH_3}${CMAKE_MATCH_4}${CMAKE_MATCH_5}")
    math(EXPR expected "${expected} + 1")
  endforeach()
  if(NOT expected EQUAL 16)
    message(FATAL_ERROR "${ZORBIX_CGA_PALETTE_FILE}: 16 colours expected, found ${expected}")
  endif()
  set(${names} ${found_names} PARENT_SCOPE)
  set(${colours} ${found_colours} PARENT_SCOPE)
endfunction()

# Writes the table rows that platform/cga_palette.h includes.
function(zorbix_write_cga_palette_cpp output)
  zorbix_read_cga_palette(names colours)
  set(rows "// Generated from platform/cga_palette.txt.\n")
  foreach(index RANGE 15)
    list(GET names ${index} name)
    list(GET colours ${index} colour)
    string(SUBSTRING ${colour} 0 2 red)
    string(SUBSTRING ${colour} 2 2 green)
    string(SUBSTRING ${colour} 4 2 blue)
    string(APPEND rows "Rgb{0x${red}, 0x${green}, 0x${blue}},  // ${index} ${name}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "${rows}" @ONLY)
endfunction()

# Writes the script module the web page takes its theme from.
function(zorbix_write_cga_palette_js output)
  zorbix_read_cga_palette(names colours)
  list(TRANSFORM colours PREPEND "  \"#")
  list(TRANSFORM colours APPEND "\",")
  list(JOIN colours "\n" entries)
  string(TOLOWER "${entries}" entries)
  file(CONFIGURE OUTPUT ${output} CONTENT
       "// The 16 screen colours in screen order, generated from platform/cga_palette.txt.\nexport const CGA_PALETTE = [\n${entries}\n];\n"
       @ONLY)
endfunction()
