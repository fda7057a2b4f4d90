# stompix_patch_juce_header(target header expected replacement)
# Compiles a target against a copy of one of the installed framework's headers (given by its
# path below the modules folder) with one exact piece of text replaced. The copy lives in the
# build folder, at the same path below <build>/patched-juce/, which goes in front of the
# installed modules on that target's include path only; the installed file stays as it is.
# Configuring stops when the installed header no longer holds the expected text exactly once
# (another framework version), so that a patch never goes stale silently, and runs again
# whenever the installed header changes.
#
# Only what includes the header by its path below the modules folder sees the copy: the
# framework's own sources that include it relative to themselves keep the installed one.
# The arguments are positional because the texts may hold semicolons.
function(stompix_patch_juce_header target header expected replacement)
    set(installed "${JUCE_MODULES_DIR}/${header}")
    set(patched_root "${CMAKE_BINARY_DIR}/patched-juce")
    set(patched "${patched_root}/${header}")

    if(NOT EXISTS "${installed}")
        message(FATAL_ERROR "Patching the framework: ${installed} is missing.")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${installed}")

    file(READ "${installed}" contents)
    string(REPLACE "${expected}" "" without "${contents}")
    string(LENGTH "${contents}" length)
    string(LENGTH "${without}" lengthWithout)
    string(LENGTH "${expected}" expectedLength)
    math(EXPR occurrences "(${length} - ${lengthWithout}) / ${expectedLength}")

    if(NOT occurrences EQUAL 1)
        message(FATAL_ERROR
            "Patching the framework: ${installed} holds the text the patch expects "
            "${occurrences} times instead of once:\n  ${expected}\n"
            "The installed JUCE is not the version the patch was made for. If it has the "
            "upstream fix already, drop this patch (see README.md, \"Framework patch\"); "
            "otherwise make the patch fit the new text.")
    endif()

    string(REPLACE "${expected}" "${replacement}" contents "${contents}")
    # Written only when it changes, so that configuring again rebuilds nothing. (CMake reads
    # the text with Unix line ends: only the line endings and the patched text differ.)
    file(WRITE "${patched}.new" "${contents}")
    configure_file("${patched}.new" "${patched}" COPYONLY)
    file(REMOVE "${patched}.new")

    target_include_directories(${target} BEFORE PRIVATE "${patched_root}")
endfunction()

# stompix_patch_juce_plugin_wrapper(target format wrapper expected replacement
#                                   [expected replacement ...])
# Compiles a plug-in target's format wrapper from a copy of the installed wrapper source (given
# by its path below juce_audio_plugin_client, such as VST3/juce_VST3_Wrapper.cpp) with each
# expected piece of text replaced. The framework compiles a wrapper through the format's client
# source (juce_audio_plugin_client_<format>.cpp), which includes it relative to itself: an
# unchanged copy of that client source goes beside the patched wrapper in
# <build>/patched-juce/juce_audio_plugin_client/ and takes the installed one's place in the
# target's sources. The wrapper's own includes relative to its folder ("../utility/...") still
# find the installed files. The installed files stay as they are.
#
# Configuring stops when the installed wrapper does not hold an expected text exactly once, and
# runs again whenever it changes. Each pair of texts is a pair of arguments taken as they stand,
# semicolons included.
function(stompix_patch_juce_plugin_wrapper target format wrapper)
    set(client_folder "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(installed "${client_folder}/${wrapper}")
    set(installed_client "${client_folder}/juce_audio_plugin_client_${format}.cpp")
    set(patched_folder "${CMAKE_BINARY_DIR}/patched-juce/juce_audio_plugin_client")
    set(patched "${patched_folder}/${wrapper}")
    set(patched_client "${patched_folder}/juce_audio_plugin_client_${format}.cpp")

    foreach(file IN ITEMS "${installed}" "${installed_client}")
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "Patching the framework: ${file} is missing.")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endforeach()

    math(EXPR remainder "(${ARGC} - 3) % 2")
    if(ARGC LESS 5 OR NOT remainder EQUAL 0)
        message(FATAL_ERROR "stompix_patch_juce_plugin_wrapper: give pairs of expected text and replacement")
    endif()

    file(READ "${installed}" contents)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last} 2)
        math(EXPR replacement_index "${index} + 1")
        set(expected "${ARGV${index}}")
        set(replacement "${ARGV${replacement_index}}")

        string(REPLACE "${expected}" "" without "${contents}")
        string(LENGTH "${contents}" length)
        string(LENGTH "${without}" lengthWithout)
        string(LENGTH "${expected}" expectedLength)
        math(EXPR occurrences "(${length} - ${lengthWithout}) / ${expectedLength}")

        if(NOT occurrences EQUAL 1)
            message(FATAL_ERROR
                "Patching the framework: ${installed} holds the text the patch expects "
                "${occurrences} times instead of once:\n${expected}\n"
                "The installed JUCE is not the version the patch was made for. If it has the "
                "upstream fix already, drop this change (see README.md, \"Framework patch\"); "
                "otherwise make the patch fit the new text.")
        endif()

        string(REPLACE "${expected}" "${replacement}" contents "${contents}")
    endforeach()

    # Written only when they change, so that configuring again rebuilds nothing.
    file(WRITE "${patched}.new" "${contents}")
    configure_file("${patched}.new" "${patched}" COPYONLY)
    file(REMOVE "${patched}.new")
    configure_file("${installed_client}" "${patched_client}" COPYONLY)

    # The framework hands the client source to the plug-in target through the format's interface
    # library; the copy takes its place there.
    set(client_library juce_audio_plugin_client_${format})
    get_target_property(client_sources ${client_library} INTERFACE_SOURCES)
    list(FIND client_sources "${installed_client}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR
            "Patching the framework: ${client_library} no longer hands over ${installed_client}.")
    endif()
    list(REMOVE_ITEM client_sources "${installed_client}")
    set_property(TARGET ${client_library} PROPERTY INTERFACE_SOURCES "${client_sources}")
    target_sources(${target} PRIVATE "${patched_client}")

    get_filename_component(wrapper_folder "${installed}" DIRECTORY)
    target_include_directories(${target} AFTER PRIVATE "${wrapper_folder}")
endfunction()
