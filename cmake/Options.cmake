set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Tables name only the columns that differ from their defaults, hence no missing-field warning.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition)

set(MARQUELLE_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(MARQUELLE_SANITIZE)
    add_compile_options(-fsanitize=${MARQUELLE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${MARQUELLE_SANITIZE})
endif()

set(MARQUELLE_PACK ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the default pack is baked")
