# The JDK that the SDK bridge's JNI layer is built and tested against: Debian's OpenJDK 17,
# unless JAVA_HOME names another. Another JDK may be installed too, so it is not left to a
# search of the PATH. The game itself never loads a VM: without a JDK it builds with the local
# SDK only and the JVM tests are left out (COCOA_JVM_BRIDGE says which).
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE debian_arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(debian_arch AND IS_DIRECTORY /usr/lib/jvm/java-17-openjdk-${debian_arch})
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-${debian_arch})
  else()
    file(GLOB jdk17_homes LIST_DIRECTORIES true /usr/lib/jvm/java-17-openjdk-*)
    if(jdk17_homes)
      list(GET jdk17_homes 0 JAVA_HOME)
    endif()
  endif()
endif()

find_package(JNI COMPONENTS JVM)
find_package(Java 17 COMPONENTS Development)
if(JNI_FOUND AND Java_FOUND)
  set(COCOA_JVM_BRIDGE ON)
  message(STATUS "Java bridge: built against the JDK in ${JAVA_HOME}")
  include(UseJava)
  set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 --release 8 -Xlint:-options)
else()
  set(COCOA_JVM_BRIDGE OFF)
  message(STATUS "Java bridge: left out (no JDK 17 found); the game uses the local SDK")
endif()
