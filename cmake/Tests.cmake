# One test program, run in shards; every driver script under tests/flows; the screens in every language; and the
# checks of content and layers.
enable_testing()

cogkeep_batches(test_batches tests)
add_library(tests OBJECT ${test_batches})
target_precompile_headers(tests PRIVATE <cmake/Precompiled.h> <gtest/gtest.h> <gmock/gmock.h>)

cogkeep_program(cogkeep-tests)
target_link_libraries(cogkeep-tests PRIVATE tests driver gtest gmock gtest_main cpp-httplib)

set(shard_count 8)
foreach(shard RANGE 1 ${shard_count})
  math(EXPR index "${shard} - 1")
  add_test(NAME unit/${shard} COMMAND cogkeep-tests --gtest_brief=1)
  set_tests_properties(unit/${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${shard_count};GTEST_SHARD_INDEX=${index}")
endforeach()

file(GLOB flows CONFIGURE_DEPENDS tests/flows/*.drive)
foreach(flow IN LISTS flows)
  cmake_path(GET flow STEM name)
  add_test(NAME flow/${name} COMMAND cogkeep-drive ${flow})
endforeach()

# Every screen of tools/shots, audited in each language but English.
foreach(language ZH_CN ZH_TW JP KR TH HI DE ES FR IT PT RU ID MS VN)
  add_test(NAME languages/${language} COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/audit_languages.py
           --jobs 1 --driver $<TARGET_FILE:cogkeep-drive> ${language})
endforeach()

add_test(NAME content WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND Python3::Interpreter tools/content/check.py --output ${PROJECT_BINARY_DIR}/assets)
add_test(NAME layers COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers.py)
add_test(NAME content-tools WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
         COMMAND Python3::Interpreter -m unittest discover tests/content)

# The fuzz tests start from the documents kept beside them.
set_source_files_properties(${PROJECT_BINARY_DIR}/batches/tests_fuzz.cpp PROPERTIES COMPILE_DEFINITIONS
                            "COGKEEP_FUZZ_CORPUS=\"${PROJECT_SOURCE_DIR}/tests/fuzz/corpus\"")

# Short runs of the soak and of the kills; tools/soak.py and tools/kill.py make the long ones.
add_test(NAME soak COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/soak.py --drive $<TARGET_FILE:cogkeep-drive>
                           --taps 1500 --runs 3 --launches 2 --jobs 1)
add_test(NAME kills COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/kill.py --drive $<TARGET_FILE:cogkeep-drive>
                            --kills 12 --jobs 1 --longest 1.5)
# The fourth stage's lesson, killed at each of its moments and resumed; `--kinds lessons` alone sweeps every battle.
add_test(NAME kills-lessons COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/kill.py
                                    --drive $<TARGET_FILE:cogkeep-drive> --kinds lessons --battles "stage 4" --jobs 2)
set_tests_properties(soak kills PROPERTIES TIMEOUT 600)
# Under the sanitizers its 19 battles take some ten minutes on one driver.
set_tests_properties(kills-lessons PROPERTIES TIMEOUT 1800 PROCESSORS 2)
