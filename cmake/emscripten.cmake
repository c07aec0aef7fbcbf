# The WebAssembly flags of tubora, for every build with Debian's emscripten
# (emcmake cmake): the sizing library and whatever links it, the Node.js test
# programs here and a web front alike.
#
# The sizing rules report faults as C++ exceptions, and emscripten leaves catching
# them off unless every object and the link ask for it. The web app takes
# WebAssembly's own exception handling, which current browsers have: emscripten's
# JavaScript way sends every call that may throw out through JavaScript and back,
# which makes a long schedule several times slower.
if(TUBORA_WEB)
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# Debian's emscripten runs its JavaScript optimizer at the link of an optimised
# build, and that finds Debian's acorn module only on this search path.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# emcmake hands Node.js the flag --experimental-wasm-threads for threaded programs,
# and a current Node.js refuses to start with it; nothing here uses threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# A program run under Node.js, such as a test suite. The .wasm goes inside the .js:
# the loader fetches a separate .wasm with fetch(), which a current Node.js has but
# which cannot load a local path, even in a program built for Node.js only.
add_library(tubora_node_program INTERFACE)
target_link_options(tubora_node_program INTERFACE -sENVIRONMENT=node -sSINGLE_FILE=1)
