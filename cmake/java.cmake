# The JDK that the SDK bridge's JNI layer is built and tested against: Debian's OpenJDK 17,
# unless JAVA_HOME names another. Another JDK may be installed too, so it is not left to a
# search of the PATH.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE debian_arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(debian_arch AND IS_DIRECTORY /usr/lib/jvm/java-17-openjdk-${debian_arch})
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-${debian_arch})
  else()
    file(GLOB jdk17_homes LIST_DIRECTORIES true /usr/lib/jvm/java-17-openjdk-*)
    list(GET jdk17_homes 0 JAVA_HOME)
  endif()
endif()
message(STATUS "Java home: ${JAVA_HOME}")

find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 --release 8 -Xlint:-options)
