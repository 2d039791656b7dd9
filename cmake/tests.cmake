# One test program per folder of tests/, whose name is the CTest label of its tests.
enable_testing()
include(GoogleTest)
find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(tide_test_main OBJECT tests/support/main.cpp)
target_link_libraries(tide_test_main PUBLIC tide_common GTest::gmock)
target_precompile_headers(tide_test_main PRIVATE ${TIDE_PRECOMPILED_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
# Tests link the machine code alone (see TIDE_WHOLE_PROGRAM), so their own files carry nothing more.
if(TIDE_WHOLE_PROGRAM)
    target_compile_options(tide_test_main PRIVATE -fno-lto)
endif()

file(GLOB test_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/*)
list(FILTER test_folders EXCLUDE REGEX "/tests/(support|fuzz)$")
foreach(folder IN LISTS test_folders)
    cmake_path(GET folder FILENAME label)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        continue()
    endif()
    add_executable(test_${label} ${sources})
    target_link_libraries(test_${label} PRIVATE tide_test_main tide_support)
    target_precompile_headers(test_${label} REUSE_FROM tide_test_main)
    if(TIDE_WHOLE_PROGRAM)
        target_compile_options(test_${label} PRIVATE -fno-lto)
        target_link_options(test_${label} PRIVATE -fno-lto)
    endif()
    add_dependencies(test_${label} content)
    if(label STREQUAL "app")
        add_dependencies(test_${label} tidemarket)
    elseif(label STREQUAL "bake")
        target_link_libraries(test_${label} PRIVATE tide_bake)
    elseif(label MATCHES "^(platform|publisher)$")
        target_link_libraries(test_${label} PRIVATE PkgConfig::HTTPLIB PkgConfig::MACHINE)
    endif()
    gtest_discover_tests(test_${label} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES LABELS ${label} TIMEOUT 600)
endforeach()

include(cmake/fuzz.cmake)

# Under the sanitizers each shot takes seconds, and all of them many minutes; one shot of each kind of screen still
# walks every drawing path there.
set(TIDE_GALLERY_SHOTS)
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize")
    set(TIDE_GALLERY_SHOTS
        launch kit tips_toasts level_1001 level_hud_in_level level_special_event object_description pickup_pincer_show
        bag chapters next_chapter UIHome hall UIWareHouse UIOnshelf UILevelUp dig_digging shake_tree_falling fishing_aim
        insect_game blind_box_open pick_tree_view grass museum UICollection UIHire UIWorkerDetail UIAutoGather UIDebate
        UISeatoolShop UISignReward UISetting UIPIPL UIAnnouncement console)
endif()
add_test(NAME Gallery.DrawsEveryShot COMMAND gallery ${CMAKE_BINARY_DIR}/gallery --size 360x640 ${TIDE_GALLERY_SHOTS})
set_tests_properties(Gallery.DrawsEveryShot PROPERTIES LABELS tools TIMEOUT 1800)

add_test(NAME Install.RunsFromAnyFolder COMMAND ${CMAKE_SOURCE_DIR}/tests/install/runs_installed.sh ${CMAKE_BINARY_DIR})
set_tests_properties(Install.RunsFromAnyFolder PROPERTIES LABELS install TIMEOUT 120)

# A short random run from a new save and from a late one; `monkey --runs` plays long ones by hand.
set(TIDE_MONKEY_INPUTS 1000)
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize")
    set(TIDE_MONKEY_INPUTS 200)
endif()
add_test(NAME Monkey.ShortRun COMMAND monkey --seed 1 --inputs ${TIDE_MONKEY_INPUTS} --both)
set_tests_properties(Monkey.ShortRun PROPERTIES LABELS "tools;reliability" TIMEOUT 600)
# A longer run from a new save, which plays the first level into its bag and goes on at the home.
add_test(NAME Monkey.PlaysTheFirstLevelIntoItsBag COMMAND monkey --seed 13000 --inputs 1200)
set_tests_properties(Monkey.PlaysTheFirstLevelIntoItsBag PROPERTIES LABELS "tools;reliability" TIMEOUT 600)
add_dependencies(test_reliability monkey tidemarket)

# One short run of each measurement, to show that the benchmark still works; its figures decide nothing here.
add_test(NAME Bench.MeasuresEveryLine COMMAND bench --quick --size 360x640)
set_tests_properties(Bench.MeasuresEveryLine PROPERTIES LABELS tools TIMEOUT 600)
# The listing of the replayed hall frame's calls, ranged ones among them.
add_test(NAME Bench.ListsEveryCallOfTheReplayedFrame COMMAND bench --only replay --draws --quick --size 360x640)
set_tests_properties(Bench.ListsEveryCallOfTheReplayedFrame PROPERTIES LABELS tools TIMEOUT 600
                     FAIL_REGULAR_EXPRESSION "all 0 calls")

# One whole game, from a new save to the last level, by input alone and without a single video.
# Under the sanitizers the whole game would take many minutes; its first chapter still walks every kind of level.
set(TIDE_PLAYTHROUGH_END)
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize")
    set(TIDE_PLAYTHROUGH_END --until 1008)
endif()
add_test(NAME Playthrough.FinishesTheGameWithoutVideos COMMAND playthrough --seed 1 --no-videos ${TIDE_PLAYTHROUGH_END})
set_tests_properties(Playthrough.FinishesTheGameWithoutVideos PROPERTIES LABELS tools TIMEOUT 600)
