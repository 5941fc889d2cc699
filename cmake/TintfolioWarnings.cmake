# Compiler settings every Tintfolio target shares: pedantic warnings, strict IEEE arithmetic
# (the colour rules depend on exact float rounding), the optional sanitizers and the coverage
# that fuzzing needs.
add_library(tintfolio_options INTERFACE)
target_compile_options(tintfolio_options INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off)
if(TINTFOLIO_WERROR)
  target_compile_options(tintfolio_options INTERFACE -Werror)
endif()
if(TINTFOLIO_SANITIZE)
  target_compile_options(tintfolio_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
  target_link_options(tintfolio_options INTERFACE -fsanitize=address,undefined)
endif()
if(TINTFOLIO_FUZZ)
  target_compile_options(tintfolio_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
