# How the build changes the framework: a file of the installed JUCE is copied into the build
# folder with exact pieces of text replaced, and only the compilation that needs the change sees
# the copy; the installed files stay as they are. Configuring stops when an installed file no
# longer holds an expected text exactly once (another framework version), so that a patch never
# goes stale silently, and runs again whenever an installed file it reads changes. The texts are
# positional arguments because they may hold semicolons.

# Fails configuring unless `file` exists; configuring runs again when it changes.
function(stompix_juce_file_to_patch file)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "Patching the framework: ${file} is missing.")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endfunction()

# Replaces `expected` by `replacement` in the text held by the variable `contents_variable`, read
# from the installed `file`; fails configuring unless the text holds `expected` exactly once.
function(stompix_replace_once contents_variable file expected replacement)
    set(contents "${${contents_variable}}")
    string(REPLACE "${expected}" "" without "${contents}")
    string(LENGTH "${contents}" length)
    string(LENGTH "${without}" lengthWithout)
    string(LENGTH "${expected}" expectedLength)
    math(EXPR occurrences "(${length} - ${lengthWithout}) / ${expectedLength}")

    if(NOT occurrences EQUAL 1)
        message(FATAL_ERROR
            "Patching the framework: ${file} holds the text the patch expects "
            "${occurrences} times instead of once:\n${expected}\n"
            "The installed JUCE is not the version the patch was made for. If it has the "
            "upstream fix already, drop this patch (see README.md, \"Framework patch\"); "
            "otherwise make the patch fit the new text.")
    endif()

    string(REPLACE "${expected}" "${replacement}" contents "${contents}")
    set(${contents_variable} "${contents}" PARENT_SCOPE)
endfunction()

# Writes `contents` to `path` only when they differ from what is there, so that configuring
# again rebuilds nothing. (CMake reads texts with Unix line ends: only the line endings and the
# patched texts differ from the installed file.)
function(stompix_write_patched_copy path contents)
    file(WRITE "${path}.new" "${contents}")
    configure_file("${path}.new" "${path}" COPYONLY)
    file(REMOVE "${path}.new")
endfunction()

# stompix_patch_juce_header(target header expected replacement)
# Compiles a target against a copy of one of the installed framework's headers (given by its
# path below the modules folder) with one exact piece of text replaced. The copy lives at the
# same path below <build>/patched-juce/, which goes in front of the installed modules on that
# target's include path only.
#
# Only what includes the header by its path below the modules folder sees the copy: the
# framework's own sources that include it relative to themselves keep the installed one.
function(stompix_patch_juce_header target header expected replacement)
    set(installed "${JUCE_MODULES_DIR}/${header}")
    set(patched_root "${CMAKE_BINARY_DIR}/patched-juce")

    stompix_juce_file_to_patch("${installed}")
    file(READ "${installed}" contents)
    stompix_replace_once(contents "${installed}" "${expected}" "${replacement}")
    stompix_write_patched_copy("${patched_root}/${header}" "${contents}")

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
function(stompix_patch_juce_plugin_wrapper target format wrapper)
    set(client_folder "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(installed "${client_folder}/${wrapper}")
    set(installed_client "${client_folder}/juce_audio_plugin_client_${format}.cpp")
    set(patched_folder "${CMAKE_BINARY_DIR}/patched-juce/juce_audio_plugin_client")
    set(patched "${patched_folder}/${wrapper}")
    set(patched_client "${patched_folder}/juce_audio_plugin_client_${format}.cpp")

    stompix_juce_file_to_patch("${installed}")
    stompix_juce_file_to_patch("${installed_client}")

    math(EXPR remainder "(${ARGC} - 3) % 2")
    if(ARGC LESS 5 OR NOT remainder EQUAL 0)
        message(FATAL_ERROR "stompix_patch_juce_plugin_wrapper: give pairs of expected text and replacement")
    endif()

    file(READ "${installed}" contents)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last} 2)
        math(EXPR replacement_index "${index} + 1")
        stompix_replace_once(contents "${installed}" "${ARGV${index}}" "${ARGV${replacement_index}}")
    endforeach()

    stompix_write_patched_copy("${patched}" "${contents}")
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

# stompix_patch_juce_source(target unit file expected replacement [expected replacement ...])
# Compiles one of the framework's module units in a target from a copy in the build folder, so
# that one of the files the unit includes relative to itself can be patched: each expected piece
# of text replaced. A module reaches the compiler only through its unit (juce_gui_basics.cpp
# includes "menus/juce_PopupMenu.cpp" and the rest of the module), and a file included that way
# is looked for beside the including file first. So the unit is copied to
# <build>/patched-juce-units/ at its path below the modules folder, each patched file lies at its
# own path below that folder, and everything else the unit includes is found in the installed
# module folder, which the copy's compilation searches next (-iquote). The installed files stay
# as they are, and every other target compiles against them. Several files of one unit are
# patched by one call each; one file takes all its changes in one call.
#
# unit and file are paths below the modules folder (juce_gui_basics/juce_gui_basics.cpp,
# juce_gui_basics/menus/juce_PopupMenu.cpp); the target must list the installed unit among its
# sources.
function(stompix_patch_juce_source target unit file)
    set(installed_unit "${JUCE_MODULES_DIR}/${unit}")
    set(installed_file "${JUCE_MODULES_DIR}/${file}")
    set(patched_root "${CMAKE_BINARY_DIR}/patched-juce-units")
    set(patched_unit "${patched_root}/${unit}")
    set(patched_file "${patched_root}/${file}")

    math(EXPR text_count "${ARGC} - 3")
    math(EXPR odd "${text_count} % 2")
    if(text_count LESS 2 OR odd)
        message(FATAL_ERROR "stompix_patch_juce_source: give the texts in pairs")
    endif()

    stompix_juce_file_to_patch("${installed_unit}")
    stompix_juce_file_to_patch("${installed_file}")

    file(READ "${installed_file}" contents)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 3 ${last} 2)
        math(EXPR replacement_index "${index} + 1")
        stompix_replace_once(contents "${installed_file}" "${ARGV${index}}" "${ARGV${replacement_index}}")
    endforeach()

    stompix_write_patched_copy("${patched_file}" "${contents}")
    configure_file("${installed_unit}" "${patched_unit}" COPYONLY)

    get_target_property(sources ${target} SOURCES)
    list(FIND sources "${installed_unit}" index)
    if(index GREATER_EQUAL 0)
        list(REMOVE_AT sources ${index})
        list(APPEND sources "${patched_unit}")
        set_property(TARGET ${target} PROPERTY SOURCES ${sources})
        get_filename_component(installed_unit_dir "${installed_unit}" DIRECTORY)
        set_source_files_properties("${patched_unit}" TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "-iquote;${installed_unit_dir}")
    elseif(NOT "${patched_unit}" IN_LIST sources)
        message(FATAL_ERROR "Patching the framework: ${target} does not compile ${installed_unit}.")
    endif()
endfunction()
