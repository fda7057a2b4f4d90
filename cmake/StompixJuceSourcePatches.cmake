# stompix_patch_juce_module_source(target module included expected replacement
#                                  [expected replacement ...])
# Compiles a framework module in a target (one of the stompix_juce libraries) from a copy of the
# module's source file, beside which lies a copy of one of the files that it includes relative
# to itself (`included`, a path below the module's folder) with each expected text replaced.
# Both copies live in the build folder, below <build>/patched-juce-sources/<module>/; the copied
# module source finds every other file in the installed module's folder, and the installed files
# stay as they are. Configuring stops when an expected text does not occur exactly once in the
# installed file (another framework version), so that a patch never goes stale silently, and
# runs again whenever the installed files change.
#
# The texts are positional because they may hold semicolons.
function(stompix_patch_juce_module_source target module included)
    set(module_dir "${JUCE_MODULES_DIR}/${module}")
    set(module_source "${module_dir}/${module}.cpp")
    set(patched_dir "${CMAKE_BINARY_DIR}/patched-juce-sources/${module}")
    set(installed "${module_dir}/${included}")

    foreach(file IN ITEMS "${module_source}" "${installed}")
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "Patching the framework: ${file} is missing.")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endforeach()

    math(EXPR pair_count "(${ARGC} - 3) / 2")
    math(EXPR odd "(${ARGC} - 3) % 2")
    if(pair_count LESS 1 OR odd)
        message(FATAL_ERROR "stompix_patch_juce_module_source: give texts in pairs")
    endif()

    file(READ "${installed}" contents)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last} 2)
        math(EXPR replacement_index "${index} + 1")
        set(expected "${ARGV${index}}")
        set(replacement "${ARGV${replacement_index}}")

        string(REPLACE "${expected}" "" without "${contents}")
        string(LENGTH "${contents}" length)
        string(LENGTH "${without}" length_without)
        string(LENGTH "${expected}" expected_length)
        math(EXPR occurrences "(${length} - ${length_without}) / ${expected_length}")
        if(NOT occurrences EQUAL 1)
            message(FATAL_ERROR
                "Patching the framework: ${installed} holds the text the patch expects "
                "${occurrences} times instead of once:\n  ${expected}\n"
                "The installed JUCE is not the version the patch was made for. If it has the "
                "upstream fix already, drop this patch (see README.md, \"Framework patch\"); "
                "otherwise make the patch fit the new text.")
        endif()
        string(REPLACE "${expected}" "${replacement}" contents "${contents}")
    endforeach()

    # Written only when they change, so that configuring again rebuilds nothing.
    file(WRITE "${patched_dir}/${included}.new" "${contents}")
    configure_file("${patched_dir}/${included}.new" "${patched_dir}/${included}" COPYONLY)
    file(REMOVE "${patched_dir}/${included}.new")
    configure_file("${module_source}" "${patched_dir}/${module}.cpp" COPYONLY)

    get_target_property(sources ${target} SOURCES)
    list(FIND sources "${module_source}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "Patching the framework: ${target} does not compile ${module_source}.")
    endif()
    list(REMOVE_AT sources ${position})
    list(APPEND sources "${patched_dir}/${module}.cpp")
    set_property(TARGET ${target} PROPERTY SOURCES "${sources}")
    # A file included relative to the copy is looked for beside it first, then in the module.
    set_source_files_properties("${patched_dir}/${module}.cpp" PROPERTIES
        COMPILE_OPTIONS "-iquote;${module_dir}")
endfunction()
