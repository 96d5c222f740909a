# Compile options shared by every target of the project. Targets opt in through
# sonalyne_target_defaults() so third-party code built alongside is not affected.

add_library(sonalyne_options INTERFACE)
target_compile_options(sonalyne_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(SONALYNE_WERROR)
  target_compile_options(sonalyne_options INTERFACE -Werror)
endif()
if(SONALYNE_SANITIZE)
  target_compile_options(sonalyne_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(sonalyne_options INTERFACE -fsanitize=address,undefined)
endif()
if(SONALYNE_FUZZ)
  target_compile_options(sonalyne_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(sonalyne_options INTERFACE -fsanitize=address,undefined)
endif()

function(sonalyne_target_defaults target)
  target_link_libraries(${target} PRIVATE sonalyne_options)
endfunction()
