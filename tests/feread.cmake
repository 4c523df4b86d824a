# The files of the other FE writers read back apart from their writers
# (tests/cases/feread): the EXODUS II files by ncdump, meshio and VTK with
# the figures each case gives, and every other file by its own reader,
# compared with the EXODUS II file of the same run (skipped when a reader
# is not installed).
set(hx_feread ${CMAKE_CURRENT_SOURCE_DIR}/cases/feread $<TARGET_FILE:hx>)
set(hx_fecases ${CMAKE_CURRENT_SOURCE_DIR}/cases)
function(hx_feread_test name)
  add_test(NAME feread.${name} COMMAND ${hx_feread} ${hx_fecases}/${name} ${ARGN})
  set_tests_properties(feread.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endfunction()
hx_feread_test(neutral-block --expect nodes=28 --expect elements=8 --expect nodeset:left=9)
hx_feread_test(neutral-shapes --expect elements=8 --expect type:hexahedron=2 --expect type:wedge=1
               --expect type:tetra=1 --expect type:quad=1 --expect type:triangle=1 --expect type:line=2)
hx_feread_test(neutral-two-blocks --expect nodes=24 --expect elements=6)
hx_feread_test(exodus-block --expect nodes=27 --expect elements=8 --expect nodeset:left=9 --expect sideset:top=4
               --expect sideset:side=4 "--expect=sideset:Pressure Set 3=4" "--expect=sideset:Pressure Set 1=4"
               --expect sideat:top:z=2 --expect sideat:side:x=2 "--expect=sideat:Pressure Set 1:z=2")
hx_feread_test(exodus-set-named-id --expect nodeset:ID=4 --expect nodeset:IDX=4 --expect sideset:id=2)
hx_feread_test(exodus-shapes --expect elements=8 --expect type:hexahedron=2 --expect type:wedge=1
               --expect type:tetra=1 --expect type:quad=1 --expect type:triangle=1 --expect type:line=2
               --expect sideset:wedge=3)
hx_feread_test(exodus-quadratic --expect elements=3 --expect type:hexahedron20=2 --expect type:quad8=1
               --expect sideset:tops=1)
hx_feread_test(exodus-turned-brick --expect elements=2 --expect sideset:top=2 --expect sideat:top:z=1
               "--expect=sideat:Pressure Set 1:z=0")
hx_feread_test(tascflow-two-blocks --expect nodes=54 --expect elements=16 --expect interfaces=1
               --expect interface-nodes=9 --expect region:INFLOW=1 --expect regionat:INFLOW:x=0
               --expect region:OUTFLOW=1 --expect regionat:OUTFLOW:x=4 --expect embedded=4 --expect blocked=0)
hx_feread_test(tascflow-interface-regions --expect interfaces=0 --expect region:INTERFACE1_A=1
               --expect regionat:INTERFACE1_A:x=2 --expect region:INTERFACE1_B=1 --expect regionat:INTERFACE1_B:x=2
               --expect region:INFLOW=1 --expect embedded=4)
hx_feread_test(tascflow-three-blocks --expect nodes=87 --expect elements=26 --expect interfaces=2
               --expect interface-nodes=21 --expect region:WALL=2 --expect regionat:WALL:y=0 --expect blocked=4
               --expect embedded=14)
hx_feread_test(cfx4-block --expect nodes=27 --expect elements=8 --expect patches=0 --expect glue=0)
hx_feread_test(cfx4-patches --expect patches=7 --expect patch:WALL=4 --expect labels:WALL=3 --expect patch:POROUS=1)
hx_feread_test(cfx4-glued-merged --expect nodes=45 --expect elements=16 --expect glue=1 --expect patch:WALL=2
               --expect labels:WALL=1)
hx_feread_test(cfx4-glued-interface --expect nodes=81 --expect elements=24 --expect glue=2 --expect patch:BLKBDY=4)
hx_feread_test(cosim-block --expect nodes=27 --expect elements=8 --expect structures=1 --expect records:HEXA8=8
               --expect topo:FaceNode=6 --expect topo:EdgeNode=12 --expect topo:VertexNode=8 --expect shared=0)
hx_feread_test(cosim-two-materials --expect structures=3 --expect shared=6)
hx_feread_test(cosim-shapes --expect structures=3 --expect records:TETRA4=1 --expect records:HEXA8=1
               --expect records:SHELL3=1 --expect records:SHELL4=2 --expect records:BEAM=2 --expect cosim-missing=2
               --expect cosim-extra=1)
hx_feread_test(cosim-quadratic --expect structures=3 --expect records:HEXA27=2 --expect records:SHELL9=1
               --expect records:SHELL6=1)
hx_feread_test(cosim-alltets --expect elements=10 --expect records:TETRA4=10 --expect topo:FaceElFace=10)
hx_feread_test(sap2000-shapes --expect nodes=29 --expect elements=8 --expect type:wedge=1 --expect type:tetra=1)
hx_feread_test(sap2000-two-blocks --expect nodes=45 --expect elements=16)
