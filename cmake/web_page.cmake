# The browser build's page: the game as tarvolin.js and tarvolin.wasm, its fonts preloaded from
# tarvolin.data, and the page's own files from web/, in one folder of static files that any web
# host can serve (build-web/site).
set(site ${CMAKE_BINARY_DIR}/site)
set_target_properties(tarvolin PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(tarvolin PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/fonts@/assets/fonts")
set_property(TARGET tarvolin APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js
             ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf
             ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf)

# The page, its manifest and icons, and the service worker, which names this build's files so a
# new build replaces what an old one left in the browser's cache.
set(page_files index.html page.css page.js manifest.webmanifest)
set(page_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${site}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${site}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${f} VERBATIM)
  list(APPEND page_outputs ${site}/${f})
endforeach()
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
add_custom_command(OUTPUT ${site}/icon-192.png ${site}/icon-512.png
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/icons.mjs ${site}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/icons.mjs VERBATIM)
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/service_worker.mjs
          ${CMAKE_SOURCE_DIR}/web/sw.js ${site}
  DEPENDS tarvolin ${page_outputs} ${site}/icon-192.png ${site}/icon-512.png
          ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/service_worker.mjs
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${site}/sw.js)

# The headless driver built the same way, for the test that compares its save with the desktop's
# (tests/web): build-web/sim/, outside the page's folder. Its main runs when the test calls it.
set_target_properties(tarvolin-sim PROPERTIES SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sim)
target_link_options(tarvolin-sim PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=callMain,FS "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js")
set_property(TARGET tarvolin-sim APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
