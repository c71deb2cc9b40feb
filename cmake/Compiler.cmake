set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers that leave members at their defaults are our way to pass options. Fused multiply-adds
# would make a run differ from one processor to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports an impossible overlap inside std::string's operator+ (its bug 105329).
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Warnings stop the build for developers and CI, but never for a player: a compiler newer than ours may warn of
# something new, and the game should still build.
option(VEXA_WERROR "Stop the build at any warning" OFF)
if(VEXA_WERROR)
    add_compile_options(-Werror)
    # g++ 13 and later raise false alarms that stay warnings: once the standard containers are inlined, a vector's
    # insert taken for a write into a region of size 0, an optional's flag or a vector's pointers taken to be read
    # before they are set; and any reference that a call returns taken to point into the call's temporary arguments.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 13)
        add_compile_options(-Wno-error=stringop-overflow -Wno-error=maybe-uninitialized -Wno-error=dangling-reference)
    endif()
endif()
# Exported names make the stack traces in the log readable.
add_link_options(-rdynamic)

set(VEXA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(VEXA_SANITIZERS)
    add_compile_options(-fsanitize=${VEXA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VEXA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
