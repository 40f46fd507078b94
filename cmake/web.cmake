# The web build's settings and libraries. The game throws and catches (a bad table row, a bad
# record), so exceptions are on, as WebAssembly's own, which cost nothing until thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The header-only libraries are the host's Debian packages, seen
# through a folder of links of their own so that the host's C library headers stay out of the
# WebAssembly build; pugixml is compiled from its Debian source (scripts/install-web-deps).
# The targets carry the desktop build's names, so the layers are declared once for both.
set(host_headers ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir fmt nlohmann glm fast_float stb)
  if(NOT EXISTS ${host_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(web_host_headers INTERFACE)
target_include_directories(web_host_headers SYSTEM INTERFACE ${host_headers} ${host_headers}/stb)
# {fmt}'s compiled part is the host's; its header-only form needs none.
target_compile_definitions(web_host_headers INTERFACE FMT_HEADER_ONLY)
foreach(name fmt::fmt nlohmann_json::nlohmann_json glm::glm PkgConfig::STB)
  add_library(${name} ALIAS web_host_headers)
endforeach()

set(pugixml_source ${CMAKE_SOURCE_DIR}/build/web-deps/pugixml/src)
if(NOT EXISTS ${pugixml_source}/pugixml.cpp)
  message(FATAL_ERROR "no pugixml source in ${pugixml_source}: run scripts/install-web-deps")
endif()
add_library(web_pugixml STATIC ${pugixml_source}/pugixml.cpp)
target_include_directories(web_pugixml SYSTEM PUBLIC ${pugixml_source})
target_compile_options(web_pugixml PRIVATE -w)  # not our code
add_library(PkgConfig::PUGIXML ALIAS web_pugixml)

# zlib (the transfer codes) from its Debian source too: the parts that pack and unpack in memory.
enable_language(C)
set(zlib_source ${CMAKE_SOURCE_DIR}/build/web-deps/zlib)
if(NOT EXISTS ${zlib_source}/inflate.c)
  message(FATAL_ERROR "no zlib source in ${zlib_source}: run scripts/install-web-deps")
endif()
add_library(web_zlib STATIC
  ${zlib_source}/adler32.c ${zlib_source}/crc32.c ${zlib_source}/deflate.c
  ${zlib_source}/inffast.c ${zlib_source}/inflate.c ${zlib_source}/inftrees.c
  ${zlib_source}/trees.c ${zlib_source}/zutil.c)
target_include_directories(web_zlib SYSTEM PUBLIC ${zlib_source})
target_compile_options(web_zlib PRIVATE -w)  # not our code
add_library(ZLIB::ZLIB ALIAS web_zlib)
