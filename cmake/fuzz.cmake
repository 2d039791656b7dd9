# The readers of outside data, each behind one libFuzzer entry point in tests/fuzz/<target>.cpp. With TIDE_FUZZ (the
# `fuzz` preset, clang) each becomes a fuzzer; otherwise a program that feeds it every file of its corpus,
# tests/fuzz/corpus/<target>/, as a test with the label `fuzz`. A target links only the layer it needs. Fuzzing:
#
#     cmake --preset release && cmake --build build --target content    # the content that the fuzzers read
#     cmake --preset fuzz && cmake --build build/fuzz --target fuzz_tables
#     build/fuzz/bin/fuzz_tables -max_total_time=180 NEW_FOLDER tests/fuzz/corpus/tables
#
# The readers of JSON find more with `-dict=tests/fuzz/json.dict`. An input that crashes goes into the corpus once the
# reader is mended.
option(TIDE_FUZZ "Build the readers' fuzzers (clang only)" OFF)

set(TIDE_FUZZ_TARGETS
    markup:tide_engine
    bundle:tide_engine
    manifest:tide_framework
    tables:tide_game
    remote_texts:tide_game
    save_records:tide_support
    web_replies:tide_support)

foreach(entry IN LISTS TIDE_FUZZ_TARGETS)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 target)
    list(GET entry 1 layer)
    set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${target})
    if(TIDE_FUZZ)
        tide_program(fuzz_${target} SOURCES tests/fuzz/${target}.cpp ABOVE ${layer})
        target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    else()
        tide_program(fuzz_${target} SOURCES tests/fuzz/${target}.cpp tests/fuzz/corpus_main.cpp ABOVE ${layer})
        add_test(NAME Fuzz.${target} COMMAND fuzz_${target} ${corpus} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        set_tests_properties(Fuzz.${target} PROPERTIES LABELS fuzz TIMEOUT 600)
    endif()
    if(NOT TIDE_FUZZ AND layer STREQUAL "tide_support")
        add_dependencies(fuzz_${target} content)
    endif()
endforeach()

# The fuzzers read the content that the release build baked, rather than bake it again under the sanitizers.
if(TIDE_FUZZ)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/build/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
endif()
