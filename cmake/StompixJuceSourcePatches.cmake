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
# sources. Configuring stops when the installed file no longer holds an expected text exactly
# once (another framework version), so that a patch never goes stale silently, and runs again
# whenever the installed file or unit changes. The arguments are positional because the texts
# may hold semicolons.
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

    foreach(installed IN ITEMS "${installed_unit}" "${installed_file}")
        if(NOT EXISTS "${installed}")
            message(FATAL_ERROR "Patching the framework: ${installed} is missing.")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${installed}")
    endforeach()

    file(READ "${installed_file}" contents)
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
                "Patching the framework: ${installed_file} holds the text the patch expects "
                "${occurrences} times instead of once:\n  ${expected}\n"
                "The installed JUCE is not the version the patch was made for. If it has the "
                "upstream fix already, drop this patch (see README.md, \"Framework patch\"); "
                "otherwise make the patch fit the new text.")
        endif()
        string(REPLACE "${expected}" "${replacement}" contents "${contents}")
    endforeach()

    # Written only when they change, so that configuring again rebuilds nothing.
    file(WRITE "${patched_file}.new" "${contents}")
    configure_file("${patched_file}.new" "${patched_file}" COPYONLY)
    file(REMOVE "${patched_file}.new")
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
