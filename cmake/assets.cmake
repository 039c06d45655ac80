# The embedded pages and the manifest data, compiled into the library `quorvane_assets`.
#
# scripts/embed-assets.mjs compresses every file of ${QUORVANE_WEB_DIST} with brotli into one blob
# (pulled in by an .incbin, so nothing large goes through the compiler) and writes the gperf perfect
# hash over the request paths. The manifest's JSON files are pulled in the same way. The library
# needs nothing from the rest of the program, and the framework links it, so the program and the
# native tests both answer from the real pages.

find_program(NODE_EXECUTABLE node REQUIRED)
find_program(GPERF_EXECUTABLE gperf REQUIRED)

if(NOT EXISTS "${QUORVANE_WEB_DIST}/index.html")
  message(FATAL_ERROR "${QUORVANE_WEB_DIST}/index.html is missing: build the pages first (npm run build)")
endif()

set(QUORVANE_ASSETS_GEN "${CMAKE_BINARY_DIR}/gen/assets")
file(MAKE_DIRECTORY "${QUORVANE_ASSETS_GEN}")

# Content-hashed names come and go with each page build; CONFIGURE_DEPENDS re-globs on every
# build, so an added or removed file regenerates the set as a changed one does.
file(GLOB_RECURSE QUORVANE_DIST_FILES CONFIGURE_DEPENDS LIST_DIRECTORIES false "${QUORVANE_WEB_DIST}/*")
# A removed file leaves no newer input behind, so the list itself is an input too; file(CONFIGURE)
# rewrites it only when the set of names changes.
string(REPLACE ";" "\n" _dist_list "${QUORVANE_DIST_FILES}")
file(CONFIGURE OUTPUT "${QUORVANE_ASSETS_GEN}/dist-files.txt" CONTENT "${_dist_list}\n" @ONLY)

add_custom_command(
  OUTPUT "${QUORVANE_ASSETS_GEN}/table.cpp" "${QUORVANE_ASSETS_GEN}/blob.S" "${QUORVANE_ASSETS_GEN}/blob.bin"
  COMMAND "${NODE_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/scripts/embed-assets.mjs"
          --dist "${QUORVANE_WEB_DIST}" --out "${QUORVANE_ASSETS_GEN}" --gperf "${GPERF_EXECUTABLE}"
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/embed-assets.mjs" "${QUORVANE_ASSETS_GEN}/dist-files.txt"
          ${QUORVANE_DIST_FILES}
  COMMENT "Embedding the pages of ${QUORVANE_WEB_DIST}"
  VERBATIM)

# The manifest's data files, as symbols quorvane_manifest_<name> / quorvane_manifest_<name>_end.
set(QUORVANE_MANIFEST_FILES
  app "${CMAKE_SOURCE_DIR}/manifest/app.json"
  grants "${CMAKE_SOURCE_DIR}/manifest/grants.json"
  icon "${CMAKE_SOURCE_DIR}/manifest/icons/32x32.rgba"
  icon_png "${CMAKE_SOURCE_DIR}/manifest/icons/32x32.png")
set(QUORVANE_MANIFEST_ASM "\t.section .rodata\n")
set(QUORVANE_MANIFEST_DEPS "")
list(LENGTH QUORVANE_MANIFEST_FILES _count)
math(EXPR _last "${_count} - 1")
foreach(_i RANGE 0 ${_last} 2)
  math(EXPR _j "${_i} + 1")
  list(GET QUORVANE_MANIFEST_FILES ${_i} _name)
  list(GET QUORVANE_MANIFEST_FILES ${_j} _file)
  list(APPEND QUORVANE_MANIFEST_DEPS "${_file}")
  string(APPEND QUORVANE_MANIFEST_ASM
    "\t.balign 16\n\t.globl quorvane_manifest_${_name}\n\t.globl quorvane_manifest_${_name}_end\n"
    "quorvane_manifest_${_name}:\n\t.incbin \"${_file}\"\nquorvane_manifest_${_name}_end:\n\t.byte 0\n")
endforeach()
string(APPEND QUORVANE_MANIFEST_ASM "\t.section .note.GNU-stack,\"\",@progbits\n")
file(CONFIGURE OUTPUT "${QUORVANE_ASSETS_GEN}/manifest.S" CONTENT "${QUORVANE_MANIFEST_ASM}" @ONLY)

add_library(quorvane_assets STATIC
  "${QUORVANE_ASSETS_GEN}/table.cpp" "${QUORVANE_ASSETS_GEN}/blob.S" "${QUORVANE_ASSETS_GEN}/manifest.S")
# .incbin hides what the assembler reads from the build's dependency scan.
set_source_files_properties("${QUORVANE_ASSETS_GEN}/blob.S" PROPERTIES
  OBJECT_DEPENDS "${QUORVANE_ASSETS_GEN}/blob.bin")
set_source_files_properties("${QUORVANE_ASSETS_GEN}/manifest.S" PROPERTIES
  OBJECT_DEPENDS "${QUORVANE_MANIFEST_DEPS}")

target_link_libraries(quorvane_framework PUBLIC quorvane_assets)
