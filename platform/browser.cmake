# The platform layer of the web page: each program a WebAssembly module of its own
# (MODULARIZE, exported as ZorbixProgram_<name>) that blocks with ASYNCIFY.

add_library(zorbix_platform ${platform_sources} browser_program_start.cpp
  browser_results_journal.cpp browser_processors.cpp)

# The back end that every program links: the same key decoder and renderer as
# on the terminal.
add_library(zorbix_terminal
  ${back_end_sources}
  browser_console.cpp
  browser_js_page.cpp
  browser_program_main.cpp
)
target_link_libraries(zorbix_terminal PUBLIC zorbix_platform)

# The module's export name follows the program's file name.
set(program_name
    "$<IF:$<BOOL:$<TARGET_PROPERTY:OUTPUT_NAME>>,$<TARGET_PROPERTY:OUTPUT_NAME>,$<TARGET_PROPERTY:NAME>>")
target_link_options(zorbix_terminal INTERFACE
  "SHELL:-s MODULARIZE=1"
  "SHELL:-s EXPORT_NAME=ZorbixProgram_${program_name}"
  "SHELL:-s ASYNCIFY=1"
  "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
  "SHELL:-s EXIT_RUNTIME=1"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency"
)
