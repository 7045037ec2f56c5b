# Sources compiled on their own instead of in a unity batch (ZOK2_UNITY_BUILD). Source properties
# belong to the folder that made the target, so each list names its folder.
# zok_unity_exclude(<folder> <files relative to the folder...>)
function(zok_unity_exclude FOLDER)
    list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/${FOLDER}/" OUTPUT_VARIABLE _files)
    set_source_files_properties(${_files} DIRECTORY "${CMAKE_SOURCE_DIR}/${FOLDER}"
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Every file below defines file-local helpers (in an anonymous namespace or static: functions,
# constants, probe classes, fixtures' helper types) under a name that an earlier file of its batch
# also defines, or uses a name that such a file's using-declaration makes ambiguous. Merged into one
# unit they would clash; on their own they compile as written. A file that no longer clashes may
# leave the list (the batches then shift, so build the whole tree after such a change).
# ---- exclusions
zok_unity_exclude(runner
    tests/errorreport_test.cpp
    tests/startup_test.cpp
    tests/x11/start_x11_test.cpp
)
zok_unity_exclude(system
    tests/networkmanager_test.cpp
    tests/settings_process_test.cpp
    tests/settings_test.cpp
)
zok_unity_exclude(io
    files/occ/kerneldeadline.cpp
    tests/dxf_reader_test.cpp
    tests/dxf_realfiles_test.cpp
    tests/dxf_robustness_test.cpp
    tests/filemanager_test.cpp
    tests/kerneldeadline_test.cpp
    tests/overrunshapes_test.cpp
    tests/libraryfile_test.cpp
    tests/zokfile_container_test.cpp
    tests/zokfile_robustness_test.cpp
)
zok_unity_exclude(core/model
    models/electricsymbol_drawing.cpp
    projects/compositionbond.cpp
    projects/compositionbond_constraints.cpp
    projects/compositionpoint.cpp
    projects/electricElements/electricdxfinterface_writing.cpp
    projects/electricElements/electricelement_geometry.cpp
    projects/electricElements/electricwire_routing.cpp
    projects/sheetElements/dimensionsheet2.cpp
    tests/bond_nofigure_test.cpp
    tests/bondsnap_constraint_test.cpp
    tests/bondsnap_test.cpp
    tests/composition_copies_test.cpp
    tests/composition_display_test.cpp
    tests/composition_header_test.cpp
    tests/composition_holes_test.cpp
    tests/composition_storage_test.cpp
    tests/compositionbox_storage_test.cpp
    tests/compositionbox_test.cpp
    tests/compositionprimitivemanager_test.cpp
    tests/dimension_target_test.cpp
    tests/dimension_test.cpp
    tests/electric_dxfexport_test.cpp
    # compiled alone so that the batches after them stay as they were
    projects/storedmembers.cpp
    displaymesh.cpp
    tests/electric_nodeplaces_test.cpp
    tests/project_damage_test.cpp
    tests/runawayshape_test.cpp
    tests/model_overrun_test.cpp
    tests/electric_robustness_test.cpp
    tests/electric_scheme_test.cpp
    tests/electric_segmentplaces_test.cpp
    tests/electric_wireends_test.cpp
    tests/material_test.cpp
    tests/model_display_test.cpp
    tests/model_holes_test.cpp
    tests/model_object_test.cpp
    tests/modelviewprojection_test.cpp
    tests/parameter_kinds_test.cpp
    tests/parameter_translation_test.cpp
    tests/parameterscontainer_test.cpp
    tests/pguid_test.cpp
    tests/projector/shapeprojector_test.cpp
    tests/sheet_dimmanager_real_test.cpp
    tests/sheet_dxfexport_test.cpp
    tests/sheet_dxfprojection_test.cpp
    tests/sheet_links_test.cpp
    tests/sheet_output_test.cpp
    tests/sheet_refresh_test.cpp
)
zok_unity_exclude(library
    libraries/library_thumbnails.cpp
    tests/librarythumbnails_test.cpp
    tests/metadata_test.cpp
)
zok_unity_exclude(command
    cmd/designer/designerElectric/schemeTools/splitelectricwire.cpp
    cmd/project/paste.cpp
    cmd/sheetpages.cpp
    tests/compositions_test.cpp
    tests/electricgroups_check_test.cpp
    tests/gl/electricgroups_gl_test.cpp
    tests/gl/generatescheme_gl_test.cpp
    tests/gl/generatescheme_robustness_gl_test.cpp
    tests/gl/groups_gl_test.cpp
    tests/gl/paste_gl_test.cpp
    tests/gl/projection_gl_test.cpp
    tests/gl/schemecleanup_gl_test.cpp
    tests/gl/schemeedit_gl_test.cpp
    tests/gl/schemeshapes_gl_test.cpp
    tests/gl/symbolcommands_gl_test.cpp
)
zok_unity_exclude(gui/widgets
    tests/smalldialogs_test.cpp
    tests/treewidget_test.cpp
)
zok_unity_exclude(gui/toolbox
    component/cpoint.cpp
    permanent/modelpermanent.cpp
    sheet/sheetprojection.cpp
    tests/gl/sheetprojection_gl_test.cpp
    tests/gl/sheetprojectiondrag_gl_test.cpp
    tests/gl/sheettext_gl_test.cpp
    tests/gl/symbolfiguretools_gl_test.cpp
    tests/gl/symbollabeltool_gl_test.cpp
    tests/gl/symbolnodetool_gl_test.cpp
    tests/parameterlists_test.cpp
)
zok_unity_exclude(gui/frames
    tests/basicsettings_test.cpp
    tests/cabinetselector_test.cpp
    tests/dxfgenerator_test.cpp
    tests/exchangeexecution_test.cpp
    tests/gl/mainframe_gl_test.cpp
    tests/gl/mainframe_libadd_gl_test.cpp
    tests/libraryframe_test.cpp
    tests/mainframe_wiring_test.cpp
    tests/sheettemplatesmanager_test.cpp
    tests/solutionsviewerweb2_test.cpp
)
zok_unity_exclude(starterkit
    starterlibrary.cpp
    startershapes.cpp
    startersymbols.cpp
    startertable.cpp
    starterthumbnails.cpp
)

# ---- hidden helpers
# Every file below calls, unqualified, a helper that a test-support namespace brings in with a
# using-directive, while an earlier file of its batch defines a file-local helper of the same name. In
# one unit the file-local one would be found first and silently called instead (no error: a name
# declared in the unnamed namespace hides one that a using-directive brings in), so these compile alone.
zok_unity_exclude(io
    tests/dxf_writer_test.cpp
)
zok_unity_exclude(core/model
    tests/bondsnap_projection_test.cpp
    tests/model_primitives_test.cpp
    tests/model_robustness_test.cpp
    tests/model_storage_test.cpp
    tests/parameter_test.cpp
    tests/parameter_value_test.cpp
    tests/sheet_output_scale_test.cpp
)
zok_unity_exclude(gui/toolbox
    tests/wexchange_properties_test.cpp
)
zok_unity_exclude(gui/frames
    tests/mainframe_selection_test.cpp
)
